/*
 * Counts targets down per kind instead of up in total. InitTask makes elementCounts match the
 * targets, a first find lowers the count of its kind, and the task is complete when the two counts
 * add up to 0. The belts and the uv sprites wait for gameStartAciton, which is bound to StartMove.
 */
#include "theater/TheaterATTask_HRB.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/pools/PXUvPlay_Sprite.h"
#include "theater/TheaterLevelSceneManager.h"
#include "theater/TheaterLevelSceneManager_HRB.h"

void TheaterATTask_HRB::Describe(engine::Fields<TheaterATTask_HRB>& f) {
    using F = TheaterATTask_HRB;
    f.Base<TheaterATTask>();
    f.Field("beerShelfMgrs", &F::beerShelfMgrs);
    f.Field("pxUvPlayTrans", &F::pxUvPlayTrans);
}

void TheaterATTask_HRB::InitTask() {
    TheaterATTask::InitTask();
    // The task ends when both counts reach 0: they must be the targets' own.
    std::vector<int> counted(2, 0);
    // With 12 targets, 0 to 9 give ten of kind 0 and 10 to 11 two of kind 1, so counted is {10,
    // 2}. Replacing a list that differs also ensures two entries for the indexing in
    // ClickTaskItem.
    for (int i = 0; i < static_cast<int>(taskElements.size()); ++i)
        ++counted[static_cast<size_t>(KindOf(i))];
    if (elementCounts != counted) {
        engine::Log::Error("小剧场HRB: elementCounts与目标数量不符，按目标计数");
        elementCounts = counted;
    }
    WriteCounts();
    TheaterLevelSceneManager* level = TheaterLevelSceneManager::Instance();
    if (level)
        level->gameStartAciton.Add(engine::Action::Bind(this, &TheaterATTask_HRB::StartMove));
}

void TheaterATTask_HRB::WriteCounts() {
    for (size_t k = 0; k < countStr.size(); ++k)
        countStr[k] = "x" + std::to_string(k < elementCounts.size() ? elementCounts[k] : 0);
}

void TheaterATTask_HRB::StartMove() {
    for (auto& belt : beerShelfMgrs)
        if (belt) belt->isStart = true;
    for (auto& t : pxUvPlayTrans)
        if (t)
            for (PXUvPlay_Sprite* uv : t->GetComponentsInChildren<PXUvPlay_Sprite>(true))
                uv->PlayUv({});
}

void TheaterATTask_HRB::ClickTaskItem(int index) {
    if (!AcceptTap()) return;
    TheaterElement* e = ElementAt(index);
    if (!e) return;
    if (!e->isFound) {
        const int k = KindOf(index);
        --elementCounts[static_cast<size_t>(k)];
        _index = k;
        WriteCounts();
        auto* level =
            dynamic_cast<TheaterLevelSceneManager_HRB*>(TheaterLevelSceneManager::Instance());
        if (level) {
            // The bar has one item per kind, so the effects get k and not the target's index.
            level->GridBarClickEffect(k);
            if (elementCounts[static_cast<size_t>(k)] == 0) level->GridBarClickOverEffect(k);
        }
    }
    e->ClickItemEffect();
    if (JudgeTaskIsComplete()) CompleteTask();
}

bool TheaterATTask_HRB::JudgeTaskIsComplete() {
    // nowCount is not used here, since this ClickTaskItem does not call AddTaskInfo; the size test
    // guards the two reads.
    return elementCounts.size() >= 2 && elementCounts[0] + elementCounts[1] == 0;
}

void TheaterATTask_HRB::TaskEnd() {
    TheaterATTask::TaskEnd();
    // Undoes the Add in InitTask, so both must bind the same object and method.
    if (TheaterLevelSceneManager* level = TheaterLevelSceneManager::Instance())
        level->gameStartAciton.Remove(engine::Action::Bind(this, &TheaterATTask_HRB::StartMove));
}

QV_COMPONENT(TheaterATTask_HRB);
