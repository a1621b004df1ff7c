#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

class AT_TaskItem_YHTK_QH;

// The queue: six people wait to give something back and must be sent off
// in queue order. The person whose turn it is speaks and leaves 2 s later
// (counted); anybody else only speaks. At the end, however it comes, each
// speaks the line they held when the task was given, plainly again.
class AT_IssueTask_YHTK_QH : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_YHTK_QH>& f);

    static constexpr int kFirstText = 3228;
    static constexpr float kLeaveSeconds = 2;

    void InitATItem() override;
    void ClickAchieveItem(int clickItemIndex) override;
    void CompleteTask(engine::Vec3 position) override;
    void TaskManualFail() override;
    void TaskTimeOut() override;
    void InitStartChat();

    std::vector<engine::Handle<AT_TaskItem_YHTK_QH>> aT_TaskItem_YHTK_QHs;
    int nowPeoplePos = 0;
    std::vector<std::string> chatInfo = {"哦哦，时间到了吗？不好意思，我马上就去还。",
                                         "我记得我前面还有呀，他到了吗？",
                                         "那两位都去还了吗？",
                                         "我这个应该还有一会儿吧，前后都有人呀。",
                                         "我不是最后一个吧？",
                                         "是要关门了吗？都到我了。"};
    std::vector<std::string> startChatInfo;

protected:
    void OnTriggerGranted() override;

private:
    void Leave(int i);
};
