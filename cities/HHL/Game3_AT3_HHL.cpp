/*
 * Plays its rounds on one pool of symbol slots. TurnStart shuffles and hides the pool, then sets
 * up the first turnCount[nowTurn] slots; a tap reports its position to OnClick, which compares it
 * with rightIndex and goes on to the next round, GameSuc or GameFail. ResetGame starts from round
 * one and also serves as the retry. isTurnOver locks taps from an answer until the next TurnStart.
 */
#include "cities/HHL/Game3_AT3_HHL.h"

#include "cities/HHL/AT_3_HHL.h"
#include "cities/HHL/Game3_Symbol_HHL.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

void Game3_AT3_HHL::Describe(engine::Fields<Game3_AT3_HHL>& f) {
    using T = Game3_AT3_HHL;
    f.Base<BaseGamePanel>();
    f.Field("task", &T::task);
    f.Field("skip", &T::skip);
    f.Field("symbols", &T::symbols);
    f.Field("sp_Symbols", &T::sp_Symbols);
    f.Method("Z_BtnClick_Skip", &T::Z_BtnClick_Skip);
}

Game3_AT3_HHL::Game3_AT3_HHL() {
    defaultSlot = kSlot;
}

AT_TaskBase* Game3_AT3_HHL::PanelTask() const {
    return task.Get();
}

Game3_Symbol_HHL* Game3_AT3_HHL::At(int i) const {
    return nodesteps::At(symbols, i);
}

void Game3_AT3_HHL::InitPanel() {
    if (static_cast<int>(symbols.size()) < turnCount[2])
        engine::Log::Error("Game3_AT3_HHL: 符号不足" + std::to_string(turnCount[2]) + "个");
    ResetGame();
}

void Game3_AT3_HHL::ResetGame() {
    nowTurn = 0;
    ShowSkip();
    TurnStart();
}

void Game3_AT3_HHL::TurnStart() {
    isTurnOver = false;
    PXUtils::ShuffleList(symbols);
    // The whole pool is hidden first, as a smaller round uses only the front of the list: with 30
    // slots, round one leaves 12 hidden.
    for (auto& h : symbols)
        if (Game3_Symbol_HHL* s = h.Get()) s->HideGroups();
    const int n = turnCount[static_cast<size_t>(nowTurn)];
    rightIndex = engine::Random::Int(0, n);
    for (int i = 0; i < n; ++i) {
        Game3_Symbol_HHL* slot = At(i);
        if (!slot) continue;
        // The empty test keeps the draw and the indexing away from an empty list; the slot then
        // gets a null picture.
        engine::SpritePtr picture = sp_Symbols.empty()
                                        ? nullptr
                                        : sp_Symbols[static_cast<size_t>(engine::Random::Int(
                                              0, static_cast<int>(sp_Symbols.size())))];
        float height = engine::Random::Float(2, 5);
        float period = engine::Random::Float(0.7f, 1.2f);
        // Both at 0 is what IsStill tests, and the ranges above can't produce 0, so only this slot
        // stands still.
        if (i == rightIndex) height = period = 0;
        slot->Init(i, picture, engine::Guard(this, [this](int at) { OnClick(at); }), height,
                   period);
    }
}

void Game3_AT3_HHL::OnClick(int i) {
    if (isTurnOver) return;
    // Set before the answer is judged, so a second tap in the same round is dropped; TurnStart
    // clears it again.
    isTurnOver = true;
    // A late tap after the task ended counts for nothing.
    if (TaskOver()) return;
    if (i != rightIndex) {
        GameFail();
        return;
    }
    if (nowTurn >= 2) {
        GameSuc();
        return;
    }
    nowTurn += 1;
    TurnStart();
}

void Game3_AT3_HHL::GameSuc() {
    HideSkip();
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            CloseWindow();
                            if (AT_TaskBase* t = PanelTask()) t->CompleteTask({0, 0, 0});
                        }));
}

void Game3_AT3_HHL::GameFail() {
    HideSkip();
    ShowPanelLoseFlow(kFailText, kAgainText, TaskSlot(),
                      engine::Guard(this, [this] { ResetGame(); }), engine::Guard(this, [this] {
                          CloseWindow();
                          if (AT_TaskBase* t = PanelTask()) t->TaskManualFail();
                      }));
}

void Game3_AT3_HHL::SkipGame() {
    // Without the lock a tap could still answer the round while the win is shown.
    isTurnOver = true;
    GameSuc();
}

QV_COMPONENT(Game3_AT3_HHL);
