#pragma once

#include <functional>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The four pieces (slot 13), in two stages: its trigger, hidden at every
// load, is revealed by a won mine game of this visit and opens panel 13,
// whose buttons stay locked until the giver (in the panel) gives the task;
// they open the second stage's window, where four pieces are moved across
// a 5 x 5 lattice onto their targets.
class AT_IssueTask_XZSJQ_AH : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_XZSJQ_AH>& f);

    static constexpr int kGameID = 13;

    // Load-time hook: the trigger opens panel 13, hidden, its box off.
    void InitXZJSQ();
    // The trigger moved to triggerPos, shown and tappable.
    void ShowTrigger();
    // The giver's bubble ended early (the window opens over it).
    void EndTriggerChat();

    void InitATItem() override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;
    void TaskTimeOut() override;
    void TaskGot() override;

    engine::Handle<BaseGamePanel> panel1;
    engine::Handle<::ElementContent> trigger;
    engine::Handle<engine::Node> triggerPos;
    // Set by the second stage's window: the souvenir was taken.
    std::function<void()> onSouvenirTaken;

private:
    // Both stages stop: buttons locked, the window closed.
    void StopStages();
};
