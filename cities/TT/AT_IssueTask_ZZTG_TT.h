#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/chat/NormalChatModel.h"
#include "level/tasks/AT_IssueTask.h"

// The antiphonal singing: four men (`mans`, in singing order) wait with a
// bubble each; the player taps them in order, each man sings his line and
// the next woman (`womans`, in answering order) answers with hers, after
// which the men still waiting show their bubbles again. After the fourth
// man the song is complete (no woman answers him). A man out of order
// spoils the song: the failure pop-up, then the retry offer; a retry starts
// the song over. A woman who has answered repeats her line when tapped.
class AT_IssueTask_ZZTG_TT : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_ZZTG_TT>& f);

    static constexpr int kWomanText = 1226;  // woman k's line: 1226 + k
    static constexpr int kManText = 1229;    // man k's line: 1229 + k
    static constexpr int kAgainText = 1233;
    static constexpr int kFailText = 1234;
    static constexpr int kWaitText = 1235;
    static constexpr float kLineSeconds = 2;
    static constexpr float kWaitSeconds = 600;

    // The lines from the texts, then the base offer.
    void InitTask() override;
    // The singers' taps; the men are not items to find.
    void InitATItem() override;
    // A time-out ends the song: the waiting bubbles go, and no man sings on.
    void CloseTask() override;

    // A waiting bubble over every man not yet tapped; the men take taps.
    void AutoShowChat();
    void ClickManOfIndex(int k);
    // The next woman answers, then the men still waiting wait again.
    void SkipWomanChat();
    // The men chat again and the women take taps.
    void EndTheTask();

    std::vector<engine::Handle<AT_TaskItem>> mans;
    std::vector<engine::Handle<AT_TaskItem>> womans;
    int clickManIdx = 0;
    int clickWomanIdx = 0;
    bool isCanClick = false;  // no line is being sung
    std::vector<std::string> chatStrs1{"阿妹的第一句", "阿妹的第二句", "阿妹的第三句"};
    std::vector<std::string> chatStrs{"阿哥的第一句", "阿哥的第二句", "阿哥的第三句",
                                      "阿哥的第四句"};
    bool isOver = false;
    std::vector<int> clicked_idxs;                            // men tapped in this attempt
    std::vector<engine::Handle<NormalChatModel>> chatModels;  // the waiting bubbles on show

private:
    int ManCount() const { return static_cast<int>(chatStrs.size()); }
    void ClickWoman(int k);
    void ReturnWaitingBubbles();
    void Retry();
    void GiveUp();

    int attempt_ = 0;  // a line sung in an earlier attempt answers nothing
};
