#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_IssueTask.h"

// Six balloons to release in their order, each revealing its golden
// pattern; a balloon out of order fails the task.
class AT_Task_13YuJingPing_SY : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task_13YuJingPing_SY>& f);

    static constexpr float kRiseHeight = 18;
    static constexpr int kBalloons = 6;

    void OnCreate() override;
    void ClickTriggerEle() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void TaskEnd() override;

    std::vector<engine::Handle<::ElementContent>> elemnt_jinwen;  // pattern per balloon
    int nowClickCount = 0;

private:
    void FadePattern(int i, float alpha, float seconds);
    void Release(int i);
};
