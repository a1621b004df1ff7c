#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"

// The sand slope: each tapped slider slides down and reports its arrival.
// The first arrival opens a one-second window; exactly four arrivals within
// it win, anything else loses and offers a fresh attempt.
class AT_IssueTask_MGW_NMG : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_MGW_NMG>& f);

    static constexpr int kWinCount = 4;
    static constexpr float kWindowSeconds = 1.0f;
    static constexpr int kAgainText = 418;
    static constexpr int kFailText = 419;

    void InitATItem() override;
    void ClickAchieveItem(int clickItemIndex) override;
    // A slider has arrived (its slide's event, through its item).
    void CheckResult();

    engine::Handle<engine::Node> endLine;
    std::vector<engine::Vec3> poss;  // each slider's start, recorded at the trigger
    int endTotalNum = 0;
    bool isChecking = false;
    bool isGameOver = false;

private:
    // A fresh attempt: sliders back at their starts and tappable.
    void InitData();
    void Judge();
};
