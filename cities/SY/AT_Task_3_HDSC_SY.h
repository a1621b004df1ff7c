#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// A four-line exchange: the second character speaks first, then the giver,
// and so on, one line a tap; the giver's last line completes the task.
class AT_Task_3_HDSC_SY : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_Task_3_HDSC_SY>& f);

    static constexpr int kLastTap = 3;
    static constexpr int kLineLength = 20;
    static constexpr float kLineSeconds = 1;

    void ClickTriggerEle() override;
    std::string GetChatStr() override;

    engine::Handle<engine::Node> trans_chatPosNv;  // the second character's chat point
    int nowCickCount = 0;
    std::vector<std::string> countInfo{"天王盖地虎！", "宝塔镇河妖！", "脸怎么红了？",
                                       "精神焕发！"};

private:
    engine::Vec3 SecondVoice();
};
