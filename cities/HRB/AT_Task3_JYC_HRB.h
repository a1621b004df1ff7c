#pragma once

#include <array>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// The giver's spiked club was taken: a first person says who has it, a
// second says where it went, and only then can the club be found.
// Items: [0] the first person, [1] the second person, [2] the club.
class AT_Task3_JYC_HRB : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task3_JYC_HRB>& f);

    static constexpr int kFirstChainText = 500;
    static constexpr int kClub = 2;

    void OnCreate() override;
    void InitTask() override;
    void InitATItem() override;
    // 0 and 1: the two people of the chain; other indices do nothing.
    void ClickAchieveItem(int i) override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskTimeOut() override;
    void FindClub();

    engine::Handle<engine::Node> obj_bangzi;  // the club back with the giver

    std::array<std::string, 2> valueStr = {"狼牙棒？我看见一个穿红棉袄的人扛走了。",
                                           "扛棒子的人往冰雕那边去了，你去那儿找找。"};
    std::array<std::string, 2> setStr;  // the people's own lines
    std::array<bool, 2> isClick = {false, false};

private:
    // Moves the hint glow to item `to` (from every other item).
    void GlowOn(int to);
    void RestoreLines();
};
