#include "cities/SY/AT_Task_2_ZZXL_SY.h"

#include "engine/content/ComponentTypes.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_Task_2_ZZXL_SY::Describe(engine::Fields<AT_Task_2_ZZXL_SY>& f) {
    using T = AT_Task_2_ZZXL_SY;
    f.Base<AT_IssueTask>();
    f.Field("sp_Nvren", &T::sp_Nvren);
    f.Field("sprite_Normal", &T::sprite_Normal);
    f.Field("sprite_Sleep", &T::sprite_Sleep);
    f.Field("nowCickCount", &T::nowCickCount);
}

void AT_Task_2_ZZXL_SY::InitTask() {
    AT_IssueTask::InitTask();
    givertask::LoadTexts(countInfo, kFirstTextID);
}

std::string AT_Task_2_ZZXL_SY::GetChatStr() {
    // An index outside the list gives an empty line instead of a bad read; the 13 default lines
    // allow 0 to 12, and 12 is kLastTap.
    if (nowCickCount < 0 || static_cast<size_t>(nowCickCount) >= countInfo.size()) return {};
    return countInfo[nowCickCount];
}

void AT_Task_2_ZZXL_SY::ClickTriggerEle() {
    if (isChatAni) return;
    isChatAni = true;
    AT_TriggerElement* giver = triggerEle.Get();
    if (!isTaskTrigger) {
        nowCickCount = 0;
        givertask::StartDialogue(*this, GetChatStr(), givertask::ChatAnchor(giver), kLineLength,
                                 kLineSeconds, true);
        return;
    }
    const int n = ++nowCickCount;
    if (engine::SpriteRenderer* sr = sp_Nvren.Get()) {
        if (n == kSleepTap) sr->sprite = sprite_Sleep;
        if (n == kWakeTap) sr->sprite = sprite_Normal;
    }
    givertask::ShowLine(*this, GetChatStr(), givertask::ChatAnchor(giver), n >= kLastTap);
}

QV_COMPONENT(AT_Task_2_ZZXL_SY);
