/*
 * Links the merge panel to the task and the button to the panel. Init does both, unless the slot
 * was done on an earlier visit, in which case the button stays unbound. The button's action reads
 * isComplete at tap time, so once TaskGot has run the action stays bound but does nothing.
 */
#include "cities/HGSPB/AT_BaseTask_XS_HGSPB.h"

#include <vector>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"

void AT_BaseTask_XS_HGSPB::Describe(engine::Fields<AT_BaseTask_XS_HGSPB>& f) {
    f.Base<AT_TaskBase>();
    f.Field("button", &AT_BaseTask_XS_HGSPB::button);
    f.Field("tc_comp", &AT_BaseTask_XS_HGSPB::tc_comp);
}

// No level, or a list with fewer than kSlot + 1 = 3 entries, counts as not done.
bool AT_BaseTask_XS_HGSPB::SlotDone() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return false;
    const std::vector<bool>& done = level->GetATAchieveIsCompleteInfo();
    return kSlot < static_cast<int>(done.size()) && done[kSlot];
}

void AT_BaseTask_XS_HGSPB::Init() {
    if (SlotDone()) return;
    // A missing panel is logged but does not stop the button from being bound below.
    if (BaseGamePanel* panel = tc_comp.Get())
        panel->AttachTask(*this);
    else
        engine::Log::Error("AT_BaseTask_XS_HGSPB: 没有设置合成面板");
    ElementContent* b = button.Get();
    if (!b) {
        engine::Log::Error("AT_BaseTask_XS_HGSPB: 没有设置入口");
        return;
    }
    b->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this] {
        if (isComplete) return;
        if (LevelSceneMananger* lv = LevelSceneMananger::Instance())
            lv->Click_OpenGamePanel(kGameID);
    })));
}

void AT_BaseTask_XS_HGSPB::CompleteTask(engine::Vec3 position) {
    AT_TaskBase::CompleteTask(position);
}

void AT_BaseTask_XS_HGSPB::TaskGot() {
    AT_TaskBase::TaskGot();
    // Also with a full bar: the game is over for this visit either way.
    isComplete = true;
}

QV_COMPONENT(AT_BaseTask_XS_HGSPB);
