/*
 * Plays a puzzle of stones on a ring of places with one spare spot in the centre, solved when
 * stone k lies on place k. stroageOfIdxs maps each place to its stone and centerIdx names the
 * stone in the centre; both change before the stone's tween starts. isCanOperate drops taps while
 * a stone moves, and the end of a move leads to CheckResult. Solving by hand and skipping both end
 * in Solved.
 */
#include "cities/TT/AT_Game2_GHS_TT.h"

#include <string>
#include <utility>

#include "cities/TT/AT_BaseTask_GHS_TT.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "level/LevelSceneMananger.h"
#include "level/RandomArrayOrder.h"
#include "level/minigames/PanelSteps.h"

void AT_Game2_GHS_TT::Describe(engine::Fields<AT_Game2_GHS_TT>& f) {
    using T = AT_Game2_GHS_TT;
    f.Base<BaseGamePanel>();
    f.Field("stones", &T::stones);
    f.Field("skip_button", &T::skip_button);
    f.Field("taskComp", &T::taskComp);
    f.Field("taskItems", &T::taskItems);
}

AT_Game2_GHS_TT::AT_Game2_GHS_TT() {
    defaultSlot = kSlot;
}

using engine::Log;

engine::Node* AT_Game2_GHS_TT::Stone(int k) const {
    if (k < 0 || k >= static_cast<int>(stones.size())) return nullptr;
    engine::Button* b = stones[static_cast<size_t>(k)].Get();
    return b ? b->GetNode() : nullptr;
}

AT_TaskBase* AT_Game2_GHS_TT::PanelTask() const {
    return taskComp.Get();
}

int AT_Game2_GHS_TT::PlaceOf(int stone) const {
    for (int p = 0; p < static_cast<int>(stroageOfIdxs.size()); ++p)
        if (stroageOfIdxs[static_cast<size_t>(p)] == stone) return p;
    return -1;
}

int AT_Game2_GHS_TT::FreePlace() const {
    // An empty place holds -1, so looking up stone -1 finds the first gap; a result of -1 means
    // that no place is free.
    return PlaceOf(-1);
}

// ---- set-up ----------------------------------------------------------------------------

void AT_Game2_GHS_TT::OnStart() {
    BaseGamePanel::OnStart();
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return;
    // The slot's flag is the saved one only once the level's data is in.
    level->AddLevelCommomHandel(engine::Guard(this, [this] { SetUp(); }));
}

void AT_Game2_GHS_TT::SetUp() {
    for (auto& item : taskItems)
        if (AT_TaskItem* e = item.Get()) e->Init_Chat(false, "");
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    // Without a level the puzzle counts as completed, which shuts out moves and the skip offer.
    isCompleted = !level || level->BaseIDGetAchieveIsComplete(TaskSlot());
    if (isCompleted) return;
    if (static_cast<int>(stones.size()) != kStones) {
        Log::Error("AT_Game2_GHS_TT: 需要" + std::to_string(kStones) + "块石头，现有" +
                   std::to_string(stones.size()));
        // Marked completed so that no move or skip works with a wrong number of stones; the loops
        // below index stones by kStones.
        isCompleted = true;
        return;
    }
    isCanOperate = true;
    centerIdx = -1;
    // Recorded before the shuffle moves anything: poss[k] is where the scene put stone k, and so
    // its solved place.
    poss.clear();
    for (int k = 0; k < kStones; ++k) {
        engine::Node* s = Stone(k);
        poss.push_back(s ? s->LocalPosition() : engine::Vec3{});
    }
    std::vector<int> order{1, 2, 3, 4, 5};
    RandomArrayOrder(order);
    // Stone 0 always starts on place 0; only the other five are shuffled. An order of 0, 3, 1, 5,
    // 2, 4 puts stone 3 on place 1.
    order.insert(order.begin(), 0);
    stroageOfIdxs.assign(kStones, -1);
    for (int p = 0; p < kStones; ++p) {
        const int k = order[static_cast<size_t>(p)];
        stroageOfIdxs[static_cast<size_t>(p)] = k;
        if (engine::Node* s = Stone(k)) s->SetLocalPosition(poss[static_cast<size_t>(p)]);
    }
    for (int k = 0; k < kStones; ++k)
        if (engine::Button* b = stones[static_cast<size_t>(k)].Get())
            b->Clicked().Add(engine::Guard(this, [this, k] { ClickStoneOfIndex(k); }));
}

void AT_Game2_GHS_TT::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    OfferSkip(!isCompleted);
}

// ---- moves -----------------------------------------------------------------------------

void AT_Game2_GHS_TT::ClickStoneOfIndex(int k) {
    if (isCompleted || !isCanOperate || !Stone(k)) return;
    // Either the centre is empty and the ring full, or one stone is in the centre and the ring has
    // exactly one gap. With the centre empty, a tap lifts that stone out and opens the gap.
    if (centerIdx == -1) {
        const int p = PlaceOf(k);
        if (p < 0) return;
        centerIdx = k;
        stroageOfIdxs[static_cast<size_t>(p)] = -1;
        MoveAction(Stone(k), kCentre);
        return;
    }
    // The centre stone drops into the gap wherever that is, not only into the place it came from.
    if (centerIdx == k) {
        const int p = FreePlace();
        if (p < 0) return;
        centerIdx = -1;
        stroageOfIdxs[static_cast<size_t>(p)] = k;
        MoveAction(Stone(k), poss[static_cast<size_t>(p)]);
        return;
    }
    const int p = PlaceOf(k);
    if (p < 0) return;
    // The ring closes on itself: with six places, place 5 has neighbours 0 and 4. Adding kStones -
    // 1 keeps the sum from going negative, so place 0 gets 5 as the one before.
    const int next = (p + 1) % kStones;
    const int before = (p + kStones - 1) % kStones;
    int target = -1;
    if (stroageOfIdxs[static_cast<size_t>(next)] == -1)
        target = next;
    else if (stroageOfIdxs[static_cast<size_t>(before)] == -1)
        target = before;
    // Neither neighbour is the gap, so the stone can't move.
    if (target < 0) return;
    stroageOfIdxs[static_cast<size_t>(target)] = k;
    stroageOfIdxs[static_cast<size_t>(p)] = -1;
    MoveAction(Stone(k), poss[static_cast<size_t>(target)]);
}

void AT_Game2_GHS_TT::MoveAction(engine::Node* stone, engine::Vec3 position) {
    if (!stone) return;
    // Holds off taps until this tween completes, so two stones are never under way at once through
    // taps.
    isCanOperate = false;
    engine::tween::LocalMoveTo(stone, position, kMoveSeconds)
        .OnComplete(engine::Guard(this, [this] {
            isCanOperate = true;
            CheckResult();
        }));
}

void AT_Game2_GHS_TT::CheckResult() {
    // A stone in the centre means a gap in the ring, so the places needn't be compared.
    if (isCompleted || centerIdx != -1) return;
    for (int p = 0; p < kStones; ++p)
        if (stroageOfIdxs[static_cast<size_t>(p)] != p) return;
    Solved();
}

void AT_Game2_GHS_TT::Solved() {
    HideSkip();
    // Set before the win display, so that taps during it move nothing and a later CheckResult
    // can't solve the puzzle twice.
    isCompleted = true;
    // The panel stays open; the souvenir waits in the scene once it closes.
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            AT_BaseTask_GHS_TT* task = taskComp.Get();
                            AT_CollectElement* souvenir =
                                task ? task->finishElement.Get() : nullptr;
                            if (souvenir)
                                souvenir->Show();
                            else
                                Log::Error("AT_Game2_GHS_TT: 没有设置石环任务的纪念品");
                        }));
}

// ---- skip ------------------------------------------------------------------------------

void AT_Game2_GHS_TT::SkipGame() {
    AutoFindHole();
    Solved();
}

void AT_Game2_GHS_TT::AutoFindHole() {
    stroageOfIdxs.assign(kStones, -1);
    // poss is empty until SetUp has recorded it; the second bound covers that.
    for (int k = 0; k < kStones && k < static_cast<int>(poss.size()); ++k) {
        stroageOfIdxs[static_cast<size_t>(k)] = k;
        if (engine::Node* s = Stone(k)) {
            // A move still running would pull the stone off the place it is given next.
            engine::tween::KillTweens(s);
            s->SetLocalPosition(poss[static_cast<size_t>(k)]);
        }
    }
    centerIdx = -1;
    // Restored by hand, as a killed move may not reach the callback that does it.
    isCanOperate = true;
}

QV_COMPONENT(AT_Game2_GHS_TT);
