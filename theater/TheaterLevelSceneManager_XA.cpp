/*
 * Fills the bar from the task's usedSpis, where the base level takes elementSprites, and lets
 * InitSwordSpis change the pictures afterwards without setting the bar up again.
 */
#include "theater/TheaterLevelSceneManager_XA.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/PXUtils.h"
#include "theater/TheaterATTask_XA.h"
#include "theater/TheaterFindItemBarManager.h"

void TheaterLevelSceneManager_XA::Describe(engine::Fields<TheaterLevelSceneManager_XA>& f) {
    f.Base<TheaterLevelSceneManager>();
}

void TheaterLevelSceneManager_XA::InitFindItems() {
    auto* task = dynamic_cast<TheaterATTask_XA*>(_theaterAtTask.Get());
    TheaterFindItemBarManager* bar = TheaterFindItemBarMgr();
    if (!task || !bar) return;
    if (task->useGrids == 0) {
        PXUtils::Hide(bar->GetNode());
        return;
    }
    bar->Init(task->useGrids, task->usedSpis, {}, {});
}

void TheaterLevelSceneManager_XA::InitSwordSpis(const std::vector<engine::SpritePtr>& sprites) {
    TheaterFindItemBarManager* bar = TheaterFindItemBarMgr();
    if (!bar) return;
    // Sprites are matched to items by position. A sprite without an item is passed over, and items
    // beyond the end of the list keep the picture they have.
    for (size_t i = 0; i < sprites.size(); ++i)
        if (TheaterFindItem* item = bar->ItemAt(static_cast<int>(i)))
            item->SetElementSprite(sprites[i]);
}

QV_COMPONENT(TheaterLevelSceneManager_XA);
