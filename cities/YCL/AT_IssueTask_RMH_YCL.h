#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// The patient ask: the giver has no items to find. Once given, every further
// tap on the giver asks again and gets the next answer in the bubble; the
// fourth further ask completes the task.
class AT_IssueTask_RMH_YCL : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_RMH_YCL>& f);

    static constexpr int kFirstAnswerText = 833;
    static constexpr int kAsksToGiveIn = 4;

    void ClickTriggerEle() override;
    // The answer to the current ask.
    std::string GetChatStr() override;

    // The giver's answers by ask: none with the request, then four; texts
    // from 834 replace the four at the grant.
    std::vector<std::string> countInfo{
        "", "再等等，就快到你了", "三顾茅庐的精神实在难得，但还是要等等",
        "前面客人的作品，马上就好了！", "既然你这么坚持不懈，那就给你吧。"};
    int nowCickCount = 0;  // further asks since the grant

private:
    void Grant();
    void AskAgain();
};
