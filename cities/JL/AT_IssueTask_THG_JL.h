#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_PanelGameTask.h"

class AT_TaskItem_THG_JL;
class Game1_THG_JL_People;

// The court-rank lineup (slot 1), held in its panel (gameID 1): eight court
// ladies stand shuffled; a tap selects one (she steps back and says her
// rank), a second tap on another swaps the two. Once every lady stands on
// her own place the task completes and its souvenir waits at the giver in
// the panel, whose close is locked and hidden until it is taken.
class AT_IssueTask_THG_JL : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_THG_JL>& f);

    static constexpr int kGameID = 1;
    static constexpr int kFirstRankText = 2702;

    AT_IssueTask_THG_JL() { hidesCloseWhileLocked = true; }

    void InitATItem() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void TaskTimeOut() override;

    // Bound in the scene.
    void ClickTrigger();
    void OnClickSkipButton() { SeeAd(); }
    // The panel's first opening of a visit: each place swapped with a
    // random one, as often as there are ladies.
    void UpsetOrdors();
    void IsWin();
    void InitStartChat();
    void ClosePeopleBoxState();
    void SeeAd();
    void SeeAdCallBack(bool watched);
    void SkipGame();

    engine::Handle<engine::Node> skipButton;
    std::vector<engine::Handle<Game1_THG_JL_People>> game1_THG_JL_Peoples;
    std::vector<engine::Handle<AT_TaskItem_THG_JL>> aT_TaskItem_THG_JLs;
    int selectedId = -1;
    std::vector<std::string> startChatInfo;
    std::vector<std::string> chatInfo{"我是皇贵妃", "我是皇后", "我是妃",   "我是贵妃",
                                      "我是贵人",   "我是嫔",   "我是答应", "我是常在"};

protected:
    void OnTriggerGranted() override;

private:
    Game1_THG_JL_People* Place(int i) const;
    AT_TaskItem_THG_JL* Lady(int i) const;
    // Ladies a and b change places.
    void Swap(int a, int b);
    void Won();
};
