#include "cities/YCL/ChatElement_HPJB_YCL.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"

void ChatElement_HPJB_YCL::Describe(engine::Fields<ChatElement_HPJB_YCL>& f) {
    f.Base<ChatElement>();
    f.Field("aTBaseMananger", &ChatElement_HPJB_YCL::aTBaseMananger);
}

void ChatElement_HPJB_YCL::OnStart() {
    // Shown first inside a panel, after the level set its talkers up.
    if (isAutoInitChat) Init_Chat(false, "");
    // The task manager holds the saved souvenir flags only once the level's
    // common resources have set the tasks up, which may come after this
    // element's first frame.
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->AddLevelCommomHandel(engine::Guard(this, [this] { TakeLineWhenDone(); }));
}

void ChatElement_HPJB_YCL::TakeLineWhenDone() {
    ATBaseMananger* tasks = aTBaseMananger.Get();
    if (!tasks) {
        engine::Log::Error("ChatElement_HPJB_YCL: 没有设置任务管理，保持原有台词");
        return;
    }
    if (tasks->isAcieveFinish.At(kRestaurantSlot, false)) ChatElement::OnStart();
}

QV_COMPONENT(ChatElement_HPJB_YCL);
