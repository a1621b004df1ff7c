#include "cities/SY/AT_Task_3_HDSC_SY.h"

#include "engine/content/ComponentTypes.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_Task_3_HDSC_SY::Describe(engine::Fields<AT_Task_3_HDSC_SY>& f) {
    using T = AT_Task_3_HDSC_SY;
    f.Base<AT_IssueTask>();
    f.Field("trans_chatPosNv", &T::trans_chatPosNv);
    f.Field("nowCickCount", &T::nowCickCount);
}

std::string AT_Task_3_HDSC_SY::GetChatStr() {
    if (nowCickCount < 0 || static_cast<size_t>(nowCickCount) >= countInfo.size()) return {};
    return countInfo[nowCickCount];
}

// Without a chat node the second voice speaks from the giver's anchor.
engine::Vec3 AT_Task_3_HDSC_SY::SecondVoice() {
    engine::Node* n = trans_chatPosNv.Get();
    return n ? n->Position() : givertask::ChatAnchor(triggerEle.Get());
}

void AT_Task_3_HDSC_SY::ClickTriggerEle() {
    if (isChatAni) return;
    isChatAni = true;
    if (!isTaskTrigger) {
        // The second character speaks first.
        nowCickCount = 0;
        givertask::StartDialogue(*this, GetChatStr(), SecondVoice(), kLineLength, kLineSeconds,
                                 false);
        return;
    }
    const int n = ++nowCickCount;
    // Odd lines are the giver's, even ones the second character's.
    givertask::ShowLine(*this, GetChatStr(),
                        n % 2 == 1 ? givertask::ChatAnchor(triggerEle.Get()) : SecondVoice(),
                        n >= kLastTap);
}

QV_COMPONENT(AT_Task_3_HDSC_SY);
