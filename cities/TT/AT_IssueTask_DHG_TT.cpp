/*
 * Runs a timed catching game as a loop of delayed turns. StartGame shuffles the places, shows the
 * items and starts the turn's timer; the turn then ends either in ClickAchieveItem or in
 * OnTurnEnd, which leads to another StartGame, to Lose or to completion. Two flags steer it:
 * isClick closes the current turn to taps, isOver closes the whole attempt.
 */
#include "cities/TT/AT_IssueTask_DHG_TT.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/PXUtils.h"
#include "level/RandomArrayOrder.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_IssueTask_DHG_TT::Describe(engine::Fields<AT_IssueTask_DHG_TT>& f) {
    f.Base<AT_IssueTask>();
}

namespace {

// A tap early in the show hides the items: the show's scaling must not fight it.
void ScaleItem(AT_TaskItem* item, float to) {
    engine::tween::KillTweens(item->GetNode());
    engine::tween::ScaleTo(item->GetNode(), to, AT_IssueTask_DHG_TT::kScaleSeconds);
}

}  // namespace

// The member hides the free function of the same name, so the body needs the leading :: to reach
// it; without that it would call itself.
void AT_IssueTask_DHG_TT::RandomArrayOrder(std::vector<engine::Vec3>& list) {
    ::RandomArrayOrder(list);
}

void AT_IssueTask_DHG_TT::InitATItem() {
    AT_IssueTask::InitATItem();
    // Places are gathered afresh from the items that exist, so poss holds one place per live item.
    // StartGame skips the same empty slots when it deals them out.
    poss.clear();
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i)) poss.push_back(item->GetNode()->LocalPosition());
    isClick = true;
    StartGameAfter(kStartDelay);
}

void AT_IssueTask_DHG_TT::StartGameAfter(float seconds) {
    PXUtils::TimeTween(seconds, {}, engine::Guard(this, [this] { StartGame(); })).SetTarget(this);
}

void AT_IssueTask_DHG_TT::StartGame() {
    // A slot that ran out or ended meanwhile plays no further turn.
    if (isOver || IsTaskOver()) return;
    // The shuffle works on poss in place: the set of places stays the same and only their order
    // changes from turn to turn.
    RandomArrayOrder(poss);
    int placed = 0;
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = ItemAt(i);
        if (!item || placed >= static_cast<int>(poss.size())) continue;
        item->GetNode()->SetLocalPosition(poss[static_cast<size_t>(placed++)]);
        ScaleItem(item, kShownScale);
    }
    // Taps count from here on, once the items have their new places and while they are still
    // growing.
    isClick = false;
    tween = PXUtils::TimeTween(isFirst ? kFirstTurn : kLaterTurn, {},
                               engine::Guard(this, [this] { OnTurnEnd(); }));
    tween.SetTarget(this);
    isFirst = false;
}

void AT_IssueTask_DHG_TT::OnTurnEnd() {
    // With isClick still false nobody tapped during the turn, so the attempt is lost as too late.
    if (!isClick && !IsTaskOver()) {
        isClick = true;
        Lose(kTooLateText);
    }
    HideView();
}

void AT_IssueTask_DHG_TT::HideView() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i)) ScaleItem(item, 0);
}

void AT_IssueTask_DHG_TT::ClickAchieveItem(int i) {
    if (isOver || isClick || IsTaskOver()) return;
    isClick = true;
    // The old limit must not outlive its turn. After a tap at 1.5 s of a 3 s turn the next one
    // starts at 2.5 s; the old timer would fire at 3 s, find isClick false and lose the attempt.
    tween.Kill();
    HideView();
    if (i != 0) {
        Lose(kWrongText);
        return;
    }
    // The fourth catch gives 4 < 5 and another turn; the fifth gives 5 < 5, which is false, and
    // falls through to completion.
    clickNum += 1;
    if (clickNum < kCatches) {
        StartGameAfter(kNextTurnDelay);
        return;
    }
    CompleteTask({0, 0, 0});
    isOver = true;
}

void AT_IssueTask_DHG_TT::Lose(int reasonText) {
    isOver = true;
    ShowPanelLoseFlow(reasonText, kAgainText, achievementID,
                      engine::Guard(this,
                                    [this] {
                                        // A retry starts from nothing: earlier catches are dropped
                                        // and the long first turn comes back.
                                        clickNum = 0;
                                        isOver = false;
                                        isClick = true;  // no turn until the new attempt's first
                                        isFirst = true;
                                        StartGameAfter(kStartDelay);
                                    }),
                      engine::Guard(this, [this] { TaskManualFail(); }));
}

QV_COMPONENT(AT_IssueTask_DHG_TT);
