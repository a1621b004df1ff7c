/*
 * Switches a cabinet between its shut and open nodes and lets its entry open the code panel while
 * the task is unfinished. isComplete starts true, InitTask clears it for an open slot, and
 * CompleteTask sets it again.
 */
#include "cities/HGSPB/AT_BaseTask_GC_HGSPB.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"

void AT_BaseTask_GC_HGSPB::Describe(engine::Fields<AT_BaseTask_GC_HGSPB>& f) {
    using T = AT_BaseTask_GC_HGSPB;
    f.Base<AT_TaskBase>();
    f.Field("entry_btn", &T::entry_btn);
    f.Field("close_object", &T::close_object);
    f.Field("open_object", &T::open_object);
}

void AT_BaseTask_GC_HGSPB::ShowOpen(bool open) {
    if (engine::Node* n = close_object.Get()) n->SetActive(!open);
    if (engine::Node* n = open_object.Get()) n->SetActive(open);
}

void AT_BaseTask_GC_HGSPB::OnStart() {
    AT_TaskBase::OnStart();
    if (ElementContent* e = entry_btn.Get())
        e->AddL_ClickAction(engine::Action::From(engine::Guard(this, [this] {
            // Tested at the tap and not when the action is added, so one binding serves both
            // states.
            if (isComplete) return;
            if (LevelSceneMananger* level = LevelSceneMananger::Instance())
                level->Click_OpenGamePanel(kGameID);
        })));
    else
        engine::Log::Error("AT_BaseTask_GC_HGSPB: 没有设置入口");
    // Open until an unfinished slot's InitTask shuts it, also should that
    // have run first.
    ShowOpen(isComplete);
}

void AT_BaseTask_GC_HGSPB::InitTask() {
    AT_TaskBase::InitTask();
    isComplete = false;
    ShowOpen(false);
}

// This overload without arguments stands beside the base ones and does not call them; it only
// records the end and opens the cabinet.
void AT_BaseTask_GC_HGSPB::CompleteTask() {
    isComplete = true;
    ShowOpen(true);
}

QV_COMPONENT(AT_BaseTask_GC_HGSPB);
