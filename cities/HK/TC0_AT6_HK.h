#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "level/minigames/BaseGamePanel.h"

class AT06_WJN_HK;

// The watch (panel 0, slot 6): a hand turns once round in 30 s; left open
// until it has, the panel wins as it closes; closed sooner, it loses
// (text 3037). The hand runs from the first opening on.
class TC0_AT6_HK : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC0_AT6_HK>& f);

    static constexpr float kTurnSeconds = 30;
    static constexpr int kFailText = 3037;

    TC0_AT6_HK();

    void InitPanel() override;
    void CloseWindow() override;
    void OnDestroy() override;

    engine::Handle<engine::Node> trans_Rotate;
    bool isComplete = false;
    engine::Handle<AT06_WJN_HK> task;

protected:
    AT_TaskBase* PanelTask() const override;

private:
    engine::Tween seq;
    bool decided_ = false;  // the result is on its way: further closings wait for it
};
