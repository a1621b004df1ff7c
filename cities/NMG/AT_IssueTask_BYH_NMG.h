#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class AT_TaskItem;

// As the picture-uncovering hunt, with decoys among the items: once the task
// runs, tapping a decoy fails it (no retry). Decoys are harmless again once
// the task has ended, however it ended.
class AT_IssueTask_BYH_NMG : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_BYH_NMG>& f);

    static constexpr int kSlot = 7;
    static constexpr int kFailText = 410;
    static constexpr int kDecoyText = 411;
    static constexpr float kDecoyHold = 2;

    void OnStart() override;
    void InitATItem() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void CompleteTask(engine::Vec3 completePos) override;
    void CloseTask() override;

    engine::Handle<engine::Node> completeItems;  // the picture's pieces, hidden at start
    engine::Handle<engine::Node> others;         // the decoys, each an AT_TaskItem
    int totalNum = 0;
    bool gameOver = false;  // decoys do nothing

private:
    void ClickDecoy(AT_TaskItem* decoy);
};
