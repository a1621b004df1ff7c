/*
 * Plays a quiz of two rounds in which the player marks an answer and then confirms it. A press
 * only records the pick for the current round and moves its marker; the confirm compares that pick
 * with the expected index and either ends the game through the base class or swaps in the next
 * round. Restart brings back the first round and reopens a decided game, so it runs both at set-up
 * and on a reset.
 */
#include "cities/Macao/At_13_game1Controller_Macao.h"

#include "engine/content/ComponentTypes.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiTweens.h"
#include "level/NodeSteps.h"

namespace tw = engine::tween;

void At_13_game1Controller_Macao::Describe(engine::Fields<At_13_game1Controller_Macao>& f) {
    using T = At_13_game1Controller_Macao;
    f.Base<At_13_gameBase_Macao>();
    f.Field("_roundControllers", &T::_roundControllers);
    f.Field("_roundItems", &T::_roundItems);
    f.Field("_roundSelects", &T::_roundSelects);
    f.Field("_currectResults", &T::_currectResults);
    f.Method("OnConfrim", &T::OnConfrim);
}

// Rounds fade instead of vanishing, so raycasts are switched at once: a round that is still fading
// out takes no presses. The old fade is killed first, so that a hide followed directly by a show
// ends visible.
void At_13_game1Controller_Macao::ShowRound(int round, bool shown) {
    engine::UiGroup* g = nodesteps::At(_roundControllers, round);
    if (!g) return;
    g->SetBlocksRaycasts(shown);
    tw::KillTweens(g);
    tw::FadeGroup(g, shown ? 1.0f : 0.0f, 0.3f);
}

void At_13_game1Controller_Macao::Restart() {
    decided_ = false;
    _curRoundIndex = 0;
    _curIndex.assign(_roundItems.size(), -1);
    for (size_t r = 0; r < _roundItems.size(); ++r) {
        if (r < _roundSelects.size()) nodesteps::SetShown(_roundSelects[r], false);
        ShowRound(static_cast<int>(r), false);
    }
    ShowRound(0, true);
}

void At_13_game1Controller_Macao::Initiazlize(At_13_GameTC_Macao* panel) {
    At_13_gameBase_Macao::Initiazlize(panel);
    for (size_t r = 0; r < _roundItems.size(); ++r)
        nodesteps::BindPresses(_roundItems[r], this,
                               [this, r](int i) { OnClcik(static_cast<int>(r), i); });
    Restart();
}

void At_13_game1Controller_Macao::ResetGame() {
    Restart();
}

void At_13_game1Controller_Macao::OnClcik(int round, int itemID) {
    // Only the current round of an undecided game takes picks; until the confirm, a later press
    // replaces an earlier one.
    if (round != _curRoundIndex || decided_) return;
    _curIndex[static_cast<size_t>(round)] = itemID;
    if (static_cast<size_t>(round) < _roundSelects.size()) {
        nodesteps::SetShown(_roundSelects[static_cast<size_t>(round)], false);
        nodesteps::SetShown(_roundSelects[static_cast<size_t>(round)], itemID, true);
    }
}

void At_13_game1Controller_Macao::OnConfrim() {
    // Presses after the second right answer, while its pop-up is up, count
    // for nothing.
    if (decided_ || static_cast<size_t>(_curRoundIndex) >= _curIndex.size()) return;
    const int picked = _curIndex[static_cast<size_t>(_curRoundIndex)];
    // No pick is -1 and a missing answer entry reads as -2, so the two cannot match and such a
    // confirm loses.
    const int right = static_cast<size_t>(_curRoundIndex) < _currectResults.size()
                          ? _currectResults[static_cast<size_t>(_curRoundIndex)]
                          : -2;
    if (picked != right) {
        decided_ = true;
        GameFailure();
        return;
    }
    ++_curRoundIndex;
    if (_curRoundIndex >= kRoundsToWin) {
        decided_ = true;
        GameSuccess();
        return;
    }
    for (size_t r = 0; r < _roundItems.size(); ++r) ShowRound(static_cast<int>(r), false);
    ShowRound(_curRoundIndex, true);
}

QV_COMPONENT(At_13_game1Controller_Macao);
