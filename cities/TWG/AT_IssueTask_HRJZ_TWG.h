#pragma once

#include <array>
#include <string>
#include <vector>

#include "cities/TWG/AT_TaskItem_HRJZ_TWG.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// The toy trail: item 0 (a person) sends the player on to item 1, who hands
// over item 2, the toy. While the trail runs the two people say the trail's
// lines in the coloured bubble; afterwards they say their own lines again.
class AT_IssueTask_HRJZ_TWG : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_HRJZ_TWG>& f);

    static constexpr int kFirstText = 604;

    void InitTask() override;
    void InitATItem() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskTimeOut() override;
    // Item 2, the toy, tapped.
    void Finish();

    std::vector<std::string> valueStr{"玩具吗？已经不在我这里了，我给了戴帽子的同学。",
                                      "是这个玩具吗？给你。"};
    std::array<std::string, 2> setStr;
    std::array<bool, 2> isClick{false, false};
    engine::Handle<engine::Node> showObj;

protected:
    void OnTriggerGranted() override;

private:
    AT_TaskItem_HRJZ_TWG* Person(int i) const;
    // Items 0 and 1 say their own lines again, in the plain bubble.
    void RestoreLines();
    void MoveHint(int from, int to);
};
