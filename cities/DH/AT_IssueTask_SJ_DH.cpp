/*
 * Runs the base task and passes its endings on to the city's level manager: completing, closing
 * and collecting each call their own guide method there, after the base step. The bubble's hold
 * time is set in BeforeTriggerChat and put back to kChatHold by AfterTriggerChat or HideChat.
 */
#include "cities/DH/AT_IssueTask_SJ_DH.h"

#include "cities/DH/LevelSceneMananger_DH.h"
#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"
#include "level/chat/ATTriggerChatModel.h"

void AT_IssueTask_SJ_DH::Describe(engine::Fields<AT_IssueTask_SJ_DH>& f) {
    f.Base<AT_IssueTask>();
}

namespace {

// Null when there is no level manager or it is of another type; callers then skip the guide step.
LevelSceneMananger_DH* CityLevel() {
    return dynamic_cast<LevelSceneMananger_DH*>(LevelSceneMananger::Instance());
}

}  // namespace

void AT_IssueTask_SJ_DH::BeforeTriggerChat(ATTriggerChatModel& bubble) {
    DataManager* data = DataManager::Instance();
    NewGuideDataAsset* flags = data ? &data->localSaveStruct.NewGuideDataAsset : nullptr;
    // Without a DataManager, flags is null and the hold is 10, the same as before isEnterDHThird
    // is set.
    if (flags && flags->isEnterDHThird) {
        flags->isEnterDHThird_SJ_Succ = true;
        flags->isEnterDHThird_SJ_End = true;
        flags->isBagFull = true;
        bubble.chatStrDuringTime = kChatHold;
    } else {
        bubble.chatStrDuringTime = kGuideChatHold;
    }
}

void AT_IssueTask_SJ_DH::AfterTriggerChat(ATTriggerChatModel* bubble) {
    if (bubble) bubble->chatStrDuringTime = kChatHold;
}

void AT_IssueTask_SJ_DH::CompleteTask(engine::Vec3 position) {
    const bool wasOver = IsTaskOver();
    AT_IssueTask::CompleteTask(position);
    if (wasOver) return;  // a repeated end starts nothing twice
    if (LevelSceneMananger_DH* dh = CityLevel()) dh->StartGuideSuccSJ();
}

void AT_IssueTask_SJ_DH::CloseTask() {
    // Read before the base call, which may itself end the task; read afterwards, it could not tell
    // a first close from a repeat.
    const bool wasOver = IsTaskOver();
    AT_IssueTask::CloseTask();
    if (wasOver) return;
    if (LevelSceneMananger_DH* dh = CityLevel()) dh->StartGuideEndSJ();
}

void AT_IssueTask_SJ_DH::TaskGot() {
    AT_IssueTask::TaskGot();
    if (LevelSceneMananger_DH* dh = CityLevel()) dh->TaskGotSJ();
}

void AT_IssueTask_SJ_DH::ClickTriggerTask() {
    ClickTriggerEle();
}

void AT_IssueTask_SJ_DH::HideChat() {
    if (ATTriggerChatModel* bubble = chatModel.Get()) {
        bubble->EndChat(nullptr);
        // The cut showing never reaches its end, where the hold time drops.
        bubble->chatStrDuringTime = kChatHold;
    }
    isChatAni = false;
}

QV_COMPONENT(AT_IssueTask_SJ_DH);
