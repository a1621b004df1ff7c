/*
 * Scrambles a tile puzzle and decides when it is solved. A tap starts a tween in ClickPinTu, and
 * its end calls TurnEnded, which reads the angle back into directionArray and tests for a win. A
 * win and SkipGame both set isSolved first, mark the step on the task, and reach GameSuc through
 * the win pop-up. That early flag keeps a turn still running from finishing the step twice.
 */
#include "cities/BJ/TC_Game2_JTLPT_BJ.h"

#include <cmath>
#include <utility>

#include "cities/BJ/AT_IssueTask_JTL_BJ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelSteps.h"

void TC_Game2_JTLPT_BJ::Describe(engine::Fields<TC_Game2_JTLPT_BJ>& f) {
    using T = TC_Game2_JTLPT_BJ;
    f.Base<BaseGamePanel>();
    f.Field("pintu", &T::pintu);
    f.Field("pintu_button", &T::pintu_button);
    f.Field("aT_IssueTask_JTL_BJ", &T::aT_IssueTask_JTL_BJ);
    f.Field("skipButton", &T::skipButton);
}

int TC_Game2_JTLPT_BJ::DirectionOf(float zDegrees) {
    // A negative number has a negative remainder in C++, so 4 is added before the second
    // remainder: -90 gives -1, then 3, the same as 270. An angle of 359.7 rounds to 4 quarters and
    // wraps to 0.
    const long quarters = std::lround(static_cast<double>(zDegrees) / 90.0);
    return static_cast<int>(((quarters % 4) + 4) % 4);
}

engine::Node* TC_Game2_JTLPT_BJ::Tile(int i) const {
    if (i < 0 || i >= static_cast<int>(pintu.size())) return nullptr;
    return pintu[static_cast<size_t>(i)].Get();
}

engine::Button* TC_Game2_JTLPT_BJ::TileButton(int i) const {
    if (i < 0 || i >= static_cast<int>(pintu_button.size())) return nullptr;
    return pintu_button[static_cast<size_t>(i)].Get();
}

AT_TaskBase* TC_Game2_JTLPT_BJ::PanelTask() const {
    return aT_IssueTask_JTL_BJ.Get();
}

void TC_Game2_JTLPT_BJ::OnStart() {
    BaseGamePanel::OnStart();
    for (int i = 0; i < kTiles; ++i)
        if (engine::Button* b = TileButton(i))
            b->Clicked().Add(engine::Guard(this, [this, i] { ClickPinTu(i); }));
    InitGame();
}

void TC_Game2_JTLPT_BJ::InitGame() {
    if (static_cast<int>(pintu.size()) < kTiles) engine::Log::Error("TC_Game2_JTLPT_BJ: 需要9块");
    for (int i = 0; i < kTiles; ++i) {
        const int d = engine::Random::Int(0, 4);
        directionArray[static_cast<size_t>(i)] = d;
        // Here d counts clockwise quarters, so 1 is set as -90, while TurnEnded would store that
        // same pose as 3. Both readings agree on 0, which is what AllUpright looks for. A tile
        // starting at 1 needs three taps: -180, -270, -360.
        if (engine::Node* tile = Tile(i)) tile->SetLocalEulerAngles({0, 0, d * -90.0f});
    }
    // A draw of nine zeros would start the puzzle already solved, so two tiles are turned: tile 2
    // then needs two taps and tile 4 three.
    if (AllUpright()) {
        directionArray[2] = 2;
        directionArray[4] = 1;
        if (engine::Node* tile = Tile(2)) tile->SetLocalEulerAngles({0, 0, -180.0f});
        if (engine::Node* tile = Tile(4)) tile->SetLocalEulerAngles({0, 0, -90.0f});
    }
}

bool TC_Game2_JTLPT_BJ::AllUpright() const {
    int sum = 0;
    // No entry is negative, so the sum is 0 just when each entry is 0.
    for (int d : directionArray) sum += d;
    return sum == 0;
}

void TC_Game2_JTLPT_BJ::ClickPinTu(int index) {
    engine::Node* tile = Tile(index);
    engine::Button* b = TileButton(index);
    if (isSolved || !tile || (b && !b->Interactable())) return;
    // The button stays off until TurnEnded, so a tile with a button does not get two relative
    // turns at once.
    if (b) b->SetInteractable(false);
    engine::tween::LocalRotateTo(tile, {0, 0, -90.0f}, kTurnSeconds)
        .SetRelative()
        .OnComplete(engine::Guard(this, [this, index] { TurnEnded(index); }));
}

void TC_Game2_JTLPT_BJ::TurnEnded(int index) {
    engine::Node* tile = Tile(index);
    // After a skip the tile is already on its way to 0, so a late end must not store an angle or
    // switch the button back on.
    if (!tile || isSolved) return;
    if (engine::Button* b = TileButton(index)) b->SetInteractable(true);
    const int d = DirectionOf(tile->LocalEulerAngles().z);
    directionArray[static_cast<size_t>(index)] = d;
    // Snapped, so that turns never add up a drift.
    tile->SetLocalEulerAngles({0, 0, d * 90.0f});
    if (!AllUpright()) return;
    isSolved = true;
    HideSkip();
    Solved();
    panelsteps::ShowWin(-1, engine::Guard(this, [this] { GameSuc(); }));
}

void TC_Game2_JTLPT_BJ::Solved() {
    if (AT_IssueTask_JTL_BJ* t = aT_IssueTask_JTL_BJ.Get()) t->tcOver[1] = true;
}

void TC_Game2_JTLPT_BJ::SetButtons(bool on) {
    for (int i = 0; i < kTiles; ++i)
        if (engine::Button* b = TileButton(i)) b->SetInteractable(on);
}

void TC_Game2_JTLPT_BJ::GameSuc() {
    CloseWindow();
    SetButtons(false);
    AT_IssueTask_JTL_BJ* t = aT_IssueTask_JTL_BJ.Get();
    // The task can fail or end while the pop-up is up; the giver must not move on then.
    if (t && !t->taskIsFail && !t->IsTaskOver()) t->ReShow(1);
}

void TC_Game2_JTLPT_BJ::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    isInOpen = true;
    if (!isSolved) OfferSkip(true);
}

void TC_Game2_JTLPT_BJ::CloseWindow() {
    BaseGamePanel::CloseWindow();
    isInOpen = false;
}

void TC_Game2_JTLPT_BJ::OnTaskTimeOut() {
    if (isInOpen) CloseWindow();
}

void TC_Game2_JTLPT_BJ::SkipGame() {
    if (isSolved) return;
    isSolved = true;
    HideSkip();
    for (int i = 0; i < kTiles; ++i) {
        directionArray[static_cast<size_t>(i)] = 0;
        engine::Node* tile = Tile(i);
        if (!tile) continue;
        // A relative turn left running would pull against the turn to 0.
        engine::tween::KillTweens(tile);
        if (tile->LocalEulerAngles().z != 0.0f)
            engine::tween::LocalRotateTo(tile, {0, 0, 0}, kSkipTurnSeconds);
    }
    SetButtons(false);
    Solved();
    PXUtils::TimeTween(
        kSkipWinDelay, {},
        engine::Guard(
            this, [this] { panelsteps::ShowWin(-1, engine::Guard(this, [this] { GameSuc(); })); }))
        .SetTarget(this);
}

QV_COMPONENT(TC_Game2_JTLPT_BJ);
