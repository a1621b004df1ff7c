/*
 * Runs a board game in which the player's two knights must take all soldiers before these march
 * off the last row. chessPanel holds the piece id on each cell, 0 for empty, and must agree with
 * the pieces' own x and y. OnClickBoard selects a knight, then moves it; Turn_Infantary answers
 * with a step by every living soldier, and CallBack settles the losses and gives the turn back.
 * isCanCheese blocks the board while the soldiers move and once a result is reached.
 */
#include "cities/XA/Game0_FQBMY_XA.h"

#include <string>
#include <utility>

#include "cities/XA/AT_Task0_FQBMY_XA.h"
#include "cities/XA/Game0_FQBMY_Board_XA.h"
#include "cities/XA/Game0_FQBMY_Chess_XA.h"
#include "cities/XA/Game0_FQBMY_Grid_XA.h"
#include "cities/XA/XASteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/NodeSteps.h"

using engine::Log;
using nodesteps::At;

void Game0_FQBMY_XA::Describe(engine::Fields<Game0_FQBMY_XA>& f) {
    using T = Game0_FQBMY_XA;
    f.Base<BaseGamePanel>();
    f.Field("task", &T::task);
    f.Field("chesses", &T::chesses);
    f.Field("trans_Left", &T::trans_Left);
    f.Field("trans_Right", &T::trans_Right);
    f.Field("infantryLine", &T::infantryLine);
    f.Field("lastChessID", &T::lastChessID);
    f.Field("isCanCheese", &T::isCanCheese);
    f.Field("skipBtn", &T::skipBtn);
    f.Field("board", &T::board);
    f.Field("trans_Board", &T::trans_Board);
    f.Field("grids", &T::grids);
    f.Field("rule", &T::rule);
    f.Method("OpenRuleWindow", &T::OpenRuleWindow);
    f.Method("CLoseRuleWindow", &T::CLoseRuleWindow);
    f.Method("Z_Skip", &T::Z_Skip);
}

AT_TaskBase* Game0_FQBMY_XA::PanelTask() const {
    return task.Get();
}

Game0_FQBMY_Chess_XA* Game0_FQBMY_XA::Piece(int id) const {
    // Ids start at 1 and the list at 0, so knight 6 is entry 5.
    return At(chesses, id - 1);
}

int Game0_FQBMY_XA::Cell(int x, int y) const {
    // A cell off the board reads 0 just like an empty one, so callers that must tell them apart
    // also ask InBoard.
    return InBoard(x, y) ? chessPanel[static_cast<size_t>(x)][static_cast<size_t>(y)] : 0;
}

// ---- set-up ----------------------------------------------------------------------

void Game0_FQBMY_XA::InitPanel() {
    // InitChess comes first: it works out the cell spacing that GetPos needs and gives the pieces
    // the ids that ResetChess writes into the table.
    InitChess();
    ResetChess();
    InitBoard();
    CLearGrid();
    isCanCheese = true;
    nodesteps::SetShown(skipBtn, true);
}

// The cell buttons are left out here, since InitBoard clones them and a second run would lay
// another set over the first.
void Game0_FQBMY_XA::ResetGame() {
    ResetChess();
    CLearGrid();
    isCanCheese = true;
    nodesteps::SetShown(skipBtn, true);
}

void Game0_FQBMY_XA::CloseWindow() {
    BaseGamePanel::CloseWindow();
    // The rule window is hidden too, so it isn't still open when the panel comes back.
    CLoseRuleWindow();
}

void Game0_FQBMY_XA::OpenRuleWindow() {
    nodesteps::SetShown(rule, true);
}

void Game0_FQBMY_XA::CLoseRuleWindow() {
    nodesteps::SetShown(rule, false);
}

void Game0_FQBMY_XA::InitChess() {
    engine::Node* left = trans_Left.Get();
    engine::Node* right = trans_Right.Get();
    if (!left || !right) Log::Error("Game0_FQBMY_XA: 没有设置棋盘角");
    const engine::Vec3 l = left ? left->LocalPosition() : engine::Vec3{};
    const engine::Vec3 r = right ? right->LocalPosition() : engine::Vec3{};
    startX = l.x;
    startY = l.y;
    // The two corner nodes mark cells (0, 0) and (4, 6), so there are 4 steps across and 6 up.
    // With corners at x -200 and 200 a step is 100, and column 3 lies at 100.
    offsetX = (r.x - l.x) * 0.25f;
    offsetY = (r.y - l.y) / 6.0f;
    for (int i = 0; i < static_cast<int>(chesses.size()); ++i)
        if (Game0_FQBMY_Chess_XA* c = At(chesses, i)) c->Init(i + 1);
}

// The cell must be on the board, as the table is indexed unchecked. The piece's former cell isn't
// cleared here; the caller does that first.
void Game0_FQBMY_XA::SetChessPos(Game0_FQBMY_Chess_XA* chess, int x, int y) {
    if (!chess) return;
    chess->SetPos(GetPos(x, y), x, y);
    chess->Show();
    chessPanel[static_cast<size_t>(x)][static_cast<size_t>(y)] = chess->chessID;
}

void Game0_FQBMY_XA::ResetChess() {
    // The whole table is emptied first because SetChessPos only writes the new cells.
    chessPanel = {};
    infantryLine = kRows - 1;
    lastChessID = 0;
    dieChess.clear();
    for (int i = 0; i < kSoldiers; ++i) SetChessPos(Piece(i + 1), i, kRows - 1);
    SetChessPos(Piece(kFirstKnight), 0, 1);
    SetChessPos(Piece(kFirstKnight + 1), 3, 1);
}

void Game0_FQBMY_XA::InitBoard() {
    Game0_FQBMY_Board_XA* cell = board.Get();
    engine::Node* parent = trans_Board.Get();
    if (!cell || !parent) {
        Log::Error("Game0_FQBMY_XA: 没有设置格子模板或父节点");
        return;
    }
    for (int x = 0; x < kColumns; ++x)
        for (int y = 0; y < kRows; ++y) {
            // Each cell is a copy of one template, told its own coordinates below.
            engine::Node* copy = engine::SceneFile::Clone(cell->GetNode(), parent);
            copy->SetName("cell_" + std::to_string(x) + "_" + std::to_string(y));
            if (auto* b = copy->GetComponent<Game0_FQBMY_Board_XA>())
                b->InitBoard(engine::Guard(this, [this](int cx, int cy) { OnClickBoard(cx, cy); }),
                             x, y, GetPos(x, y));
        }
}

engine::Vec3 Game0_FQBMY_XA::GetPos(int x, int y) const {
    return {startX + offsetX * static_cast<float>(x), startY + offsetY * static_cast<float>(y), 0};
}

// ---- the player's move -------------------------------------------------------------

void Game0_FQBMY_XA::JuageIsCanAdd(int x, int y) {
    // A soldier's cell stays allowed, because landing there takes the soldier; only the player's
    // own knights block.
    if (!InBoard(x, y) || Cell(x, y) >= kFirstKnight) return;
    canJumpPos.emplace_back(x, y);
}

// Tries the eight knight jumps. From (0, 1) only (2, 2), (1, 3) and (2, 0) are on the board, and
// each counts unless the other knight stands there.
void Game0_FQBMY_XA::GetGridShowPos(int x, int y) {
    canJumpPos.clear();
    JuageIsCanAdd(x - 2, y - 1);
    JuageIsCanAdd(x - 1, y - 2);
    JuageIsCanAdd(x - 2, y + 1);
    JuageIsCanAdd(x - 1, y + 2);
    JuageIsCanAdd(x + 2, y + 1);
    JuageIsCanAdd(x + 1, y + 2);
    JuageIsCanAdd(x + 2, y - 1);
    JuageIsCanAdd(x + 1, y - 2);
}

bool Game0_FQBMY_XA::IsLegal(int x, int y) const {
    for (const PosInfo& p : canJumpPos)
        if (p.IsEqual(x, y)) return true;
    return false;
}

void Game0_FQBMY_XA::ShowGrids() {
    for (int i = 0; i < static_cast<int>(grids.size()); ++i) {
        Game0_FQBMY_Grid_XA* marker = At(grids, i);
        if (!marker) continue;
        // Markers beyond the number of targets are switched off, so none stays lit from the knight
        // selected before. With three targets, markers 0 to 2 pulse.
        if (i < static_cast<int>(canJumpPos.size()))
            marker->ShowGrid(GetPos(canJumpPos[static_cast<size_t>(i)]));
        else
            marker->EndGrid();
    }
}

void Game0_FQBMY_XA::CLearGrid() {
    for (auto& h : grids)
        if (Game0_FQBMY_Grid_XA* marker = h.Get()) marker->EndGrid();
    // The targets go with the markers, so IsLegal accepts no cell until a knight is selected
    // again.
    canJumpPos.clear();
}

void Game0_FQBMY_XA::OnClickBoard(int x, int y) {
    if (!isCanCheese || !InBoard(x, y) || TaskOver()) return;
    const int id = Cell(x, y);
    chessID = id;
    if (id >= kFirstKnight) {
        // Tapping the selected knight again drops the selection; tapping the other knight switches
        // to it.
        if (id == lastChessID) {
            CLearGrid();
            lastChessID = 0;
        } else {
            GetGridShowPos(x, y);
            ShowGrids();
            lastChessID = id;
        }
        return;
    }
    Game0_FQBMY_Chess_XA* knight = lastChessID ? Piece(lastChessID) : nullptr;
    // A tap on a cell out of reach is ignored and keeps the selection.
    if (!knight || !IsLegal(x, y)) return;
    // The old cell is emptied while the knight still knows it; SetChessPos overwrites its x and y.
    chessPanel[static_cast<size_t>(knight->x)][static_cast<size_t>(knight->y)] = 0;
    if (id > 0)
        if (Game0_FQBMY_Chess_XA* soldier = Piece(id)) soldier->Dead();
    SetChessPos(knight, x, y);
    lastChessID = 0;
    CLearGrid();
    // Checked before the soldiers move: taking the last one wins at once, and Turn_Infantary can
    // count on a living soldier.
    if (IsEnemyDeadAll())
        GameSuc();
    else
        Turn_Infantary();
}

// ---- the soldiers' step --------------------------------------------------------------

void Game0_FQBMY_XA::Turn_Infantary() {
    // The soldiers already stand on row 0 and can go no further. A step from row 1 to row 0 is
    // still played, and the player gets one more move after it.
    if (infantryLine == 0) {
        GameFail();
        return;
    }
    isCanCheese = false;
    --infantryLine;
    // Only the first living soldier carries the callback. All hops take equally long, so one call
    // is enough, and without it isCanCheese would stay false.
    bool callback = true;
    for (int i = 0; i < kSoldiers; ++i) {
        Game0_FQBMY_Chess_XA* soldier = Piece(i + 1);
        if (!soldier || soldier->isDead) continue;
        SetChessMoveTowards(soldier, i, infantryLine, GetPos(i, infantryLine), callback);
        callback = false;
    }
}

void Game0_FQBMY_XA::SetChessMoveTowards(Game0_FQBMY_Chess_XA* chess, int x, int y,
                                         engine::Vec3 position, bool withCallback) {
    // Soldiers keep to their own columns, so a piece met here is a knight. It is only noted for
    // now and falls in CallBack, once the hop has landed.
    if (const int there = Cell(x, y); there > 0)
        if (Game0_FQBMY_Chess_XA* taken = Piece(there)) dieChess.emplace_back(taken);
    // The table changes before the hop ends, which is why the board stays locked until CallBack.
    if (InBoard(chess->x, chess->y))
        chessPanel[static_cast<size_t>(chess->x)][static_cast<size_t>(chess->y)] = 0;
    chessPanel[static_cast<size_t>(x)][static_cast<size_t>(y)] = chess->chessID;
    chess->MoveTowards(
        x, y, position,
        withCallback ? engine::Guard(this, [this] { CallBack(); }) : std::function<void()>());
}

void Game0_FQBMY_XA::CallBack() {
    for (auto& h : dieChess)
        if (Game0_FQBMY_Chess_XA* c = h.Get()) c->Dead();
    dieChess.clear();
    Game0_FQBMY_Chess_XA* a = Piece(kFirstKnight);
    Game0_FQBMY_Chess_XA* b = Piece(kFirstKnight + 1);
    // The game is lost only when both knights are gone; with one left the player goes on. A knight
    // that isn't set counts as gone.
    if ((!a || a->isDead) && (!b || b->isDead)) {
        GameFail();
        return;
    }
    isCanCheese = true;
}

bool Game0_FQBMY_XA::IsEnemyDeadAll() const {
    // A soldier that isn't set counts as dead, in line with Turn_Infantary, which skips it.
    for (int i = 1; i <= kSoldiers; ++i)
        if (const Game0_FQBMY_Chess_XA* s = Piece(i); s && !s->isDead) return false;
    return true;
}

// ---- the results ---------------------------------------------------------------------

void Game0_FQBMY_XA::GameSuc() {
    // Keeps the board locked while the win is shown; the task is completed and the panel closed in
    // the callback.
    isCanCheese = false;
    HideSkip();
    xasteps::Win(PanelTask(), engine::Guard(this, [this] {
                     CompletePanelTask();
                     CloseWindow();
                 }));
}

void Game0_FQBMY_XA::GameFail() {
    isCanCheese = false;
    HideSkip();
    // A retry goes through ResetGame, which unlocks the board again; giving up closes the panel
    // and then fails the task.
    xasteps::Lose(PanelTask(), kReasonText, kQuestionText,
                  engine::Guard(this, [this] { ResetGame(); }), engine::Guard(this, [this] {
                      CloseWindow();
                      if (AT_TaskBase* t = PanelTask()) t->TaskManualFail();
                  }));
}

void Game0_FQBMY_XA::ADCallBack(bool watched) {
    // A watched ad counts as a win, whatever the position on the board; otherwise the game goes on
    // unchanged.
    if (watched) GameSuc();
}

QV_COMPONENT(Game0_FQBMY_XA);
