#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_IssueTask.h"

// The shop that opens at nine (slot 0): the keeper lets the player queue
// between 7:00 and 8:59 of the scene clock (the task starts), serves between
// 9:00:00 and 9:30:59 (won) and turns a queued player away later (failed).
// Before the queue, at opening time or after it the keeper only says why.
// No items, no panel: the keeper's bubbles are the task.
class AT00_DCHDJ_HK : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT00_DCHDJ_HK>& f);

    static constexpr int kTriggerText = 3000;
    static constexpr int kNotQueuedText = 3001;
    static constexpr int kClosedText = 3002;
    static constexpr int kBeforeHourText = 3003;
    static constexpr int kAfterHourText = 3004;
    static constexpr int kWaitEndText = 3005;
    static constexpr float kLineSeconds = 2.0f;
    static constexpr float kFailLineDelay = 0.5f;

    void InitTask() override;
    void ClickTriggerEle() override;

    void GetNowTime();
    // info, the hour, info1, the minutes with a leading 0 below 10.
    std::string GetNowTimeString() const;

    std::string info = "现在是";
    std::string info1 = "：";
    int hour = 0;
    int min = 0;
    int s = 0;

private:
    void Queue();
    void SayPlain(const std::string& line, bool cutLines);
};
