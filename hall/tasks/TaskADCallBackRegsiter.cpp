/*
 * Counts a ViewAD task step each time the ad manager signals the end of an ad, from OnStart until
 * OnDestroy.
 */
#include "hall/tasks/TaskADCallBackRegsiter.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "platform/ADMgr.h"
#include "platform/TaskProxy.h"

void TaskADCallBackRegsiter::OnStart() {
    ADMgr* ads = ADMgr::Instance();
    if (!ads) return;
    // Kept so that OnDestroy removes the handler from the manager it was added to; it stays empty
    // if OnStart found none.
    adMgr_ = ads;
    handlerId_ = ads->actionEndADs.Add(engine::Guard(this, [this] { TaskADTrigger(); }));
}

void TaskADCallBackRegsiter::OnDestroy() {
    if (ADMgr* ads = adMgr_.Get()) ads->actionEndADs.Remove(handlerId_);
    adMgr_.Reset();
}

void TaskADCallBackRegsiter::TaskADTrigger() {
    TaskProxy::TriggerTask(TaskType::ViewAD, 1);
}

QV_COMPONENT(TaskADCallBackRegsiter);
