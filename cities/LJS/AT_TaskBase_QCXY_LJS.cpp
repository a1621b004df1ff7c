/*
 * Sends a cloud drifting after a random wait and turns a tap on it into a souvenir. OnStart
 * schedules the move and binds the tap; ClickCloud checks the task and the slot's achievement
 * before it grants anything. Without a cloud node neither the move nor the tap is set up.
 */
#include "cities/LJS/AT_TaskBase_QCXY_LJS.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "level/LevelSceneMananger.h"

void AT_TaskBase_QCXY_LJS::Describe(engine::Fields<AT_TaskBase_QCXY_LJS>& f) {
    f.Base<AT_TaskBase>();
    f.Field("caiyun", &AT_TaskBase_QCXY_LJS::caiyun);
    f.Field("elementContent", &AT_TaskBase_QCXY_LJS::elementContent);
}

void AT_TaskBase_QCXY_LJS::OnStart() {
    AT_TaskBase::OnStart();
    engine::Node* cloud = caiyun.Get();
    if (!cloud) {
        engine::Log::Error("AT_TaskBase_QCXY_LJS: 没有设置彩云");
        return;
    }
    // The draw leaves out its upper bound, hence the + 1: Int(30, 60) gives 30 to 59.
    const int delay = engine::Random::Int(kMinDelay, kMaxDelay + 1);
    engine::tween::LocalMoveX(cloud, kDriftTo, kDriftSeconds).SetDelay(static_cast<float>(delay));
    if (::ElementContent* content = elementContent.Get())
        content->AddL_ClickAction(engine::Action::Bind(this, &AT_TaskBase_QCXY_LJS::ClickCloud));
    else
        engine::Log::Error("AT_TaskBase_QCXY_LJS: 没有设置彩云点击区域");
}

void AT_TaskBase_QCXY_LJS::ClickCloud() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    // With no level instance, isTaskGet alone decides.
    if (isTaskGet || (level && level->BaseIDGetAchieveIsComplete(kSlot))) return;
    TaskGot();
    if (engine::Node* cloud = caiyun.Get()) cloud->SetActive(false);
}

QV_COMPONENT(AT_TaskBase_QCXY_LJS);
