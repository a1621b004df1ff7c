/*
 * Binds a click on the task's scene element to opening game panel 2 through the level manager,
 * whatever state the task is in.
 */
#include "cities/TT/AT_BaseTask_GHS_TT.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"

void AT_BaseTask_GHS_TT::Describe(engine::Fields<AT_BaseTask_GHS_TT>& f) {
    f.Base<AT_TaskBase>();
    f.Field("entry_btn", &AT_BaseTask_GHS_TT::entry_btn);
}

void AT_BaseTask_GHS_TT::OnStart() {
    AT_TaskBase::OnStart();
    ::ElementContent* entry = entry_btn.Get();
    // Without an entry element no click is bound and the panel can't be opened from here; the base
    // start has already run.
    if (!entry) {
        engine::Log::Error("AT_BaseTask_GHS_TT: 没有设置入口");
        return;
    }
    // Whatever the slot's state: a finished ring still opens, its stones at rest.
    entry->SetL_ClickAction(engine::Action::From(engine::Guard(this, [] {
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->Click_OpenGamePanel(kGameID);
    })));
}

QV_COMPONENT(AT_BaseTask_GHS_TT);
