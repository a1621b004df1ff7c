#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "theater/TheaterATTask.h"

// The Hangzhou theater: `useGrids` of its papers, drawn afresh every visit,
// are the targets.
class TheaterATTask_HZ : public TheaterATTask {
public:
    static void Describe(engine::Fields<TheaterATTask_HZ>& f);

    void InitTask() override;
    void RandomIndex();

    std::vector<engine::Handle<TheaterElement>> _items_Papers;
    std::vector<int> _randomPaperIndex;
    std::vector<int> _cachePaperIDs;
};
