#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "theater/BeerShelfMgr_TS2_HRB.h"
#include "theater/TheaterATTask.h"

// The Harbin theater: targets ride two conveyor belts. Targets 0 to 9 are
// of kind 0, the rest of kind 1; the bar has one item per kind, counting
// down what is left of it.
class TheaterATTask_HRB : public TheaterATTask {
public:
    static void Describe(engine::Fields<TheaterATTask_HRB>& f);

    static constexpr int kLastOfKind0 = 9;
    static int KindOf(int index) { return index <= kLastOfKind0 ? 0 : 1; }

    void InitTask() override;
    void ClickTaskItem(int index) override;
    bool JudgeTaskIsComplete() override;
    void TaskEnd() override;
    void StartMove();

    std::array<std::string, 2> countStr;
    int _index = 0;
    std::vector<engine::Handle<BeerShelfMgr_TS2_HRB>> beerShelfMgrs;
    std::vector<engine::Handle<engine::Node>> pxUvPlayTrans;

private:
    void WriteCounts();
};
