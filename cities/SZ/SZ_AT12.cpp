/*
 * Judges picks from three groups by how many items each has left. ClickAchieveItem marks the pick
 * through MarkPick; a breaking pick opens the fail pop-up, and any other completes the task once
 * GetIsMeetConditions holds. GetCountInArr counts the items not picked, and both tests rest on
 * that.
 */
#include "cities/SZ/SZ_AT12.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/minigames/PanelLoseFlow.h"

void SZ_AT12::Describe(engine::Fields<SZ_AT12>& f) {
    f.Base<AT_IssueTask>();
}

bool SZ_AT12::MarkPick(int i) {
    // Each group fails at the not-picked count one pick too many leaves.
    if (i < kGroup1) {
        _plan1[i] = true;
        // Seven items fail at 5 left, the second pick; the second group fails at 5 of 6, its first
        // pick; the third at 9 of 11, its second.
        return GetCountInArr(_plan1) == kGroup1 - 2;
    }
    if (i < kGroup1 + kGroup2) {
        _plan2[i - kGroup1] = true;
        return GetCountInArr(_plan2) == kGroup2 - 1;
    }
    if (i < kItems) {
        _plan3[i - kGroup1 - kGroup2] = true;
        return GetCountInArr(_plan3) == kGroup3 - 2;
    }
    return false;
}

bool SZ_AT12::GetIsMeetConditions() const {
    // The groups start at 7, 6 and 11 left, which fails the test; one pick in the first and one in
    // the third give 6, 6 and 10, which passes.
    return GetCountInArr(_plan1) % 2 == 0 && GetCountInArr(_plan2) % 2 == 0 &&
           GetCountInArr(_plan3) % 2 == 0;
}

void SZ_AT12::ClickAchieveItem(int clickItemIndex) {
    AT_TaskItem* item = ItemAt(clickItemIndex);
    if (!item || failing_ || IsTaskOver()) return;
    engine::Log::Info(std::to_string(clickItemIndex));
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    const bool breaks = MarkPick(clickItemIndex);
    if (breaks) {
        // Set before the pop-up opens, since the task itself fails only when the pop-up's callback
        // runs.
        failing_ = true;
        ShowPanelFail(std::string(), -1, engine::Guard(this, [this] { TaskManualFail(); }));
    }
    if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
    item->TaskMoveUp({0, 0, 0}, false, nullptr);
    if (isEleShowEffect) item->ShowEffect();
    if (!breaks && GetIsMeetConditions()) {
        TaskEnd();
        engine::Node* anchor = item->ChatPos();
        CompleteTask(anchor ? anchor->Position() : item->GetNode()->Position());
    }
}

void SZ_AT12::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    for (const auto& h : ATelements)
        if (AT_TaskItem* item = h.Get()) item->isShowTipsEffect = false;
}

QV_COMPONENT(SZ_AT12);
