/*
 * Replaces found people with standing figures along two paths that meet in ShowStanding: a click
 * shows one figure after 0.3 s, and the level handler swaps them all at once when slot 6 is
 * complete.
 */
#include "cities/LJS/AT_IssueTask_NGG_LJS.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"

void AT_IssueTask_NGG_LJS::Describe(engine::Fields<AT_IssueTask_NGG_LJS>& f) {
    f.Base<AT_IssueTask>();
    f.Field("fourPersons_stand", &AT_IssueTask_NGG_LJS::fourPersons_stand);
}

void AT_IssueTask_NGG_LJS::OnStart() {
    AT_IssueTask::OnStart();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return;
    level->AddLevelCommomHandel(engine::Guard(this, [this] {
        LevelSceneMananger* l = LevelSceneMananger::Instance();
        if (!l || !l->BaseIDGetAchieveIsComplete(kSlot)) return;
        // The loop follows the items, not the figures. ShowStanding checks its own range, so a
        // shorter figure list is harmless here.
        for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
            if (AT_TaskItem* item = ItemAt(i)) item->GetNode()->SetActive(false);
            ShowStanding(i);
        }
    }));
}

void AT_IssueTask_NGG_LJS::ShowStanding(int i) {
    if (i < 0 || static_cast<size_t>(i) >= fourPersons_stand.size()) return;
    ChatElement* figure = fourPersons_stand[i].Get();
    if (!figure) return;
    figure->GetNode()->SetActive(true);
    figure->Init_Chat(false, "");
}

void AT_IssueTask_NGG_LJS::ClickAchieveItem(int clickItemIndex) {
    AT_IssueTask::ClickAchieveItem(clickItemIndex);
    // The index is captured by value, so several finds within the delay each bring out their own
    // figure. The tween has this task as its target.
    PXUtils::TimeTween(
        kStandDelay, {},
        engine::Guard(this, [this, clickItemIndex] { ShowStanding(clickItemIndex); }))
        .SetTarget(this);
}

QV_COMPONENT(AT_IssueTask_NGG_LJS);
