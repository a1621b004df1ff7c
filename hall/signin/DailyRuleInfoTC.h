#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiGroup.h"

// The sign-in rules: it grows and fades in, and can only be closed once the
// fade has ended.
class DailyRuleInfoTC : public engine::Behaviour {
public:
    static void Describe(engine::Fields<DailyRuleInfoTC>& f);

    void OnCreate() override;
    void OpenWindow();
    void Z_CLose();
    // A tap on the mask.
    void Z_CLoseWinowWhite() { Z_CLose(); }
    bool IsOpen() const { return panel && panel->ActiveSelf(); }

    engine::Handle<engine::Node> panel;
    engine::Handle<engine::Node> mask;
    engine::Handle<engine::UiGroup> group;
    engine::Handle<engine::Button> btn_Close;
    bool canClose = true;
};
