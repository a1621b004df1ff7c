/*
 * Keeps the ring puzzle as two matching tables, poss by hole and beadHole by bead, and lets the
 * nodes follow them. A tap goes through MoveBead, which asks TargetHole, updates both tables and
 * starts the move; CheckResult runs when the move ends. A solution completes the task, shows the
 * win, closes the panel and then opens the compartment. The skip writes the solved tables directly
 * and joins the same ending.
 */
#include "cities/EMS/TC_Game1_FoJiaQiBao_EMS.h"

#include <utility>

#include "cities/EMS/AT_IssueTask_FJQB_EMS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelSteps.h"

void TC_Game1_FoJiaQiBao_EMS::Describe(engine::Fields<TC_Game1_FoJiaQiBao_EMS>& f) {
    using T = TC_Game1_FoJiaQiBao_EMS;
    f.Base<BaseGamePanel>();
    f.Field("holes", &T::holes);
    f.Field("beads", &T::beads);
    f.Field("taskComp", &T::taskComp);
    f.Field("skip_Button", &T::skip_Button);
}

engine::Node* TC_Game1_FoJiaQiBao_EMS::Bead(int k) const {
    if (k < 0 || k >= static_cast<int>(beads.size())) return nullptr;
    engine::Button* b = beads[static_cast<size_t>(k)].Get();
    return b ? b->GetNode() : nullptr;
}

engine::Node* TC_Game1_FoJiaQiBao_EMS::Hole(int h) const {
    if (h < 0 || h >= static_cast<int>(holes.size())) return nullptr;
    return holes[static_cast<size_t>(h)].Get();
}

AT_TaskBase* TC_Game1_FoJiaQiBao_EMS::PanelTask() const {
    return taskComp.Get();
}

void TC_Game1_FoJiaQiBao_EMS::OnStart() {
    BaseGamePanel::OnStart();
    // Limited to kRing because beadHole has just that many entries.
    for (int k = 0; k < static_cast<int>(beads.size()) && k < kRing; ++k)
        if (engine::Button* b = beads[static_cast<size_t>(k)].Get())
            b->Clicked().Add(engine::Guard(this, [this, k] { MoveBead(k); }));
}

void TC_Game1_FoJiaQiBao_EMS::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    OfferSkip(!isOne);
}

void TC_Game1_FoJiaQiBao_EMS::InitPanel() {
    ShowSkip();
    BaseGamePanel::InitPanel();
}

int TC_Game1_FoJiaQiBao_EMS::TargetHole(int bead) const {
    if (bead < 0 || bead >= kRing) return -1;
    // An empty centre takes any bead. Otherwise the single empty hole is on the ring, and the loop
    // below finds it.
    if (poss[kCentre] == 0) return kCentre;
    int target = -1;
    for (int h = 0; h < kRing && target < 0; ++h)
        if (poss[static_cast<size_t>(h)] == 0) target = h;
    if (target < 0) return -1;
    const int from = beadHole[static_cast<size_t>(bead)];
    if (from == kCentre) return target;
    // Neighbours wrap round: with hole 0 empty, the beads in holes 1 and 3 may move, since (3 + 1)
    // % 4 is 0, but the one in hole 2 may not.
    if (target == (from + 1) % kRing || target == (from + kRing - 1) % kRing) return target;
    return -1;
}

void TC_Game1_FoJiaQiBao_EMS::MoveBead(int idx) {
    if (!isCanOperate || isOne) return;
    const int target = TargetHole(idx);
    if (target < 0) return;
    const int from = beadHole[static_cast<size_t>(idx)];
    // The tables change before the animation. From {3, 4, 2, 1, 0}, tapping bead 0 gives {0, 4, 2,
    // 1, 3} and beadHole[0] = 4.
    poss[static_cast<size_t>(target)] = poss[static_cast<size_t>(from)];
    poss[static_cast<size_t>(from)] = 0;
    beadHole[static_cast<size_t>(idx)] = target;
    engine::Node* hole = Hole(target);
    // A hole's local position is used as the bead's own, so holes and beads need parents with
    // matching coordinates.
    MoveAction(Bead(idx), hole ? hole->LocalPosition() : engine::Vec3{});
}

void TC_Game1_FoJiaQiBao_EMS::MoveAction(engine::Node* bead, engine::Vec3 localPos) {
    if (!bead) {
        // Without a node there is no move to wait for, so the layout is checked at once.
        CheckResult();
        return;
    }
    // Blocks further taps until the move completes, so the tables never run more than one move
    // ahead of the picture.
    isCanOperate = false;
    engine::tween::LocalMoveTo(bead, localPos, kMoveSeconds).OnComplete(engine::Guard(this, [this] {
        isCanOperate = true;
        CheckResult();
    }));
}

void TC_Game1_FoJiaQiBao_EMS::CheckResult() {
    // The centre needs no test: four beads in the ring holes leave it empty.
    for (int h = 0; h < kRing; ++h)
        if (poss[static_cast<size_t>(h)] != h + 1) return;
    if (isOne) return;
    // Set before the task is completed, so the ending cannot be entered again and MoveBead refuses
    // later taps.
    isOne = true;
    if (AT_IssueTask_FJQB_EMS* t = taskComp.Get()) t->CompleteTask();
    HideSkip();
    Solved();
}

void TC_Game1_FoJiaQiBao_EMS::Solved() {
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            // The compartment is in the scene, so the panel closes first and the
                            // opening follows half a second later.
                            CloseWindow();
                            PXUtils::TimeTween(kOpenDelay, {},
                                               engine::Guard(this, [this] { OpenCompartment(); }))
                                .SetTarget(this);
                        }));
}

void TC_Game1_FoJiaQiBao_EMS::OpenCompartment() {
    AT_IssueTask_FJQB_EMS* t = taskComp.Get();
    if (!t) return;
    t->OpenDarkLattice();
    if (AT_CollectElement* souvenir = t->finishElement.Get()) souvenir->Show();
}

void TC_Game1_FoJiaQiBao_EMS::SkipGame() {
    AutoFindHole();
    // Set by hand because the skip bypasses CheckResult.
    isOne = true;
    if (AT_IssueTask_FJQB_EMS* t = taskComp.Get()) t->CompleteTask();
    HideSkip();
    Solved();
}

void TC_Game1_FoJiaQiBao_EMS::AutoFindHole() {
    for (int k = 0; k < kRing; ++k) {
        // Bead 0 carries number 3 and goes to hole 2; beads 1, 2 and 3 go to holes 3, 1 and 0. The
        // ring then reads 1, 2, 3, 4.
        const int number = kStartPoss[static_cast<size_t>(k)];
        const int home = number - 1;
        beadHole[static_cast<size_t>(k)] = home;
        poss[static_cast<size_t>(home)] = number;
        if (engine::Node* bead = Bead(k)) {
            // A bead still moving would otherwise be carried off its home again.
            engine::tween::KillTweens(bead);
            if (engine::Node* hole = Hole(home)) bead->SetLocalPosition(hole->LocalPosition());
        }
    }
    poss[kCentre] = 0;
    // The move that would have set this may just have been killed.
    isCanOperate = true;
}

QV_COMPONENT(TC_Game1_FoJiaQiBao_EMS);
