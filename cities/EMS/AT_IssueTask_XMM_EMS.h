#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

class AT_TaskItem_EMS;

// A chain riddle told by four animals (the items): each clears itself and
// names the next suspect. The player taps them in order, then names the
// culprit by tapping the giver; a tap out of order, or the giver tapped
// before the chain is done, fails the task.
class AT_IssueTask_XMM_EMS : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_XMM_EMS>& f);

    static constexpr int kAnimals = 4;
    static constexpr int kFirstClueText = 207;
    static constexpr int kFirstIdleText = 211;
    static constexpr int kOpeningText = 215;
    static constexpr int kHintText = 216;
    static constexpr float kLineSeconds = 2;
    static constexpr int kColorType = 1;

    void ClickTriggerEle() override;
    void InitATItem() override;
    void CloseTask() override;

    // The tap on animal `clickItemIndex`.
    void ClickItem(int clickItemIndex);
    // The giver tapped once the chain started: the culprit named, or not.
    void CheckResult();
    // Every animal back to its idle line in the plain colour.
    void ClearChatStr();
    // The tip glow on the next animal only.
    void OpenFindEffect();

    std::vector<std::string> chatStrs = {
        "小熊猫不会喝酒，白鹇会喝酒！", "白鹇不会喝酒，兔子会喝酒！",
        "兔子会喝酒！但是猴子偷走了酒！", "猴子会喝酒！但是大熊猫偷走了酒！"};
    std::vector<std::string> initStrs = {"我是小熊猫，最爱在树上睡觉。", "我是白鹇，峨眉山的山鸟。",
                                         "我是小兔子，蹦蹦跳跳真开心。",
                                         "我是猴子，金顶就是我的家！"};
    int _idx = 0;            // the next animal to tap; -1 once closed
    bool isHideChat = true;  // no hint of the giver is showing

private:
    AT_TaskItem_EMS* Animal(int i) const;
    void SayAtGiver(int textID);
    void Fail();
};
