#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class AT_TaskItem_NMG;

// The lost red paper: after the trigger the eagle (item 0) tells where it
// fell, then the frog (item 1) first shows it and refuses, then hands it
// over; the task completes 2 s after the frog's last line. A bystander
// tapped before the eagle has spoken fails the task.
class AT_IssueTask_BTJZ_NMG : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_BTJZ_NMG>& f);

    static constexpr int kFirstLineText = 406;
    static constexpr int kFailText = 409;
    static constexpr int kBubbleColor = 1;
    static constexpr float kCompleteDelay = 2.0f;

    void TriggerTask() override;
    void InitATItem() override;
    void CloseTask() override;
    void CompleteTask(engine::Vec3 completePos) override;

    engine::Handle<engine::Node> redPaper;
    std::vector<engine::Handle<AT_TaskItem_NMG>> taskItems;  // the bystanders

    std::array<std::string, 3> chatStrs;
    // 0 before the eagle has spoken, 1 after it, 2 after the frog's first
    // line; -1 once the task has ended.
    int clickIdx = 0;
    bool isOver = false;
    bool isShowEagleChat = false;
    bool isShowFrogChat = false;

private:
    void ClickEagle();
    void ClickFrog();
    void OnFrog();
    void ClickBystander(int k);
    void OpenFindEffect();
};
