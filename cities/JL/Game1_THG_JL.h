#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/minigames/BaseGamePanel.h"

class AT_IssueTask_THG_JL;

// The lineup's panel (gameID 1): its task plays in it. The first opening
// of a visit shuffles the ladies while the slot is not done; the skip shows
// while the task runs.
class Game1_THG_JL : public BaseGamePanel {
public:
    static void Describe(engine::Fields<Game1_THG_JL>& f);

    static constexpr int kSlot = 1;

    void OpenGameWindow(std::function<void()> action) override;
    void CloseWindow() override;

    engine::Handle<engine::Node> skipButton;
    engine::Handle<AT_IssueTask_THG_JL> aT_IssueTask_THG_JL;
    bool isFirstOpenPanel = true;

protected:
    AT_TaskBase* PanelTask() const override;
    engine::Node* SkipButton() const override { return skipButton.Get(); }
};
