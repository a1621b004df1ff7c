#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiGroup.h"
#include "level/popups/PopupShell.h"

class RecommendBox;

// The offer of more recommend-box hints for a rewarded ad (type 12, the city
// id as ad id); the ad's answer goes to the box that asked. It closes once
// the ad request is accepted; a refused request leaves it open.
//
// Template: <root> RecommCountIsAddTC; children "main" (with its UiGroup
// canvansGroup and the close button obj_Close) and "zhezhao".
class RecommCountIsAddTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<RecommCountIsAddTC>& f);

    static constexpr int kAdType = 12;
    static constexpr float kEnterSeconds = 0.3f;
    static constexpr float kEnterScale = 0.85f;

    void OnCreate() override;

    void OpenWindow(RecommendBox* box);
    void Z_BtnClick_SeeAdv();
    void CloseWindow();
    bool IsOpen() const;

    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> zhezhao;
    engine::Handle<engine::UiGroup> canvansGroup;
    engine::Handle<engine::Node> obj_Close;
    engine::Handle<RecommendBox> box;

private:
    engine::Tween fade_;
    popup::Shell shell_{*this, main, zhezhao};
};
