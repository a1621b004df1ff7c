#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// The sliders (slot 6): four sliders, the task's items, on four tracks of
// eight stops. A tap moves a slider one stop (0.3 s), turning back at either
// end; they move on every visit, before the task and after it. Only while
// the task runs is the position judged: all four on 0, 2, 5, 7 win. The
// stops are not saved: each visit starts from 2, 1, 3, 4 going up.
class AT_IssueTask_LHHLS_YN : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_LHHLS_YN>& f);

    static constexpr int kSlot = 6;
    static constexpr int kSliders = 4;
    static constexpr int kStops = 8;
    static constexpr float kMoveSeconds = 0.3f;

    void OnCreate() override;
    // The slot-6 hook, also run once the task is done: every slider moves by
    // tap, unjudged.
    void InitClickMove();
    void ClickToMove(int clickItemIndex);
    void ClickAchieveItem(int clickItemIndex) override;
    void ClickTriggerEle() override;
    bool IsWin() const;
    void CompleteTask(engine::Vec3 position) override;
    void TaskEnd() override;

    std::vector<engine::Handle<engine::Node>> pos1;
    std::vector<engine::Handle<engine::Node>> pos2;
    std::vector<engine::Handle<engine::Node>> pos3;
    std::vector<engine::Handle<engine::Node>> pos4;
    std::vector<std::vector<engine::Handle<engine::Node>>> posList;
    std::vector<int> plusNum;
    std::vector<int> nowPos;
    std::vector<int> finalPos;

private:
    void Move(int i, bool judged);
    void Win();

    bool taps_ = false;     // the sliders answer taps (not after a failure)
    bool winning_ = false;  // a win's pop-up is up
};
