/*
 * Deals a random grid and walks it through timed phases: ResetGame picks the colours and the
 * target, GameStart flashes the target, ShowEnd uncovers the cells in turn and Choose opens the
 * taps. After a short countdown, each phase is started by the callback of the one before it. CLick
 * then checks taps against targetNum while isCanChoose is set, and leads to GameSuc or GameFail. A
 * retry returns to ResetGame and reuses the same cells.
 */
#include "cities/XA/Game2_SDSD_XA.h"

#include <algorithm>
#include <string>

#include "cities/XA/AT_Task2_SDSD_XA.h"
#include "cities/XA/Game2_SDSD_Grid_XA.h"
#include "cities/XA/XASteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"

using nodesteps::At;

void Game2_SDSD_XA::Describe(engine::Fields<Game2_SDSD_XA>& f) {
    using T = Game2_SDSD_XA;
    f.Base<BaseGamePanel>();
    f.Field("grid", &T::grid);
    f.Field("task", &T::task);
    f.Field("colors", &T::colors);
    f.Field("gridColor", &T::gridColor);
    f.Field("targetNum", &T::targetNum);
    f.Field("targetCount", &T::targetCount);
    f.Field("OffsetX", &T::OffsetX);
    f.Field("OffsetY", &T::OffsetY);
    f.Field("trans_Start", &T::trans_Start);
    f.Field("isCanChoose", &T::isCanChoose);
    f.Field("skipBtn", &T::skipBtn);
    f.Method("Z_Skip", &T::Z_Skip);
}

AT_TaskBase* Game2_SDSD_XA::PanelTask() const {
    return task.Get();
}

Game2_SDSD_Grid_XA* Game2_SDSD_XA::Cell(int i) const {
    return At(grids, i);
}

engine::Color Game2_SDSD_XA::Colour(int c) const {
    // An index outside the colour list gives white instead of reading past its end.
    return c >= 0 && c < static_cast<int>(colors.size()) ? colors[static_cast<size_t>(c)]
                                                         : engine::Color::White();
}

void Game2_SDSD_XA::InitPanel() {
    Game2_SDSD_Grid_XA* cell = grid.Get();
    engine::Node* start = trans_Start.Get();
    if (!cell || !start) {
        engine::Log::Error("Game2_SDSD_XA: 没有设置格子模板或起点");
        return;
    }
    const engine::Vec3 s = start->LocalPosition();
    for (int a = 0; a < kSide; ++a)
        for (int i = 0; i < kSide; ++i) {
            // The copies share the start node's parent, so offsets from its local position are
            // measured in the same space.
            engine::Node* copy = engine::SceneFile::Clone(cell->GetNode(), start->Parent());
            copy->SetName("cell_" + std::to_string(a * kSide + i));
            auto* g = copy->GetComponent<Game2_SDSD_Grid_XA>();
            if (!g) continue;
            // Rows go down and columns to the right: cell 7 is row 1, column 2, and with the
            // default offsets lies 206 right of the start and 103 below it.
            g->Init(
                {s.x + OffsetX * static_cast<float>(i), s.y - OffsetY * static_cast<float>(a), 0},
                a * kSide + i, engine::Guard(this, [this](int d) { CLick(d); }), Colour(kCovered));
            grids.emplace_back(g);
        }
    nodesteps::SetShown(skipBtn, false);
    ResetGame();
}

void Game2_SDSD_XA::ResetGame() {
    won_ = false;
    isCanChoose = false;
    for (int& c : gridColor) c = engine::Random::Int(0, 4);
    // The target is taken from a dealt cell, not from the list of colours, so at least one cell
    // has it and targetCount is never 0.
    targetNum = gridColor[static_cast<size_t>(engine::Random::Int(0, kCells))];
    nowCount = 0;
    targetCount = static_cast<int>(std::count(gridColor.begin(), gridColor.end(), targetNum));
    for (auto& h : grids)
        if (Game2_SDSD_Grid_XA* g = h.Get()) {
            // A flash still running would go on painting the cell after it has been covered.
            g->seq.Kill();
            g->SetColor(Colour(kCovered));
        }
    panelsteps::StartCountdown(0.2f, engine::Guard(this, [this] { GameStart(); }));
}

void Game2_SDSD_XA::GameStart() {
    // Only the last cell carries the callback. The cells all run three loops of 0.6 s from the
    // same moment, so its end at 1.8 s stands for the whole grid.
    for (int i = 0; i < static_cast<int>(grids.size()); ++i)
        if (Game2_SDSD_Grid_XA* g = Cell(i))
            g->SetShankColor(3, kFlashSeconds, Colour(targetNum),
                             i == kCells - 1 ? engine::Guard(this, [this] { ShowEnd(); })
                                             : std::function<void()>());
}

void Game2_SDSD_XA::ShowEnd() {
    // Cell i waits i * 0.5 s and then takes 1.6 s, so neighbours overlap. Cell 24 starts at 12 s
    // and ends last, at 13.6 s, which is why it alone calls Choose.
    for (int i = 0; i < static_cast<int>(grids.size()); ++i)
        if (Game2_SDSD_Grid_XA* g = Cell(i))
            g->SetColor(static_cast<float>(i) * kShowGap, kShowSeconds,
                        Colour(gridColor[static_cast<size_t>(i)]),
                        i == kCells - 1 ? engine::Guard(this, [this] { Choose(); })
                                        : std::function<void()>());
}

void Game2_SDSD_XA::Choose() {
    // GameSuc does not wait for the show to end, so a win may come first; without this test the
    // show's end would open the taps and bring the skip button back.
    if (won_) return;
    isCanChoose = true;
    nodesteps::SetShown(skipBtn, true);
}

void Game2_SDSD_XA::CLick(int d) {
    if (!isCanChoose || d < 0 || d >= kCells) return;
    const int colour = gridColor[static_cast<size_t>(d)];
    if (Game2_SDSD_Grid_XA* g = Cell(d)) {
        // The cell's own flash may still be fading to the covered colour and would hide the colour
        // set next.
        g->seq.Kill();
        g->SetColor(Colour(colour));
    }
    if (colour != targetNum) {
        isCanChoose = false;
        GameFail();
        return;
    }
    if (++nowCount == targetCount) {
        GameSuc();
        isCanChoose = false;
    }
}

void Game2_SDSD_XA::GameSuc() {
    won_ = true;
    isCanChoose = false;
    HideSkip();
    // A skip arrives here with target cells still covered, so they are all uncovered; cells of
    // other colours are left as they are.
    for (int i = 0; i < static_cast<int>(grids.size()); ++i)
        if (gridColor[static_cast<size_t>(i)] == targetNum)
            if (Game2_SDSD_Grid_XA* g = Cell(i)) {
                g->seq.Kill();
                g->SetColor(Colour(targetNum));
            }
    xasteps::Win(PanelTask(), engine::Guard(this, [this] {
                     CompletePanelTask();
                     CloseWindow();
                 }));
}

void Game2_SDSD_XA::GameFail() {
    HideSkip();
    // The first callback is the retry and deals a new grid in the open panel; the second gives up,
    // closing the panel and then failing the task.
    xasteps::Lose(PanelTask(), kReasonText, kQuestionText,
                  engine::Guard(this, [this] { ResetGame(); }), engine::Guard(this, [this] {
                      CloseWindow();
                      if (AT_TaskBase* t = PanelTask()) t->TaskManualFail();
                  }));
}

void Game2_SDSD_XA::ADCallBack(bool watched) {
    if (watched) GameSuc();
}

QV_COMPONENT(Game2_SDSD_XA);
