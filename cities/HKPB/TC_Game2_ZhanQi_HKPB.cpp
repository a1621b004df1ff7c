/*
 * Plays a duel of three battles between drawn troops and settles it by counting victories and
 * defeats. InitPanel draws the troops and wires the taps, then InitData sets up a round. Each
 * battle runs from SelectedARanksOfIdx to ClickBattleField_A to CheckResult, which either sends
 * the next opponent after a pause or ends the duel. A troop's kind is its index in ranks_A or
 * ranks_B, and the same number is what Battle compares. selectedAIdx and isCanClickRole keep the
 * taps in that order.
 */
#include "cities/HKPB/TC_Game2_ZhanQi_HKPB.h"

#include <algorithm>
#include <string>

#include "cities/HKPB/AT_Issue_ZQ_HKPB.h"
#include "cities/HKPB/HKPBSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"

void TC_Game2_ZhanQi_HKPB::Describe(engine::Fields<TC_Game2_ZhanQi_HKPB>& f) {
    using T = TC_Game2_ZhanQi_HKPB;
    f.Base<BaseGamePanel>();
    f.Field("ranks_A", &T::ranks_A);
    f.Field("ranks_B", &T::ranks_B);
    f.Field("A_button", &T::A_button);
    f.Field("taskComp", &T::taskComp);
    f.Field("victory_text", &T::victory_text);
    f.Field("defeat_text", &T::defeat_text);
    f.Field("skip_btn", &T::skip_btn);
    f.Field("result_img", &T::result_img);
    f.Field("result_sps", &T::result_sps);
}

using engine::Node;

namespace {

using Outcome = TC_Game2_ZhanQi_HKPB::Outcome;
constexpr Outcome W = Outcome::Victory, L = Outcome::Defeat, D = Outcome::Draw;
// Row: the player's kind; column: the opponent's. Each kind beats two,
// loses to two and draws with itself.
constexpr Outcome kTable[5][5] = {
    {D, W, W, L, L}, {L, D, W, L, W}, {L, L, D, W, W}, {W, W, L, D, L}, {W, L, L, W, D},
};

void SetScale(Node* n, float s) {
    if (n) n->SetLocalScale({s, s, s});
}

}  // namespace

TC_Game2_ZhanQi_HKPB::Outcome TC_Game2_ZhanQi_HKPB::Battle(int playerKind, int opponentKind) {
    // The table covers kinds 0 to 4 only; anything else is a draw and so moves neither counter.
    // Inside it, Battle(0, 1) is a Victory and Battle(1, 0) the matching Defeat.
    if (playerKind < 0 || playerKind > 4 || opponentKind < 0 || opponentKind > 4) return D;
    return kTable[playerKind][opponentKind];
}

std::vector<int> TC_Game2_ZhanQi_HKPB::RandomGetThree(int count,
                                                      const std::function<int(int)>& draw) {
    std::vector<int> out;
    // Three different indices cannot be found below a count under 3, and the loop further down
    // would never end. The indices there are get returned instead: a count of 2 gives {0, 1}, a
    // count of 0 an empty list.
    if (count < 3) {
        engine::Log::Error("战棋兵种不足三个:" + std::to_string(count));
        for (int i = 0; i < count; ++i) out.push_back(i);
        return out;
    }
    // Repeats are thrown away and drawn again: draws of 4, 4, 1, 3 give {4, 1, 3}. `draw` has to
    // be able to yield three different values, or this does not end.
    while (out.size() < 3) {
        const int i = draw(count);
        if (std::find(out.begin(), out.end(), i) == out.end()) out.push_back(i);
    }
    return out;
}

AT_TaskBase* TC_Game2_ZhanQi_HKPB::PanelTask() const {
    return taskComp.Get();
}

Node* TC_Game2_ZhanQi_HKPB::TroopA(int kind) const {
    return nodesteps::NodeOf(nodesteps::At(ranks_A, kind));
}

Node* TC_Game2_ZhanQi_HKPB::TroopB(int kind) const {
    return nodesteps::At(ranks_B, kind);
}

void TC_Game2_ZhanQi_HKPB::InitPanel() {
    ShowSkip();
    auto draw = [](int n) { return engine::Random::Int(0, n); };
    // Drawn here and not in InitData, because a retry runs InitData again and must keep the same
    // troops.
    A_randIdxs = RandomGetThree(static_cast<int>(ranks_A.size()), draw);
    B_randIdxs = RandomGetThree(static_cast<int>(ranks_B.size()), draw);
    // Only the drawn troops get a listener. Each captures its kind by value, not its place in the
    // row.
    for (int kind : A_randIdxs)
        if (engine::Button* b = nodesteps::At(ranks_A, kind))
            b->ReplaceClickListeners(
                engine::Guard(this, [this, kind] { SelectedARanksOfIdx(kind); }));
    if (engine::Button* field = A_button.Get())
        field->ReplaceClickListeners(engine::Guard(this, [this] { ClickBattleField_A(); }));
    InitData();
}

void TC_Game2_ZhanQi_HKPB::ShowCounters() {
    if (engine::Text* t = victory_text.Get()) t->SetText(std::to_string(victory_times));
    if (engine::Text* t = defeat_text.Get()) t->SetText(std::to_string(defeat_times));
}

// Starts a round, both at the opening and on a retry. The troops hidden by earlier battles are
// shown again and put back in their places, and the opponent's first troop goes out before the
// player can choose.
void TC_Game2_ZhanQi_HKPB::InitData() {
    victory_times = defeat_times = 0;
    departure_idx = 0;
    isCanClickRole = true;
    selectedAIdx = -1;
    ShowCounters();
    // Bounded by both lists, so a side with fewer than three drawn troops just leaves places
    // empty.
    for (size_t k = 0; k < A_randIdxs.size() && k < A_poss.size(); ++k)
        if (Node* n = TroopA(A_randIdxs[k])) {
            n->SetActive(true);
            n->SetLocalPosition(A_poss[k]);
        }
    for (size_t k = 0; k < B_randIdxs.size() && k < B_poss.size(); ++k)
        if (Node* n = TroopB(B_randIdxs[k])) {
            n->SetActive(true);
            n->SetLocalPosition(B_poss[k]);
        }
    AutoBattleField_B();
}

void TC_Game2_ZhanQi_HKPB::AutoBattleField_B() {
    if (departure_idx < 0 || departure_idx >= static_cast<int>(B_randIdxs.size())) return;
    att_type_b = B_randIdxs[static_cast<size_t>(departure_idx)];
    if (Node* n = TroopB(att_type_b)) n->SetLocalPosition(kField);
}

void TC_Game2_ZhanQi_HKPB::SelectedARanksOfIdx(int a_idx) {
    if (!isCanClickRole || TaskOver()) return;
    // The old selection shrinks before the new one grows. In the other order, tapping the selected
    // troop again would leave it at the unselected size.
    if (selectedAIdx >= 0) SetScale(TroopA(selectedAIdx), kUnselected);
    SetScale(TroopA(a_idx), kSelected);
    selectedAIdx = a_idx;
}

void TC_Game2_ZhanQi_HKPB::ClickBattleField_A() {
    // CheckResult puts selectedAIdx back to -1, so a second tap on the field does nothing until
    // another troop is selected.
    if (selectedAIdx < 0 || TaskOver()) return;
    // Locks the selection until the next opponent is out; otherwise a troop picked during the
    // pause could fight att_type_b, which still names the beaten or hidden one.
    isCanClickRole = false;
    Node* troop = TroopA(selectedAIdx);
    SetScale(troop, kUnselected);
    if (troop)
        if (engine::Button* field = A_button.Get())
            troop->SetLocalPosition(field->GetNode()->LocalPosition());
    const Outcome result = Battle(selectedAIdx, att_type_b);
    if (result == Outcome::Victory) ++victory_times;
    if (result == Outcome::Defeat) ++defeat_times;
    if (engine::Image* img = result_img.Get()) {
        // The enum's value is the picture's index: Defeat is 1 and shows result_sps[1]. A missing
        // picture leaves the image's sprite as it was.
        const size_t sprite = static_cast<size_t>(result);
        if (sprite < result_sps.size()) img->SetSprite(result_sps[sprite]);
        engine::Handle<engine::Image> h(img);
        img->GetNode()->SetActive(true);
        PXUtils::TimeTween(kResultSeconds, {}, [h] {
            if (engine::Image* i = h.Get()) i->GetNode()->SetActive(false);
        }).SetTarget(img);
    }
    // Runs at once, while the result picture is still up; the picture hides itself after
    // kResultSeconds.
    CheckResult();
}

void TC_Game2_ZhanQi_HKPB::CheckResult() {
    nodesteps::SetShown(TroopB(att_type_b), false);
    nodesteps::SetShown(TroopA(selectedAIdx), false);
    // Cleared only after the player's troop is hidden, since the line above still needs the index.
    selectedAIdx = -1;
    ShowCounters();
    ++departure_idx;
    // After the first and second battle departure_idx is 1 and 2, and another troop follows; at 3
    // the duel is settled below.
    if (departure_idx < kBattles) {
        PXUtils::TimeTween(kNextSeconds, {},
                           engine::Guard(this,
                                         [this] {
                                             // A duel whose task has ended sends no one more.
                                             if (TaskOver() || won_) return;
                                             // The next opponent is stored in att_type_b before
                                             // the selection unlocks, so a pick always meets the
                                             // new troop.
                                             AutoBattleField_B();
                                             isCanClickRole = true;
                                         }))
            .SetTarget(this);
        return;
    }
    // The comparison is strict, so a tie loses: three draws (0 to 0) or one victory, one defeat
    // and one draw (1 to 1) are a loss, while one victory and two draws win.
    if (victory_times > defeat_times) {
        HideSkip();
        Win(false);
        return;
    }
    hkpbsteps::Lose(kReasonText, kAgainText,
                    engine::Guard(this,
                                  [this] {
                                      if (!TaskOver()) InitData();
                                  }),
                    engine::Guard(this, [this] {
                        if (AT_Issue_ZQ_HKPB* t = taskComp.Get()) t->TaskManualFail();
                        CloseWindow();
                    }));
}

void TC_Game2_ZhanQi_HKPB::SeeAdCallBack(bool ok) {
    if (!ok) return;
    isCanClickRole = false;
    HideSkip();
    Win(true);
}

// closeFirst sets the order in the pop-up's callback: the skip closes the panel and then completes
// the task, a duel won in play completes first and closes after. won_ is set before the pop-up,
// which turns off CanSkip and stops a pending next troop.
void TC_Game2_ZhanQi_HKPB::Win(bool closeFirst) {
    won_ = true;
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this, closeFirst] {
                            if (closeFirst) CloseWindow();
                            if (AT_Issue_ZQ_HKPB* t = taskComp.Get()) t->CompleteTask({0, 0, 0});
                            if (!closeFirst) CloseWindow();
                        }));
}

QV_COMPONENT(TC_Game2_ZhanQi_HKPB);
