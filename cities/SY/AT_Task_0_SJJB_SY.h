#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// The race bet: the giver offers a race of three racers (the task's items);
// the player bets on one by tapping it, and 3.5 s later they race to their
// finish points at random constant speeds. The task succeeds when the chosen
// racer arrives first.
class AT_Task_0_SJJB_SY : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task_0_SJJB_SY>& f);

    static constexpr int kFirstTextID = 102;
    static constexpr float kStartDelay = 3.5f;
    static constexpr float kPickMeDelay = 0.3f;
    static constexpr int kRacers = 3;

    // The racer that arrives first this frame, given each racer's distance
    // left and its speed: the lowest index among those within reach of
    // `step` seconds, or -1.
    static int FirstArrival(const std::vector<float>& distances, const std::vector<float>& speeds,
                            float step);

    void OnCreate() override;
    void InitTask() override;
    void ClickTriggerEle() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void OnUpdate() override;

    void SetShuiHuaState(bool shown);
    void ShowChatStr();
    // The race is decided: `sucID` arrived first.
    void KillAll(int sucID);
    std::string GetStr(int sucID) const;

    std::vector<engine::Handle<engine::Node>> trans_Target;  // finish point per racer
    engine::Handle<engine::Node> obj_Xian;
    engine::Handle<engine::Node> obj_Dragon;
    std::vector<engine::Handle<engine::Node>> obj_Shuihua;
    // cheer of the chosen racer, win line, lose line, pick-me line
    std::vector<std::string> infos{"冲鸭！我是最棒的！", "我赢啦！", "我输了- 。-", "选我！"};
    int chooseID = -1;
    std::vector<float> speeds;  // units per second, drawn when the race starts

private:
    void StartRace();
    bool racing_ = false;
};
