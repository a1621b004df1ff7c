#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"
#include "level/tasks/AT_IssueTask.h"

// The catch among shuffled items: item 0 is the one to catch, the others
// are decoys. 3 s after the grant the items swap places at random and show
// for a turn: 3 s for the first turn of an attempt, 1 s for each later one.
// Tapping item 0 in time is a catch and the next turn comes 1 s later; five
// catches complete the task. A decoy or a turn without a tap loses the
// attempt (the failure pop-up, then retry by an ad or give up). A turn takes
// one tap: a second tap in the same turn is not another catch.
class AT_IssueTask_DHG_TT : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_DHG_TT>& f);

    static constexpr int kCatches = 5;
    static constexpr float kStartDelay = 3;  // from the grant and from a retry
    static constexpr float kFirstTurn = 3;
    static constexpr float kLaterTurn = 1;
    static constexpr float kNextTurnDelay = 1;
    static constexpr float kShownScale = 0.3f;
    static constexpr float kScaleSeconds = 0.5f;
    static constexpr int kAgainText = 1204;
    static constexpr int kTooLateText = 1205;
    static constexpr int kWrongText = 1206;

    void InitATItem() override;
    void ClickAchieveItem(int clickItemIndex) override;

    void StartGame();
    void HideView();
    // Fisher-Yates from the back with a fresh generator.
    static void RandomArrayOrder(std::vector<engine::Vec3>& list);

    std::vector<engine::Vec3> poss;  // the items' places
    engine::Tween tween;             // the running turn's time limit
    bool isFirst = true;
    int clickNum = 0;
    bool isOver = false;
    // The running turn had its tap; also set between turns, when a tap
    // is no catch.
    bool isClick = true;

private:
    void OnTurnEnd();
    void Lose(int reasonText);
    void StartGameAfter(float seconds);
};
