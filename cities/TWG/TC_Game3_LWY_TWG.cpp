/*
 * Runs a walk across a grid of cells towards a goal, where some cells end the attempt. On an
 * unfinished game the close button is withheld until the timed dialogue has run and the arrows
 * appear. Each move shifts indexX and indexY first and then lets isGameOver judge the new cell as
 * a failure, a plain step or the win. Holes stepped in are kept in the city record and painted
 * again on later visits. oneInit marks the introduction as done, and walkerGone_ ends the moves
 * after a win, a skip or giving up.
 */
#include "cities/TWG/TC_Game3_LWY_TWG.h"

#include <string>

#include "cities/TWG/AT_IssueTask_LWY_TWG.h"
#include "cities/TWG/LevelRecord_TWG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"

using engine::Log;
namespace tw = engine::tween;

namespace {

// Null in gives null out, so the result of Cell can be passed in unchecked.
engine::UiRect* RectOf(engine::Component* c) {
    return c ? c->GetNode()->GetComponent<engine::UiRect>() : nullptr;
}

}  // namespace

void TC_Game3_LWY_TWG::Describe(engine::Fields<TC_Game3_LWY_TWG>& f) {
    using T = TC_Game3_LWY_TWG;
    f.Base<BaseGamePanel>();
    f.Field("grid", &T::grid);
    f.Field("defaultGrid", &T::defaultGrid);
    f.Field("whiteGrid", &T::whiteGrid);
    f.Field("burrowGrid", &T::burrowGrid);
    f.Field("person", &T::person);
    f.Field("zhujue", &T::zhujue);
    f.Field("muqin", &T::muqin);
    f.Field("bangfei", &T::bangfei);
    f.Field("arrUp", &T::arrUp);
    f.Field("arrDown", &T::arrDown);
    f.Field("arrLeft", &T::arrLeft);
    f.Field("arrRight", &T::arrRight);
    f.Field("PersonDialogPos", &T::PersonDialogPos);
    f.Field("otherDialogPos", &T::otherDialogPos);
    f.Field("dialogPanel", &T::dialogPanel);
    f.Field("task", &T::task);
    f.Field("aT_IssueTask_LWY_TWG", &T::aT_IssueTask_LWY_TWG);
    f.Field("skipButton", &T::skipButton);
    f.Field("indexX", &T::indexX);
    f.Field("indexY", &T::indexY);
    f.Method("MoveUp", &T::MoveUp);
    f.Method("MoveDown", &T::MoveDown);
    f.Method("MoveLeft", &T::MoveLeft);
    f.Method("MoveRight", &T::MoveRight);
    f.Method("Z_Exit", &T::Z_Exit);
}

TC_Game3_LWY_TWG::TC_Game3_LWY_TWG() {
    defaultSlot = AT_IssueTask_LWY_TWG::kSlot;
}

// Cells are stored row by row: (3, 0) is slot 3 and (0, 1) is slot kWidth. Coordinates off the
// board, a short grid and an empty handle all give null, so callers test the result.
engine::Image* TC_Game3_LWY_TWG::Cell(int x, int y) const {
    if (x < 0 || x >= kWidth || y < 0 || y >= kHeight) return nullptr;
    const size_t j = static_cast<size_t>(y * kWidth + x);
    return j < grid.size() ? grid[j].Get() : nullptr;
}

// The node's name decides what a cell is, so renaming a cell in the scene changes the puzzle. A
// missing cell is neither a hole nor an obstacle.
bool TC_Game3_LWY_TWG::IsHole(int x, int y) const {
    engine::Image* c = Cell(x, y);
    return c && c->GetNode()->Name() == "dong";
}

bool TC_Game3_LWY_TWG::IsObstacle(int x, int y) const {
    engine::Image* c = Cell(x, y);
    return c && c->GetNode()->Name() == "zangai";
}

engine::Image* TC_Game3_LWY_TWG::Arrow(Move m) const {
    switch (m) {
        case Move::Up:
            return arrUp.Get();
        case Move::Down:
            return arrDown.Get();
        case Move::Left:
            return arrLeft.Get();
        case Move::Right:
            return arrRight.Get();
    }
    return nullptr;
}

AT_TaskBase* TC_Game3_LWY_TWG::PanelTask() const {
    return aT_IssueTask_LWY_TWG.Get();
}

void TC_Game3_LWY_TWG::OnCreate() {
    BaseGamePanel::OnCreate();
    // A wrong count is logged and the game goes on; Cell then answers null for the slots that are
    // not there.
    if (grid.size() != static_cast<size_t>(kWidth * kHeight))
        Log::Error("TC_Game3_LWY_TWG: 格子数量应为42，实际为" + std::to_string(grid.size()));
    PlaceWalker(indexX, indexY);
    if (engine::Image* goal = Cell(kGoalX, kGoalY)) PXUtils::DLog(goal->GetNode()->Name());
}

void TC_Game3_LWY_TWG::OnStart() {
    BaseGamePanel::OnStart();
    // Read once the level knows its city: the record is the city's own.
    const auto stored = GetJson();
    // Having no record is a normal case, not an error: the board simply keeps its authored
    // pictures.
    if (!stored) {
        Log::Info("没有踩到陷阱");
        return;
    }
    for (const std::string& s : *stored) {
        // An entry is two digits, x and then y: "31" means x 3, y 1. The form holds only while
        // both coordinates stay below 10.
        const bool digits =
            s.size() == 2 && s[0] >= '0' && s[0] <= '9' && s[1] >= '0' && s[1] <= '9';
        engine::Image* cell = digits ? Cell(s[0] - '0', s[1] - '0') : nullptr;
        // A malformed or off-board entry is skipped with a warning, and the remaining holes are
        // still painted.
        if (!cell) {
            Log::Warning("TC_Game3_LWY_TWG: 忽略无效的陷阱记录 " + s);
            continue;
        }
        // The sprite also steers the arrows: ArrowShow points only at cells that show defaultGrid,
        // so a hole already found no longer gets one.
        cell->SetSprite(burrowGrid);
    }
}

std::optional<std::vector<std::string>> TC_Game3_LWY_TWG::GetJson() {
    return twgrecord::GetList(kRecordKey);
}

void TC_Game3_LWY_TWG::InitAndSendJson(const std::string& s) {
    twgrecord::AddToList(kRecordKey, s);
}

// ---- opening and closing -----------------------------------------------------------

void TC_Game3_LWY_TWG::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    const bool finished = level && level->BaseIDGetAchieveIsComplete(TaskSlot());
    // The task was already complete at the first opening, so the end state is set up directly:
    // walker on the goal, closing lines shown and no moves accepted.
    if (!oneInit && finished) {
        PlaceWalker(kGoalX, kGoalY);
        OpenCharacters();
        if (ChatElement* c = zhujue.Get()) c->Init_Chat(true, nodesteps::Text(642));
        SetLines(643, 644);
        walkerGone_ = true;
        oneInit = true;
        return;
    }
    if (!oneInit) {
        // The walk starts with a tap on the walker; until the dialogue has run
        // the way out is the exit control.
        WithholdClose();
        return;
    }
    // On a later opening the introduction is done, so only the skip offer has to return, and only
    // while the walk is undecided and isOpenAd still holds.
    if (!walkerGone_ && isOpenAd) OfferSkip(true);
}

void TC_Game3_LWY_TWG::CloseWindow() {
    if (IsCloseLocked()) return;
    BaseGamePanel::CloseWindow();
}

// CloseWindow refuses while the close is withheld, so the lock is released first. oneInit stays as
// it is, so leaving before the dialogue has ended means the next opening withholds the close
// again.
void TC_Game3_LWY_TWG::Z_Exit() {
    ReleaseClose();
    CloseWindow();
}

void TC_Game3_LWY_TWG::WithholdClose() {
    closeWithheld_ = true;
    SetCloseLocked(true);
    // The pop-in shows the close button at its end.
    PXUtils::TimeTween(kPopSeconds + 0.05f, {},
                       engine::Guard(this,
                                     [this] {
                                         // The flag is tested when the timer fires, since the exit
                                         // control may have released the close in the meantime.
                                         if (closeWithheld_)
                                             if (engine::Node* c = obj_Close.Get())
                                                 c->SetActive(false);
                                     }))
        .SetTarget(this);
}

void TC_Game3_LWY_TWG::ReleaseClose() {
    // Without this test a lock that was not set by WithholdClose would be lifted too.
    if (!closeWithheld_) return;
    closeWithheld_ = false;
    SetCloseLocked(false);
}

// ---- moves ------------------------------------------------------------------------

bool TC_Game3_LWY_TWG::CanMove(Move m, int& tx, int& ty) const {
    // The board is walked towards the goal only: no step back on one axis.
    static constexpr int kStep[4][2] = {{1, 1}, {-1, -1}, {1, 0}, {0, 1}};
    // The value of m picks the row of kStep, so the enumerators must keep the order Up, Down,
    // Left, Right. From (2, 2), Up gives (3, 3) and Left gives (3, 2).
    const int k = static_cast<int>(m);
    tx = indexX + kStep[k][0];
    ty = indexY + kStep[k][1];
    return tx >= 0 && tx < kWidth && ty >= 0 && ty < kHeight;
}

// The steps in these four methods must agree with the rows of kStep; otherwise an arrow would be
// drawn on one cell and lead to another.
void TC_Game3_LWY_TWG::MoveUp() {
    TryMove(1, 1);
}
void TC_Game3_LWY_TWG::MoveDown() {
    TryMove(-1, -1);
}
void TC_Game3_LWY_TWG::MoveLeft() {
    TryMove(1, 0);
}
void TC_Game3_LWY_TWG::MoveRight() {
    TryMove(0, 1);
}

void TC_Game3_LWY_TWG::TryMove(int dx, int dy) {
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    if (walkerGone_ || !person) return;
    const int tx = indexX + dx, ty = indexY + dy;
    // A step off the board is dropped before anything changes, so the walker's coordinates stay
    // valid.
    if (tx < 0 || tx >= kWidth || ty < 0 || ty >= kHeight) return;
    // The cell being left is remembered before the coordinates change, because isGameOver later
    // turns it white.
    lastGrid = engine::Handle<engine::Image>(Cell(indexX, indexY));
    indexX = tx;
    indexY = ty;
    isGameOver();
}

// Judges the cell at indexX, indexY, which TryMove has already updated although the walker's
// picture has not moved yet. Holes and obstacles are checked first and return early, so the layer
// change, the new arrows and the white trail belong to a successful step only.
void TC_Game3_LWY_TWG::isGameOver() {
    if (indexX >= kWidth || indexY >= kHeight) return;
    engine::Image* cell = Cell(indexX, indexY);
    if (IsHole(indexX, indexY)) {
        // The walker's position is moved onto the hole and the hole is uncovered before the
        // attempt fails.
        PlaceWalker(indexX, indexY);
        if (cell) cell->SetSprite(burrowGrid);
        // Written as x and then y without a separator, the two-digit form that OnStart reads back.
        InitAndSendJson(std::to_string(indexX) + std::to_string(indexY));
        Fail(true);
        isFail = true;
        return;
    }
    if (IsObstacle(indexX, indexY)) {
        // An obstacle is neither recorded nor repainted, and the walker's picture stays on the
        // previous cell. The coordinates already point at the obstacle, which GameAgain puts right
        // by resetting them.
        Fail(false);
        return;
    }
    if (isFail) return;
    SetLayer();
    // The arrows are placed before the cell just left turns white, so the
    // arrow back to it still shows after a diagonal step.
    ArrowShow();
    PlaceWalker(indexX, indexY);
    if (engine::Image* left = lastGrid.Get()) left->SetSprite(whiteGrid);
    if (indexX == kGoalX && indexY == kGoalY) {
        HideSkip();
        if (AT_IssueTask_LWY_TWG* t = aT_IssueTask_LWY_TWG.Get()) t->CompleteTask({0, 0, 0});
        if (ChatElement* c = zhujue.Get()) c->Init_Chat(true, nodesteps::Text(642));
        SetLines(643, 644);
        // ArrowShow has already run for the goal cell, so any arrows it placed are taken away
        // again.
        SetArrowsShown(false);
        CloseDialogPanel();
        walkerGone_ = true;
    }
}

// Arrows, walker and skip offer are put away before the pop-up. The retry brings them back through
// GameAgain, while giving up leaves them hidden.
void TC_Game3_LWY_TWG::Fail(bool /*reveal*/) {
    SetTaskState(false);
    SetArrowsShown(false);
    nodesteps::SetShown(person, false);
    HideSkip();
    ShowPanelLoseFlow(kFailTextID, kAgainTextID, TaskSlot(),
                      engine::Guard(this, [this] { GameAgain(); }),
                      engine::Guard(this, [this] { CloseGame(); }));
}

// Starts with every arrow hidden, then shows one for each direction whose target is on the board
// and still has defaultGrid. White cells already walked and holes already found are left out.
// IsHole is not consulted, so a hole that still shows defaultGrid gets an arrow like any other
// cell.
void TC_Game3_LWY_TWG::ArrowShow() {
    SetArrowsShown(false);
    for (Move m : {Move::Up, Move::Down, Move::Left, Move::Right}) {
        int tx = 0, ty = 0;
        engine::Image* arrow = Arrow(m);
        if (!arrow || !CanMove(m, tx, ty)) continue;
        engine::Image* target = Cell(tx, ty);
        if (!target || target->GetSprite() != defaultGrid) continue;
        engine::UiRect* to = RectOf(target);
        if (engine::UiRect* r = RectOf(arrow); r && to)
            r->SetAnchoredPosition(to->AnchoredPosition());
        arrow->GetNode()->SetActive(true);
    }
}

void TC_Game3_LWY_TWG::SetLayer() {
    // Rows 0 to 3 use order 306 and rows from 4 on use 302. indexY must already hold the new row,
    // so this has to run after TryMove has moved it.
    if (AT_TriggerElement* p = person.Get()) p->SetSortingOrder(indexY < 4 ? 306 : 302);
}

// Only the picture moves; indexX and indexY are left to the caller. Copying the anchored position
// hits the cell only if walker and cells are measured from the same parent and anchors.
void TC_Game3_LWY_TWG::PlaceWalker(int x, int y) {
    engine::UiRect* to = RectOf(Cell(x, y));
    engine::UiRect* r = RectOf(person.Get());
    if (to && r) r->SetAnchoredPosition(to->AnchoredPosition());
}

void TC_Game3_LWY_TWG::SetArrowsShown(bool shown) {
    for (Move m : {Move::Up, Move::Down, Move::Left, Move::Right})
        nodesteps::SetShown(Arrow(m), shown);
}

// The two nodes take turns: task[0] shows during the walk and task[1] after a failure. A short
// list or an empty entry is tolerated.
void TC_Game3_LWY_TWG::SetTaskState(bool walking) {
    if (!task.empty() && task[0]) task[0]->SetActive(walking);
    if (task.size() > 1 && task[1]) task[1]->SetActive(!walking);
}

void TC_Game3_LWY_TWG::SetLines(int muqinText, int bangfeiText) {
    if (ChatElement* c = muqin.Get()) c->Init_Chat(true, nodesteps::Text(muqinText));
    if (ChatElement* c = bangfei.Get()) c->Init_Chat(true, nodesteps::Text(bangfeiText));
}

void TC_Game3_LWY_TWG::OpenCharacters() {
    for (ChatElement* c : {zhujue.Get(), muqin.Get(), bangfei.Get()})
        if (c)
            if (::ElementContent* e = c->ElementContent()) e->SetBoxState(true);
}

// ---- dialogue ---------------------------------------------------------------------

void TC_Game3_LWY_TWG::ClickDialog() {
    // Level and node are looked up when a line is due. If either is missing, that line is dropped
    // and the timers still go on to open the board.
    auto say = [](int textID, const engine::Handle<engine::Node>& at) {
        LevelSceneMananger* level = LevelSceneMananger::Instance();
        engine::Node* n = at.Get();
        if (!level || !n) return;
        level->ShowNormalChat_AutoRecycle(nodesteps::Text(textID), n->Position(), true, nullptr,
                                          nullptr, 8, 0, ChatOffset::mid);
    };
    say(647, PersonDialogPos);
    // The second line comes two seconds after the first, and the board opens two seconds after
    // that, about four seconds from the tap.
    PXUtils::TimeTween(
        2.0f, {},
        engine::Guard(this,
                      [this, say] {
                          say(648, otherDialogPos);
                          PXUtils::TimeTween(
                              2.0f, {},
                              engine::Guard(this,
                                            [this] {
                                                ShowDialogPanel();
                                                // From here on, openings take the path that no
                                                // longer withholds the close.
                                                oneInit = true;
                                                // The lock has to go along with showing the button,
                                                // or a tap on it would run into the early return in
                                                // CloseWindow.
                                                ReleaseClose();
                                                if (engine::Node* c = obj_Close.Get())
                                                    c->SetActive(true);
                                                ArrowShow();
                                                OpenCharacters();
                                                SetLines(649, 650);
                                                OfferSkip(true, 0);
                                            }))
                              .SetTarget(this);
                      }))
        .SetTarget(this);
}

void TC_Game3_LWY_TWG::ShowDialogPanel() {
    engine::UiGroup* g = dialogPanel.Get();
    if (!g) return;
    g->GetNode()->SetActive(true);
    tw::FadeGroup(g, 1.0f, 1.0f).SetEase(engine::Ease::OutQuad);
}

void TC_Game3_LWY_TWG::CloseDialogPanel() {
    engine::UiGroup* g = dialogPanel.Get();
    if (!g) return;
    // The slide takes half a second, so its callback holds a handle and checks that the panel
    // still exists before hiding it.
    engine::Handle<engine::UiGroup> h(g);
    engine::UiRect* r = RectOf(g);
    // With no rect there is nothing to slide, so the panel is hidden at once.
    if (!r) {
        g->GetNode()->SetActive(false);
        return;
    }
    tw::AnchoredYTo(r, -500.0f, 0.5f).SetEase(engine::Ease::InBack).OnComplete([h] {
        if (engine::UiGroup* d = h.Get()) d->GetNode()->SetActive(false);
    });
}

// ---- retry, give up, skip -----------------------------------------------------------

void TC_Game3_LWY_TWG::GameAgain() {
    if (walkerGone_) return;
    indexX = 0;
    indexY = 0;
    isFail = false;
    nodesteps::SetShown(person, true);
    SetTaskState(true);
    PlaceWalker(0, 0);
    // Only the white trail is reset. Holes found in earlier attempts keep burrowGrid, so what the
    // player has learned carries over to the retry.
    for (const auto& h : grid)
        if (engine::Image* c = h.Get(); c && c->GetSprite() == whiteGrid) c->SetSprite(defaultGrid);
    // The arrows come after the reset, because ArrowShow reads both the walker's coordinates and
    // the cells' sprites.
    ArrowShow();
    OfferSkip(true, 0);
}

void TC_Game3_LWY_TWG::CloseGame() {
    CloseDialogPanel();
    if (AT_IssueTask_LWY_TWG* t = aT_IssueTask_LWY_TWG.Get()) t->TaskManualFail();
    // Clearing this keeps the next opening from offering a skip for a game that was given up.
    isOpenAd = false;
    SetLines(645, 646);
    walkerGone_ = true;
}

void TC_Game3_LWY_TWG::SkipGame() {
    HideSkip();
    SetLines(643, 644);
    nodesteps::SetShown(person, true);
    // The walker jumps to the goal without going through isGameOver, so the task's completion has
    // to be reported here.
    PlaceWalker(kGoalX, kGoalY);
    indexX = kGoalX;
    indexY = kGoalY;
    SetArrowsShown(false);
    if (AT_IssueTask_LWY_TWG* t = aT_IssueTask_LWY_TWG.Get()) t->CompleteTask({0, 0, 0});
    // The panel vanishes at once here, without the slide that CloseDialogPanel plays after a
    // walked win.
    if (engine::UiGroup* g = dialogPanel.Get()) {
        g->GetNode()->SetActive(false);
        g->GetNode()->SetLocalScale({0, 0, 0});
    }
    walkerGone_ = true;
}

QV_COMPONENT(TC_Game3_LWY_TWG);
