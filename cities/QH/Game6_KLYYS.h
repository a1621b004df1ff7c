#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_KLYYS_QH;

// Panel 6, the equipment choice's site: the car, the hook and the choice
// bubbles are the task's; the skip button shows only while the task runs.
class Game6_KLYYS : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game6_KLYYS>& f);

    void OpenGameWindow(std::function<void()> action) override;
    void SkipGame() override;

    engine::Handle<engine::Node> skipButton;
    engine::Handle<AT_IssueTask_KLYYS_QH> aT_IssueTask_KLYYS_QH;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    bool CanSkip() const override;
};
