#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class AT_TaskItem_JSP_TJ;
class LevelSceneMananger_TJ;

// The leaflet check (slot 5): the giver's three helpers each say how long
// they have handed out leaflets, and the player judges each by one of the
// person's choice bubbles; three right picks win, a wrong one offers a
// retry. Its set-up counts the city's visits, and on odd counts the task is
// not offered: the giver and the three people only talk.
class AT_IssueTask_JSP_TJ : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_JSP_TJ>& f);

    static constexpr int kFirstIdleText = 2011;  // 2011..2014: the people's, then the giver's
    static constexpr int kLossText = 2042;
    static constexpr int kAgainText = 2041;
    static constexpr int kPicksToWin = 3;

    // The slot's set-up on every visit: counts the visit, and on an odd count
    // of an unfinished slot turns everybody into talkers.
    void InitJSP();
    void InitChat();
    void InitATItem() override;
    void WinFunc();
    void FailFunc();
    // An ended task closes the bubbles still open.
    void CloseTask() override;

    engine::Handle<engine::Node> taskBox;
    std::vector<engine::Handle<AT_TaskItem_JSP_TJ>> aT_TaskItem_JSP_TJs;
    engine::Handle<LevelSceneMananger_TJ> levelSceneMananger_TJ;
    int rightTimes = 0;
    std::vector<int> rightId{0, 2, 2};
    std::vector<std::string> startChat = std::vector<std::string>(3);
    std::vector<std::string> chatInfo{"我从中午12点发到现在下午5点。", "再发3小时我就发满7小时了。",
                                      "我连续发了7小时了。",
                                      "今天找了三人帮忙发传单，你帮我看看发得怎么样啦"};

protected:
    // The people's own lines are kept as the request shows.
    void BeforeTriggerChat(ATTriggerChatModel& bubble) override;

private:
    AT_TaskItem_JSP_TJ* Person(int i) const;
    void CloseAllPaopao();
};
