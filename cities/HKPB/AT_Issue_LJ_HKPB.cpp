/*
 * Starts the panel's game when the task's items are set up and adjusts how long the giver's bubble
 * stays. One hook sets the longer time before the request chat, the other the shorter time after
 * it, so their order matters.
 */
#include "cities/HKPB/AT_Issue_LJ_HKPB.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "level/chat/ATTriggerChatModel.h"

void AT_Issue_LJ_HKPB::Describe(engine::Fields<AT_Issue_LJ_HKPB>& f) {
    f.Base<AT_GiverPanelTask_HKPB>();
    f.Field("tc_comp", &AT_Issue_LJ_HKPB::tc_comp);
}

void AT_Issue_LJ_HKPB::InitATItem() {
    AT_GiverPanelTask_HKPB::InitATItem();
    if (BaseGamePanel* panel = tc_comp.Get())
        panel->OnTaskArmed(*this);
    else
        engine::Log::Error("壶口瀑布: LJ任务没有设置游戏面板");
}

void AT_Issue_LJ_HKPB::BeforeTriggerChat(ATTriggerChatModel& bubble) {
    bubble.chatStrDuringTime = kFirstShowing;
}

void AT_Issue_LJ_HKPB::AfterTriggerChat(ATTriggerChatModel* bubble) {
    if (bubble) bubble->chatStrDuringTime = kLaterShowings;
}

QV_COMPONENT(AT_Issue_LJ_HKPB);
