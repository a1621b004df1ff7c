/*
 * Records where each statue stands at scene start and mirrors the row from that record. OnStart
 * fills poss before registering the load hook, so CompleteGame has its positions whenever the hook
 * runs. Reading the record rather than current positions makes a second CompleteGame harmless: the
 * row is not flipped back.
 */
#include "cities/EMS/AT_IssueTask_ZQY_EMS.h"

#include "cities/EMS/SlotDone_EMS.h"
#include "engine/content/ComponentTypes.h"
#include "level/LevelSceneMananger.h"

void AT_IssueTask_ZQY_EMS::Describe(engine::Fields<AT_IssueTask_ZQY_EMS>& f) {
    f.Base<AT_IssueTask>();
}

void AT_IssueTask_ZQY_EMS::OnStart() {
    AT_IssueTask::OnStart();
    poss.clear();
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = ItemAt(i);
        // A missing item still takes an entry, so poss stays aligned with the item indexes.
        poss.push_back(item ? item->GetNode()->LocalPosition() : engine::Vec3{});
    }
    emsslot::WhenFinishedAtLoad(this, kSlot, [this] { CompleteGame(); });
}

void AT_IssueTask_ZQY_EMS::CompleteGame() {
    isComplete = true;
    const int n = static_cast<int>(poss.size());
    for (int i = 0; i < n; ++i)
        if (AT_TaskItem* item = ItemAt(i)) item->GetNode()->SetLocalPosition(poss[n - 1 - i]);
}

void AT_IssueTask_ZQY_EMS::ClickAchieveItem(int /*clickItemIndex*/) {
    if (isComplete) return;
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

QV_COMPONENT(AT_IssueTask_ZQY_EMS);
