/*
 * Shows one direction sign a round within the base's round frame. nowChoose holds the sign on
 * show, or -1 for none, as before the first draw and after a retry.
 */
#include "cities/JL/Game6_XJR_JL.h"

#include "cities/JL/AT_IssueTask_XJR_JL.h"
#include "engine/content/ComponentTypes.h"
#include "engine/random/RandomGenerator.h"
#include "engine/ui/Image.h"
#include "level/NodeSteps.h"

void Game6_XJR_JL::Describe(engine::Fields<Game6_XJR_JL>& f) {
    using T = Game6_XJR_JL;
    f.Base<JLRoundPanel>();
    f.Field("directions", &T::directions);
    f.Field("directionBtns", &T::directionBtns);
    f.Field("aT_IssueTask_XJR_JL", &T::aT_IssueTask_XJR_JL);
}

AT_TaskBase* Game6_XJR_JL::PanelTask() const {
    return aT_IssueTask_XJR_JL.Get();
}

const JLRoundPanel::Rules& Game6_XJR_JL::RoundRules() const {
    static constexpr Rules kRules{8, 2.0f, 0.5f, 2711, 2719, 2718};
    return kRules;
}

bool* Game6_XJR_JL::ArmedFlag() const {
    AT_IssueTask_XJR_JL* task = aT_IssueTask_XJR_JL.Get();
    return task ? &task->isTriggerTask : nullptr;
}

void Game6_XJR_JL::ShowSign(int index, bool shown) {
    nodesteps::SetShown(directions, index, shown);
}

void Game6_XJR_JL::DrawRound() {
    const int drawn = engine::Random::Int(0, kDirections);
    // The old sign must go before nowChoose is overwritten, as its index is lost then. With sign 1
    // on show, a drawn 1 becomes 2.
    ShowSign(nowChoose, false);
    nowChoose = Redraw(drawn, nowChoose);
    ShowSign(nowChoose, true);
}

void Game6_XJR_JL::OnRetry() {
    ShowSign(nowChoose, false);
    nowChoose = -1;
}

void Game6_XJR_JL::OnEnded(bool /*won*/, bool /*byTimeOut*/) {
    // Disarming on every ending means a later opening neither offers the skip nor starts a
    // count-down.
    SetArmed(false);
    if (AT_IssueTask_XJR_JL* task = aT_IssueTask_XJR_JL.Get()) task->ClosePaopao();
}

QV_COMPONENT(Game6_XJR_JL);
