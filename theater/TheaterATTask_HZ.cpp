/*
 * Draws the targets from the papers before the shared set-up runs. RandomIndex must come before
 * the base InitTask, which takes setCount and hooks the taps from taskElements.
 */
#include "theater/TheaterATTask_HZ.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"

void TheaterATTask_HZ::Describe(engine::Fields<TheaterATTask_HZ>& f) {
    f.Base<TheaterATTask>();
    f.Field("_items_Papers", &TheaterATTask_HZ::_items_Papers);
}

void TheaterATTask_HZ::InitTask() {
    RandomIndex();
    TheaterATTask::InitTask();
}

void TheaterATTask_HZ::RandomIndex() {
    const int papers = static_cast<int>(_items_Papers.size());
    // More targets than papers would empty the pool before the loop ends, leaving nothing to draw
    // from.
    if (useGrids > papers) {
        engine::Log::Error("小剧场HZ: 目标数" + std::to_string(useGrids) + "多于纸张数" +
                           std::to_string(papers));
        useGrids = papers;
    }
    _cachePaperIDs.clear();
    for (int i = 0; i < papers; ++i) _cachePaperIDs.push_back(i);
    taskElements.clear();
    elementSprites.assign(static_cast<size_t>(useGrids), nullptr);
    for (int i = 0; i < useGrids; ++i) {
        const int r = engine::Random::Int(0, static_cast<int>(_cachePaperIDs.size()));
        TheaterElement* paper =
            _items_Papers[static_cast<size_t>(_cachePaperIDs[static_cast<size_t>(r)])].Get();
        taskElements.emplace_back(paper);
        elementSprites[static_cast<size_t>(i)] = paper ? paper->ElementSprite() : nullptr;
        // Removing the drawn entry prevents repeats: from {0, 1, 2, 3}, r = 1 takes paper 1 and
        // leaves {0, 2, 3}, where r = 1 takes paper 2.
        _cachePaperIDs.erase(_cachePaperIDs.begin() + r);
    }
}

QV_COMPONENT(TheaterATTask_HZ);
