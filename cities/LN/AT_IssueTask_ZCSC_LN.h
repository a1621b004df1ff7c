#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// The dog: the frame's find, whose giver is a dog that answers each further
// tap with the next of its six lines (the last one again after the fifth)
// where the frame shows the found and needed count; a bone shows once the
// task is done.
class AT_IssueTask_ZCSC_LN : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_ZCSC_LN>& f);

    static constexpr int kFirstText = 2516;
    static constexpr int kLines = 6;

    void InitTask() override;
    void ClickTriggerEle() override;
    // The dog line shown last, in place of the count.
    std::string GetChatStr() override;
    void CompleteTask(engine::Vec3 position) override;

    engine::Handle<engine::Node> guTou;
    engine::Handle<engine::Node> dong;
    std::vector<std::string> countInfo{"",
                                       "汪汪汪汪",
                                       "汪汪汪汪汪汪汪",
                                       "愚蠢的人类一定不知道我会说话",
                                       "金窝银窝都不如我的丝绸狗窝",
                                       "啊，想啃骨头"};
    int nowCickCount = 0;
};
