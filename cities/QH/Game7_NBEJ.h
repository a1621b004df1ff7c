#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_NBEJ_QH;

// Panel 7, the experiments' bench: the task shows its sides here; the skip
// button shows only while the task runs.
class Game7_NBEJ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game7_NBEJ>& f);

    void OpenGameWindow(std::function<void()> action) override;
    void SkipGame() override;

    engine::Handle<engine::Node> skipButton;
    engine::Handle<AT_IssueTask_NBEJ_QH> aT_IssueTask_NBEJ_QH;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
    bool CanSkip() const override;
};
