#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiGroup.h"
#include "level/popups/PopupShell.h"

// The end button's warning that a started task's souvenir is not taken yet.
// Its panel takes no taps during the 0.35 s entrance; ending anyway ends the
// level early.
//
// Template: <root> PreFinishGame_SouIsNotGet_IssueTC; children "main" (with
// its UiGroup) and "zhezhao".
class PreFinishGame_SouIsNotGet_IssueTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PreFinishGame_SouIsNotGet_IssueTC>& f);

    static constexpr float kEnterSeconds = 0.35f;
    static constexpr float kEnterScale = 0.8f;

    void OnCreate() override;

    void OpenWindow();
    void Z_BtnClick_CloseWindow();
    void Z_BtnCLick_ShouHuo();
    bool IsOpen() const;

    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> zhezhao;
    engine::Handle<engine::UiGroup> group;

private:
    void Hide();

    engine::Tween fade_;
    popup::Shell shell_{*this, main, zhezhao};
};
