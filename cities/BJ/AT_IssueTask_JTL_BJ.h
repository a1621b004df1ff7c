#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/LevelTypes.h"
#include "level/tasks/AT_IssueTask.h"

class BaseGamePanel;

// The cloisonne shop: the accepted giver shows the shop, whose taps open the
// three craft steps in turn (gameIDs 2, 3, 4). The first two steps only make
// the giver speak the next step's line; the third completes the task. There
// are no items to find.
class AT_IssueTask_JTL_BJ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_JTL_BJ>& f);

    static constexpr int kStepOneGameID = 2;
    static constexpr int kStepTwoGameID = 3;
    static constexpr int kStepThreeGameID = 4;
    static constexpr int kFirstLineText = 705;

    void OnStart() override;
    void TaskTimeOut() override;
    // The giver speaks step line `index` (0 after step 1, 1 after step 2)
    // with the count after it.
    void ReShow(int index);
    // The panel the next shop tap opens: 2, 3, 4, or -1 (only step 2 done).
    int NextGameID() const;

    engine::Handle<::ElementContent> elementContent_JTL;
    // The three steps' panels, told of a time-out.
    engine::Handle<BaseGamePanel> tC_Game2_JTLHZ_BJ;
    engine::Handle<BaseGamePanel> tC_Game2_JTLPT_BJ;
    engine::Handle<BaseGamePanel> tC_Game2_JTLDL_BJ;
    std::vector<std::string> chatStr{
        "真棒！完成了第一步，接下来点击店铺继续下一步掐丝吧。",
        "你看起来蛮有天赋的嘛，要来上班吗？接下来是点蓝，继续点击店铺吧。"};
    std::array<bool, 2> tcOver{false, false};  // step 1 done, step 2 done
    bool taskIsFail = false;

    // The shop's object shown or hidden.
    void ShowShop(bool shown);

protected:
    void OnTriggerGranted() override;
    ChatOffset TriggerChatOffset() const override { return ChatOffset::mid; }
    // The accepted tap shows the shop instead of arming items.
    void InitATItem() override;

private:
    void ClickShop();
};
