/*
 * Carries the guide's first task from the giver's chat to the collected souvenir. OnStart links
 * the scene's tent to its panel. ClickTriggerEle records a successful start in isTiggerTask, which
 * TaskManualTrigger reads so that the guide does not tap the giver again. TaskGot then sets the
 * first-visit flag in the save data and asks the city's task manager for InitSKTask.
 */
#include "cities/DH/AT_IssueTask_TY_DH.h"

#include "cities/DH/ATMananger_DH.h"
#include "cities/DH/LevelSceneMananger_DH.h"
#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "level/chat/ATTriggerChatModel.h"

void AT_IssueTask_TY_DH::Describe(engine::Fields<AT_IssueTask_TY_DH>& f) {
    f.Base<AT_IssueTask>();
    f.Field("eleContent_zhangpang1", &AT_IssueTask_TY_DH::eleContent_zhangpang1);
}

void AT_IssueTask_TY_DH::OnStart() {
    AT_IssueTask::OnStart();
    if (::ElementContent* tent = eleContent_zhangpang1.Get())
        tent->AddL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_TY_DH::OpenTent));
    else
        engine::Log::Error("AT_IssueTask_TY_DH: 没有帐篷的点击区域");
}

void AT_IssueTask_TY_DH::OpenTent() {
    if (auto* dh = dynamic_cast<LevelSceneMananger_DH*>(LevelSceneMananger::Instance()))
        dh->Click_OpenGamePanel(kTentGameID);
}

void AT_IssueTask_TY_DH::ClickTriggerEle() {
    const bool wasTriggered = isTaskTrigger;
    AT_IssueTask::ClickTriggerEle();
    // False before the base call and true after it means this tap started the task. A refused tap,
    // or one on a task already triggered, leaves isTiggerTask as it was.
    if (!wasTriggered && isTaskTrigger) isTiggerTask = true;
}

void AT_IssueTask_TY_DH::BeforeTriggerChat(ATTriggerChatModel& bubble) {
    bubble.chatStrDuringTime = kFirstChatHold;
}

void AT_IssueTask_TY_DH::AfterTriggerChat(ATTriggerChatModel* bubble) {
    if (bubble) bubble->chatStrDuringTime = kChatHold;
}

void AT_IssueTask_TY_DH::TaskGot() {
    AT_IssueTask::TaskGot();
    // A full bar keeps the souvenir waiting: the visit goes on when it is taken.
    if (!isTaskGet) return;
    if (DataManager* data = DataManager::Instance())
        data->localSaveStruct.NewGuideDataAsset.isEnterDHFirst = true;
    auto* dh = dynamic_cast<LevelSceneMananger_DH*>(LevelSceneMananger::Instance());
    // An empty task manager handle and a level manager of another type both end in the error log,
    // after the visit flag has been handled.
    if (ATMananger_DH* tasks = dh ? dh->aTMananger_DH.Get() : nullptr)
        tasks->InitSKTask();
    else
        engine::Log::Error("AT_IssueTask_TY_DH: 没有敦煌任务管理，石窟任务未开启");
}

void AT_IssueTask_TY_DH::ClickAItem(int clickIdx) {
    ClickAchieveItem(clickIdx);
}

void AT_IssueTask_TY_DH::TaskManualTrigger() {
    if (isTiggerTask) return;
    // This takes the normal tap path, so a refusal there applies here too and leaves isTiggerTask
    // false for another try.
    ClickTriggerEle();
    engine::Log::Info("没触发，手动触发----------------------------------");
}

void AT_IssueTask_TY_DH::HideChat() {
    ATTriggerChatModel* bubble = chatModel.Get();
    if (!bubble) return;
    bubble->EndChat(nullptr);
    // Ending the bubble cuts its showing short, so its end never comes: the
    // giver would ignore taps and replay at the long hold for the visit.
    isChatAni = false;
    bubble->chatStrDuringTime = kChatHold;
}

QV_COMPONENT(AT_IssueTask_TY_DH);
