#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_JB_QH;

// Panel 5, the gas button's panel: each opening starts the bar at 0.4; the
// skip ad holds the drain while it plays.
class Game5_JB : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game5_JB>& f);

    void OpenGameWindow(std::function<void()> action) override;
    void SkipGame() override;

    engine::Handle<engine::Node> skipButton;
    engine::Handle<AT_IssueTask_JB_QH> aT_IssueTask_JB_QH;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    // The drain holds while the ad plays and runs on as it was, watched or not.
    void HoldForSkipAd(bool held) override;

private:
    bool drainWasRunning_ = false;
};
