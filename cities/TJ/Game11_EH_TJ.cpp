/*
 * Runs a puzzle of turned tiles: the first opening draws each tile's turn and binds its press, a
 * press turns its tile, and a tile that comes upright triggers the win test. puzzleDegrees holds
 * each tile's angle and puzzleState the same turn in quarters, so the two must change together.
 * The tap boxes in allBox are off while the window is open and come back in OnClosed. A win stops
 * the presses and starts two timers, one for the win action and one for the closing.
 */
#include "cities/TJ/Game11_EH_TJ.h"

#include <utility>

#include "cities/TJ/TJSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"

void Game11_EH_TJ::Describe(engine::Fields<Game11_EH_TJ>& f) {
    using T = Game11_EH_TJ;
    f.Base<OwnWindow_TJ>();
    f.Field("puzzle", &T::puzzle);
    f.Field("puzzleImg", &T::puzzleImg);
    f.Field("lights", &T::lights);
    f.Field("showLight", &T::showLight);
    f.Field("allBox", &T::allBox);
    f.Field("judgeWinNums", &T::judgeWinNums);
    f.Method("CloseWindow", &T::CloseWindow);
}

void Game11_EH_TJ::OpenWindow(std::function<void()> closeAction) {
    if (isOpen) return;
    // Drawn once only, so a reopened window shows the tiles as they were left.
    if (isFirst) {
        InitPuzzle();
        isFirst = false;
    }
    ChangeBoxState(false);
    OpenWith(std::move(closeAction), kOpenSeconds);
}

void Game11_EH_TJ::OnClosed() {
    ChangeBoxState(true);
}

void Game11_EH_TJ::InitPuzzle() {
    for (int i = 0; i < static_cast<int>(puzzle.size()) && i < 16; ++i) {
        const int a = engine::Random::Int(0, 4);
        puzzleDegrees[i] = degree[a];
        puzzleState[i] = a;
        TurnTile(i);
        if (engine::Button* tile = puzzle[i].Get())
            tile->Clicked().Add(engine::Guard(this, [this, i] { ClickPuzzle(i); }));
    }
}

void Game11_EH_TJ::TurnTile(int i) {
    if (engine::Button* tile = nodesteps::At(puzzle, i))
        tile->GetNode()->SetLocalEulerAngles({0, 0, static_cast<float>(puzzleDegrees[i])});
}

void Game11_EH_TJ::ClickPuzzle(int i) {
    if (i < 0 || i >= 16) return;
    puzzleDegrees[i] -= 90;
    if (puzzleDegrees[i] == -360) puzzleDegrees[i] = 0;
    // The wrap keeps the angle at 0, -90, -180 or -270. A tile at -270 has state 3; its next press
    // reaches -360, wraps to 0 and gives state 0.
    puzzleState[i] = puzzleDegrees[i] / -90;
    TurnTile(i);
    // A press can complete the picture only by bringing its own tile upright, so other turns skip
    // the test.
    if (puzzleDegrees[i] == 0) JudgeWin();
}

void Game11_EH_TJ::JudgeWin() {
    for (int t : judgeWinNums)
        if (t >= 0 && t < 16 && puzzleState[t] != 0) return;
    ChangeButtonState(false);
    if (engine::Image* light = lights.Get()) {
        light->SetSprite(showLight);
        light->SetNativeSize();
    }
    PXUtils::TimeTween(kWinDelay, {},
                       engine::Guard(this,
                                     [this] {
                                         if (winAc) winAc();
                                     }))
        .SetTarget(this);
    // Both timers start now, so this one ends 1.5 s after the win action. On a window already
    // closed, CloseWindow does nothing.
    PXUtils::TimeTween(kCloseDelay, {}, engine::Guard(this, [this] { CloseWindow(); }))
        .SetTarget(this);
}

void Game11_EH_TJ::ChangeButtonState(bool open) {
    for (const auto& img : puzzleImg)
        if (engine::Image* image = img.Get()) image->SetRaycastTarget(open);
}

void Game11_EH_TJ::ChangeBoxState(bool open) {
    tjsteps::SetBoxes(allBox, open);
}

QV_COMPONENT(Game11_EH_TJ);
