/*
 * Replaces the base level's bar handling for a task that keeps a count text for each kind.
 * InitFindItems hands the bar all the texts, and GridBarClickEffect later copies the current text
 * of one kind to its item. Both cast the base's task handle to TheaterATTask_HRB and do nothing if
 * the task is of another type.
 */
#include "theater/TheaterLevelSceneManager_HRB.h"

#include <string>
#include <vector>

#include "engine/content/ComponentTypes.h"
#include "foundation/PXUtils.h"
#include "theater/TheaterATTask_HRB.h"
#include "theater/TheaterFindItemBarManager.h"

void TheaterLevelSceneManager_HRB::Describe(engine::Fields<TheaterLevelSceneManager_HRB>& f) {
    f.Base<TheaterLevelSceneManager>();
    f.Field("testInt", &TheaterLevelSceneManager_HRB::testInt);
}

void TheaterLevelSceneManager_HRB::InitFindItems() {
    auto* task = dynamic_cast<TheaterATTask_HRB*>(_theaterAtTask.Get());
    TheaterFindItemBarManager* bar = TheaterFindItemBarMgr();
    if (!task || !bar) return;
    if (task->useGrids == 0) {
        PXUtils::Hide(bar->GetNode());
        return;
    }
    // The bar is given a copy of the texts, so a count that changes in the task shows only after
    // it is set on the item again.
    bar->Init(task->useGrids, task->elementSprites, {},
              std::vector<std::string>(task->countStr.begin(), task->countStr.end()));
}

void TheaterLevelSceneManager_HRB::GridBarClickEffect(int kind) {
    auto* task = dynamic_cast<TheaterATTask_HRB*>(_theaterAtTask.Get());
    TheaterFindItemBarManager* bar = TheaterFindItemBarMgr();
    if (!task || !bar) return;
    // Goes through the whole bar so that at most one item stands raised. With three items and kind
    // 1, items 0 and 2 go down, item 1 rises and takes countStr[1]. A kind outside the bar lowers
    // them all.
    for (int i = 0; i < static_cast<int>(bar->theaterFindItems.size()); ++i) {
        TheaterFindItem* item = bar->ItemAt(i);
        if (!item) continue;
        if (i != kind) {
            item->FindEffect2_Down();
            continue;
        }
        item->FindEffect2_Up();
        // Bar and texts can differ in length, so the index is checked against the texts as well.
        if (kind >= 0 && kind < static_cast<int>(task->countStr.size()))
            item->SetNumsText(task->countStr[static_cast<size_t>(kind)]);
    }
}

void TheaterLevelSceneManager_HRB::GridBarClickOverEffect(int kind) {
    TheaterFindItemBarManager* bar = TheaterFindItemBarMgr();
    if (TheaterFindItem* item = bar ? bar->ItemAt(kind) : nullptr) item->FindEffect1();
}

QV_COMPONENT(TheaterLevelSceneManager_HRB);
