#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT_PanelTask_YN;

// What Yunnan's four panels share: the task played in them (each names its
// field as its layout does), the paid skip's button, and the rule that a
// result counts only while the task runs and the game is neither won nor
// skipped. A time-out hides the skip and closes the panel.
class TC_GamePanel_YN : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_GamePanel_YN>& f);

    static constexpr float kSkipDelay = 0.35f;

    void OnTaskTimeOut() override;

    engine::Handle<engine::Node> skipButton;

protected:
    // The panel's task; null while the scene gave none.
    virtual AT_PanelTask_YN* GameTask() const = 0;

    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    bool CanSkip() const override;
    // The task runs, and the game is neither won nor skipped.
    bool IsPlayable() const;
    // At an opening: the skip shows after the pop-in while the game can be played.
    void OfferSkipWhilePlayable();

    bool won_ = false;  // won or skipped: nothing more counts
};
