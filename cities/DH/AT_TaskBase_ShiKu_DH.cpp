/*
 * Gives one tap target two jobs in turn, with isClickTwo telling which comes next. OpenShiKu
 * either shows the open door and stores that fact, or opens the game panel. OnStart reads the
 * stored flag back, so a later visit starts at the second job, and ClickShiKu lets neither happen
 * once isOpenShiKu is false.
 */
#include "cities/DH/AT_TaskBase_ShiKu_DH.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "level/LevelInfoStore.h"
#include "level/LevelSceneMananger.h"

void AT_TaskBase_ShiKu_DH::Describe(engine::Fields<AT_TaskBase_ShiKu_DH>& f) {
    using T = AT_TaskBase_ShiKu_DH;
    f.Base<AT_TaskBase>();
    f.Field("shiku_elementContent", &T::shiku_elementContent);
    f.Field("suo", &T::suo);
    f.Field("doorKai", &T::doorKai);
    f.Field("doorGuan", &T::doorGuan);
    f.Field("isOpenShiKu", &T::isOpenShiKu);
    f.Field("str", &T::str);
    f.Field("isClickTwo", &T::isClickTwo);
}

void AT_TaskBase_ShiKu_DH::OnStart() {
    AT_TaskBase::OnStart();
    if (::ElementContent* content = shiku_elementContent.Get())
        content->AddL_ClickAction(engine::Action::Bind(this, &AT_TaskBase_ShiKu_DH::ClickShiKu));
    else
        engine::Log::Error("AT_TaskBase_ShiKu_DH: 没有设置石窟点击区域");
    if (LevelInfoStore::GetBool(kFlagCity, str)) {
        isClickTwo = true;
        ShowDoorOpen();
    }
}

void AT_TaskBase_ShiKu_DH::ClickShiKu() {
    if (isOpenShiKu)
        OpenShiKu();
    else
        engine::Log::Info("提示弹窗-------失败！本局不能再进啦！");
}

void AT_TaskBase_ShiKu_DH::OpenShiKu() {
    // Returning here keeps the door look and the stored flag from being written again on later
    // taps.
    if (isClickTwo) {
        // The city's manager records the opening for the guide.
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->Click_OpenGamePanel(kGameID);
        return;
    }
    ShowDoorOpen();
    // City and key must match the GetBool call in OnStart, or the door would be shut again on the
    // next visit.
    LevelInfoStore::Set(kFlagCity, str, "true");
    isClickTwo = true;
}

void AT_TaskBase_ShiKu_DH::ShowDoorOpen() {
    if (engine::Node* n = suo.Get()) n->SetActive(false);
    if (engine::Node* n = doorKai.Get()) n->SetActive(true);
    if (engine::Node* n = doorGuan.Get()) n->SetActive(false);
}

QV_COMPONENT(AT_TaskBase_ShiKu_DH);
