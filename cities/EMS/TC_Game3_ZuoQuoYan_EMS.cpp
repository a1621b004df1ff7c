/*
 * Plays a seven-place swap puzzle with tappable buttons. Two arrays carry the state and must
 * change together: types tells what stands on each place, places tells which place each button
 * occupies. A tap is turned from button to place, MoveTarget picks the destination, PutButton
 * moves the node, then the win and loss checks run. InitPanel has to come first, since it records
 * the positions that later moves use. Win, loss and skip all set isGameOver, and a bought retry
 * clears it.
 */
#include "cities/EMS/TC_Game3_ZuoQuoYan_EMS.h"

#include <utility>

#include "cities/EMS/AT_IssueTask_ZQY_EMS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/ui/Button.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void TC_Game3_ZuoQuoYan_EMS::Describe(engine::Fields<TC_Game3_ZuoQuoYan_EMS>& f) {
    using T = TC_Game3_ZuoQuoYan_EMS;
    f.Base<BaseGamePanel>();
    f.Field("elephants", &T::elephants);
    f.Field("taskComp", &T::taskComp);
    f.Field("skip_Button", &T::skip_Button);
}

// At most one of the two steps can fit, as a row in play has a single empty place. On the start
// row, place 1 faces forward and jumps to 3; place 2 finds 4 taken and steps to 3; place 0 finds
// both 2 and 1 taken and gets -1. Which way the jumped neighbour faces does not matter.
int TC_Game3_ZuoQuoYan_EMS::MoveTarget(const Row& row, int place) {
    if (place < 0 || place >= kPlaces) return -1;
    const ElephantType t = row[static_cast<size_t>(place)];
    if (t == ElephantType::NONE) return -1;
    const int dir = t == ElephantType::DIR_F ? 1 : -1;
    for (int step : {2, 1}) {
        const int to = place + dir * step;
        if (to >= 0 && to < kPlaces && row[static_cast<size_t>(to)] == ElephantType::NONE)
            return to;
    }
    return -1;
}

bool TC_Game3_ZuoQuoYan_EMS::HasMove(const Row& row) {
    for (int p = 0; p < kPlaces; ++p)
        if (MoveTarget(row, p) >= 0) return true;
    return false;
}

TC_Game3_ZuoQuoYan_EMS::TC_Game3_ZuoQuoYan_EMS() {
    skipRules.hideWhenIdle = true;
}

AT_TaskBase* TC_Game3_ZuoQuoYan_EMS::PanelTask() const {
    return taskComp.Get();
}

void TC_Game3_ZuoQuoYan_EMS::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    OfferSkip(!isGameOver && !TaskOver());
}

void TC_Game3_ZuoQuoYan_EMS::InitPanel() {
    ShowSkip();
    // Sized to all seven places up front, so a short list or an unset node leaves a zero position
    // instead of a missing entry.
    positions.assign(kPlaces, engine::Vec3{});
    for (int i = 0; i < kPlaces && i < static_cast<int>(elephants.size()); ++i) {
        engine::Node* n = elephants[static_cast<size_t>(i)].Get();
        if (!n) continue;
        // Read before the empty-place test, because entry 3 marks the spot the first move goes to.
        positions[static_cast<size_t>(i)] = n->LocalPosition();
        // The empty place's entry is no elephant and takes no taps.
        if (kStartRow[static_cast<size_t>(i)] == ElephantType::NONE) continue;
        if (auto* b = n->GetComponent<engine::Button>())
            b->ReplaceClickListeners(engine::Guard(this, [this, i] { ClickAchieveItem(i); }));
    }
    types = kStartRow;
    for (int i = 0; i < kPlaces; ++i) places[static_cast<size_t>(i)] = i;
    BaseGamePanel::InitPanel();
}

void TC_Game3_ZuoQuoYan_EMS::PutButton(int button, int place) {
    places[static_cast<size_t>(button)] = place;
    if (button < static_cast<int>(elephants.size()) && place < static_cast<int>(positions.size()))
        if (engine::Node* n = elephants[static_cast<size_t>(button)].Get())
            n->SetLocalPosition(positions[static_cast<size_t>(place)]);
}

// The caller keeps row and place in step: nothing here checks that the button sent to a place
// faces as the row says.
template <class PlaceOf>
void TC_Game3_ZuoQuoYan_EMS::Arrange(const Row& row, PlaceOf place) {
    types = row;
    for (int b = 0; b < kPlaces; ++b) PutButton(b, place(b));
}

void TC_Game3_ZuoQuoYan_EMS::SetButtonsInteractable(bool on) {
    for (const auto& h : elephants)
        if (engine::Node* n = h.Get())
            if (auto* b = n->GetComponent<engine::Button>()) b->SetInteractable(on);
}

void TC_Game3_ZuoQuoYan_EMS::ClickAchieveItem(int clickItemIndex) {
    // A time-out while the panel is open ends the game with the task.
    if (clickItemIndex < 0 || clickItemIndex >= kPlaces || TaskOver()) return;
    const int p = places[static_cast<size_t>(clickItemIndex)];
    const int target = MoveTarget(types, p);
    if (target < 0) return;
    types[static_cast<size_t>(target)] = types[static_cast<size_t>(p)];
    types[static_cast<size_t>(p)] = ElephantType::NONE;
    PutButton(clickItemIndex, target);
    // The win check must come first: the goal row has no move left either, and only isGameOver
    // keeps CheckFail from treating it as a loss.
    CheckResult();
    CheckFail();
}

void TC_Game3_ZuoQuoYan_EMS::CheckResult() {
    // A win after a time-out must not show the failed task's statues solved.
    if (isGameOver || types != kGoalRow || TaskOver()) return;
    if (AT_IssueTask_ZQY_EMS* t = taskComp.Get()) t->CompleteGame();
    HideSkip();
    isGameOver = true;
    OpenWin();
}

void TC_Game3_ZuoQuoYan_EMS::OpenWin() {
    // Nothing moves behind the success pop-up.
    SetButtonsInteractable(false);
    // The task completes only when the pop-up calls back; CompleteGame has already been called by
    // then, on the win path and on the skip path.
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            CloseWindow();
                            if (AT_IssueTask_ZQY_EMS* t = taskComp.Get())
                                t->CompleteTask({0, 0, 0});
                        }));
}

void TC_Game3_ZuoQuoYan_EMS::CheckFail() {
    // Tapping buttons 2, 1 and 0 from the start leaves place 0 empty, then three forward and three
    // backward elephants, and nobody can move: a loss after three taps.
    if (isGameOver || HasMove(types)) return;
    HideSkip();
    isGameOver = true;
    ShowPanelLoseFlow(kLoseTextID, kAgainTextID, TaskSlot(),
                      engine::Guard(this,
                                    [this] {
                                        ReStartGame();
                                        isGameOver = false;
                                    }),
                      engine::Guard(this, [this] {
                          if (AT_IssueTask_ZQY_EMS* t = taskComp.Get()) t->TaskManualFail();
                      }));
}

void TC_Game3_ZuoQuoYan_EMS::ReStartGame() {
    ShowSkip();
    Arrange(kStartRow, [](int b) { return b; });
}

void TC_Game3_ZuoQuoYan_EMS::SkipGame() {
    // The game may have ended while the ad played.
    if (isGameOver) return;
    if (AT_IssueTask_ZQY_EMS* t = taskComp.Get()) t->CompleteGame();
    HideSkip();
    isGameOver = true;
    // The goal row shown: button i on place 6 - i.
    Arrange(kGoalRow, [](int b) { return kPlaces - 1 - b; });
    OpenWin();
}

QV_COMPONENT(TC_Game3_ZuoQuoYan_EMS);
