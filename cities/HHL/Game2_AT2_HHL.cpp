/*
 * Keeps the layout in two forms: each piece's cell list, and the grid intArray with the covering
 * piece's index or -1. RestBoard builds the grid from the lists; a tap goes through CLick to
 * TryMove, which changes the grid first and then rebuilds the moved piece's list from it. The
 * slide's end calls MoveEnd, which tests for the win and lets the next tap in. isMoving and
 * isGameOver hold taps back.
 */
#include "cities/HHL/Game2_AT2_HHL.h"

#include "cities/HHL/AT_2_HHL.h"
#include "cities/HHL/Game2_ClickItem_HHL.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"

void Game2_AT2_HHL::Describe(engine::Fields<Game2_AT2_HHL>& f) {
    using T = Game2_AT2_HHL;
    f.Base<BaseGamePanel>();
    f.Field("task", &T::task);
    f.Field("trans_StartPos", &T::trans_StartPos);
    f.Field("offsetX", &T::offsetX);
    f.Field("offsetY", &T::offsetY);
    f.Field("items", &T::items);
    f.Field("canNotMoveItems", &T::canNotMoveItems);
    f.Field("skip", &T::skip);
    f.Method("Z_OnCLickResetBoard", &T::Z_OnCLickResetBoard);
    f.Method("Z_BtnClick_Skip", &T::Z_BtnClick_Skip);
}

Game2_AT2_HHL::Game2_AT2_HHL() {
    defaultSlot = 2;
    // Zero is a valid piece index, so free cells need -1; the zeros from intArray{} would read as
    // piece 0.
    for (auto& column : intArray) column.fill(-1);
}

AT_TaskBase* Game2_AT2_HHL::PanelTask() const {
    return task.Get();
}

void Game2_AT2_HHL::OnCreate() {
    BaseGamePanel::OnCreate();
    for (auto& column : intArray) column.fill(-1);
}

engine::Vec3 Game2_AT2_HHL::CentreOf(const Game2_ClickItem_HHL& piece) const {
    const engine::Node* start = trans_StartPos.Get();
    const engine::Vec3 s = start ? start->LocalPosition() : engine::Vec3{};
    return {s.x + piece.GetMidPosX() * offsetX, s.y + piece.GetMidPosY() * offsetY, 0};
}

// Init runs only for items, so fixed pieces keep their stored isShu and stay out of the grid. A
// cell outside 0..5 is logged and left out, while the piece's other cells still count.
void Game2_AT2_HHL::RestBoard() {
    for (auto& column : intArray) column.fill(-1);
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        Game2_ClickItem_HHL* piece = items[i].Get();
        if (!piece) continue;
        for (const ItemIndex& c :
             piece->Init(i, engine::Guard(this, [this](int id) { CLick(id); })))
            if (c.x >= 0 && c.x < kSize && c.y >= 0 && c.y < kSize)
                intArray[c.x][c.y] = i;
            else
                engine::Log::Error("Game2_AT2_HHL: 棋子" + std::to_string(i) + "在棋盘外");
    }
    for (auto* list : {&items, &canNotMoveItems})
        for (auto& h : *list)
            if (Game2_ClickItem_HHL* piece = h.Get()) piece->SetPos(CentreOf(*piece));
}

void Game2_AT2_HHL::InitPanel() {
    RestBoard();
    infos.clear();
    // One entry per item, empty for a null handle, keeps infos and items on the same indexes,
    // which the reset relies on.
    for (auto& h : items) infos.push_back(h ? h->indexs : std::vector<ItemIndex>{});
    ShowSkip();
}

void Game2_AT2_HHL::CLick(int i) {
    if (isMoving || isGameOver) return;
    TryMove(i, true);
}

bool Game2_AT2_HHL::TryMove(int i, bool first) {
    Game2_ClickItem_HHL* piece = nodesteps::At(items, i);
    if (!piece || piece->indexs.empty()) return false;
    const bool vertical = piece->isShu;
    // Which way, and its leading and trailing cells.
    const bool up = vertical ? !piece->lastToward : piece->lastToward;  // towards higher
    // A horizontal piece over x 2 and 3 with lastToward true has lead 3, trail 2 and next 4: cell
    // 2 is freed, cell 4 taken, and the list becomes x 3 and 4, centre 3.5.
    const int lead = vertical ? (up ? piece->GetMaxYNum() : piece->GetMinYNum())
                              : (up ? piece->GetMaxXNum() : piece->GetMinXNum());
    const int trail = vertical ? (up ? piece->GetMinYNum() : piece->GetMaxYNum())
                               : (up ? piece->GetMinXNum() : piece->GetMaxXNum());
    const int next = lead + (up ? 1 : -1);
    const int across = vertical ? piece->indexs[0].x : piece->indexs[0].y;
    auto cell = [&](int along) -> int& {
        return vertical ? intArray[across][along] : intArray[along][across];
    };
    // The range test comes first, since cell(next) would index outside the grid at -1 or 6.
    const bool free = next >= 0 && next < kSize && cell(next) == -1;
    if (!free) {
        if (!first) return false;
        piece->lastToward = !piece->lastToward;
        // The second try passes first as false, so a piece blocked both ways stops after one flip
        // instead of recursing for ever.
        return TryMove(i, false);
    }
    isMoving = true;
    cell(trail) = -1;
    cell(next) = i;
    piece->indexs.clear();
    for (int x = 0; x < kSize; ++x)
        for (int y = 0; y < kSize; ++y)
            if (intArray[x][y] == i) piece->indexs.emplace_back(x, y);
    // CentreOf reads indexs, so the list has to be rebuilt before the target is computed.
    const engine::Vec3 to = CentreOf(*piece);
    piece->DoLocalMove(vertical ? to.y : to.x, engine::Guard(this, [this] { MoveEnd(); }));
    return true;
}

void Game2_AT2_HHL::MoveEnd() {
    bool all = !items.empty();
    for (auto& h : items)
        if (!h || !h->isRight) all = false;
    if (all) {
        HideSkip();
        isGameOver = true;
        panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                                CloseWindow();
                                if (AT_TaskBase* t = PanelTask()) t->CompleteTask({0, 0, 0});
                            }));
    }
    isMoving = false;
}

void Game2_AT2_HHL::Z_OnCLickResetBoard() {
    if (isGameOver) return;
    // The lists go back first, because RestBoard derives the grid and the positions from them.
    for (int i = 0; i < static_cast<int>(items.size()) && i < static_cast<int>(infos.size()); ++i)
        if (Game2_ClickItem_HHL* piece = items[i].Get()) piece->indexs = infos[i];
    RestBoard();
}

void Game2_AT2_HHL::SkipGame() {
    isGameOver = true;
    HideSkip();
    for (auto& h : items)
        if (Game2_ClickItem_HHL* piece = h.Get()) {
            piece->isRight = true;
            // Only the list takes the solved layout; the grid keeps the old one, which CLick no
            // longer reads once isGameOver is set.
            piece->indexs = piece->rightIndexs;
        }
    for (auto* list : {&items, &canNotMoveItems})
        for (auto& h : *list)
            if (Game2_ClickItem_HHL* piece = h.Get()) piece->SetPos(CentreOf(*piece));
    MoveEnd();
}

QV_COMPONENT(Game2_AT2_HHL);
