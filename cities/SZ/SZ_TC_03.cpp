/*
 * Builds a board of cells from a template, checks the player's marks against a stored path and
 * walks a figure along it. Arming the task resets the board and raises _isCanClickWindow; a
 * confirm, a skip or a time-out lowers it, which blocks further confirms, skips and ordinary
 * closes. A right board and a skip meet in StartWalk, whose routine completes the task if it is
 * still live and then closes the panel. Internal closes use ForceClose, since CloseWindow obeys
 * the flag.
 */
#include "cities/SZ/SZ_TC_03.h"

#include <algorithm>

#include "cities/SZ/SZSteps.h"
#include "cities/SZ/SZ_AT03.h"
#include "cities/SZ/SZ_TC_03_ClickModule.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "level/minigames/PanelSteps.h"

using engine::Log;
using engine::Node;

void SZ_TC_03::Describe(engine::Fields<SZ_TC_03>& f) {
    using T = SZ_TC_03;
    f.Base<BaseGamePanel>();
    f.Field("moduleObj", &T::moduleObj);
    f.Field("moduleBuiltTransform", &T::moduleBuiltTransform);
    f.Field("startStr", &T::startStr);
    f.Field("_fontSprite", &T::_fontSprite);
    f.Field("_currectArr", &T::_currectArr);
    f.Field("orvel", &T::orvel);
    f.Field("endTransform", &T::endTransform);
    f.Field("jumpGameButton", &T::jumpGameButton);
    f.Field("comfirmButton", &T::comfirmButton);
}

SZ_TC_03::SZ_TC_03() {
    skipRules = szsteps::SkipRulesSZ();
    defaultSlot = 3;
}

AT_TaskBase* SZ_TC_03::PanelTask() const {
    return _at03.Get();
}

Node* SZ_TC_03::SkipButton() const {
    engine::Button* b = jumpGameButton.Get();
    return b ? b->GetNode() : nullptr;
}

bool SZ_TC_03::CanSkip() const {
    // Not once the board is confirmed or walked: one result per play.
    return TaskLive() && _isCanClickWindow;
}

SZ_TC_03_ClickModule* SZ_TC_03::Cell(int id) const {
    // An id outside the board gives null, as does a cell that no longer exists, so callers test
    // the result and a bad path entry is harmless.
    if (id < 0 || id >= static_cast<int>(ClickModules.size())) return nullptr;
    return ClickModules[static_cast<size_t>(id)].Get();
}

// ---- the board ------------------------------------------------------------------

void SZ_TC_03::OnCreate() {
    BaseGamePanel::OnCreate();
    // The cells must exist before InitFont, which loops over ClickModules to hand out ids and
    // sprites.
    BuiltModules();
    InitFont();
    if (engine::Button* jump = jumpGameButton.Get())
        jump->ReplaceClickListeners(engine::Guard(this, [this] { OnClickSkipButton(); }));
}

void SZ_TC_03::BuiltModules() {
    // A cell's position in this list is its id for Cell, the glyph lookup and the path check.
    ClickModules.clear();
    SZ_TC_03_ClickModule* templ = moduleObj.Get();
    Node* parent = moduleBuiltTransform.Get();
    if (!templ || !parent) {
        Log::Error("SZ_TC_03: 没有设置格子模板或父物体");
        return;
    }
    for (int i = 0; i < kCells; ++i) {
        Node* copy = engine::SceneFile::Clone(templ->GetNode(), parent);
        if (!copy) continue;
        copy->SetName("cell_" + std::to_string(i));
        copy->SetActive(true);
        ClickModules.emplace_back(copy->GetComponent<SZ_TC_03_ClickModule>());
    }
}

int SZ_TC_03::GlyphAt(const std::string& startStr, int i) {
    if (i >= 0 && static_cast<size_t>(i) < startStr.size()) {
        const char c = startStr[static_cast<size_t>(i)];
        // Only the characters 0 to 5 name a glyph: '4' gives 4, while '7' falls through to the
        // logged 0.
        if (c >= '0' && c < '0' + kGlyphs) return c - '0';
    }
    Log::Error("SZ_TC_03: startStr第" + std::to_string(i) + "位不是0到5，按0显示");
    return 0;
}

void SZ_TC_03::InitFont() {
    // The sprites come in two runs of kGlyphs, plain looks first and correct looks after them. Too
    // short a list is logged, and the missing entries become empty sprites.
    if (_fontSprite.size() < static_cast<size_t>(2 * kGlyphs))
        Log::Error("SZ_TC_03: 字形图片需要12张，现有" + std::to_string(_fontSprite.size()));
    auto sprite = [this](int k) {
        return k < static_cast<int>(_fontSprite.size()) ? _fontSprite[static_cast<size_t>(k)]
                                                        : engine::SpritePtr();
    };
    for (int i = 0; i < static_cast<int>(ClickModules.size()); ++i) {
        const int d = GlyphAt(startStr, i);
        if (SZ_TC_03_ClickModule* cell = Cell(i))
            cell->InitModule(i, sprite(d), sprite(d + kGlyphs));
    }
}

// Undoes everything a play leaves behind: marks, lit cells, the figure's place and the lock.
void SZ_TC_03::CorrectPathData() {
    for (const auto& h : ClickModules)
        if (SZ_TC_03_ClickModule* cell = h.Get()) cell->CorrectData();
    if (Node* o = orvel.Get()) o->SetLocalPosition(kOrvelStart);
    _isCanClickWindow = true;
    FlashJumpButton(true);
}

bool SZ_TC_03::CheckingPathIsCurrect() const {
    for (int i = 0; i < static_cast<int>(ClickModules.size()); ++i) {
        const SZ_TC_03_ClickModule* cell = Cell(i);
        const bool onPath =
            std::find(_currectArr.begin(), _currectArr.end(), i) != _currectArr.end();
        // Marks and path must agree on every cell, in whatever order they were tapped. For a path
        // of 0, 1 and 9, marking 0 and 1 fails at cell 9, and marking 10 as well as the path fails
        // at cell 10.
        if ((cell && cell->isModuleShow) != onPath) return false;
    }
    return true;
}

// Changes the look alone and leaves isModuleShow as it was, which is why the skip goes straight to
// the walk and not through CheckingPathIsCurrect.
void SZ_TC_03::SetClickValues(const std::vector<int>& ids) {
    for (int i = 0; i < static_cast<int>(ClickModules.size()); ++i)
        if (SZ_TC_03_ClickModule* cell = Cell(i))
            cell->FlashSelectObj(std::find(ids.begin(), ids.end(), i) != ids.end());
}

void SZ_TC_03::FlashJumpButton(bool isshow) {
    szsteps::FlashJumpButton(jumpGameButton, isshow);
}

// ---- opening and closing ------------------------------------------------------------

void SZ_TC_03::InitPanel() {
    BaseGamePanel::InitPanel();
    if (engine::Button* confirm = comfirmButton.Get())
        confirm->ReplaceClickListeners(engine::Guard(this, [this] { Btn_ClickComfirm(); }));
}

void SZ_TC_03::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    FlashJumpButton(true);
    if (engine::Button* confirm = comfirmButton.Get()) confirm->SetInteractable(true);
}

void SZ_TC_03::CloseWindow() {
    // Refuses to close once a confirm or skip has been taken, so the player cannot leave in the
    // middle of the walk.
    if (!_isCanClickWindow) return;
    ForceClose();
}

void SZ_TC_03::ForceClose() {
    FlashJumpButton(false);
    if (engine::Button* confirm = comfirmButton.Get()) confirm->SetInteractable(false);
    // Calls the base close by name, because the override above would refuse while the flag is
    // down, as it is at the end of a walk.
    if (IsOpen()) BaseGamePanel::CloseWindow();
}

void SZ_TC_03::AttachTask(AT_TaskBase& task) {
    _at03 = dynamic_cast<SZ_AT03*>(&task);
    if (!_at03) Log::Error("SZ_TC_03: 任务不是SZ_AT03");
}

void SZ_TC_03::OnTaskArmed(AT_TaskBase& task) {
    // The task is attached before the board is reset, so the board never opens for confirming with
    // the previous task still in place.
    AttachTask(task);
    CorrectPathData();
}

void SZ_TC_03::OnTaskTimeOut() {
    // The routine is stopped first, so it cannot go on to move the figure or complete the task
    // after the time-out.
    StopRoutine(walk_);
    _isCanClickWindow = false;
    ForceClose();
}

// ---- confirm, skip and the walk ---------------------------------------------------

void SZ_TC_03::Btn_ClickComfirm() {
    if (!_isCanClickWindow) return;
    // Lowered before any branch, so a second tap cannot produce a second result. It is raised
    // again only by CorrectPathData.
    _isCanClickWindow = false;
    SZ_AT03* task = _at03.Get();
    if (!TaskLive()) {
        ForceClose();
        return;
    }
    if (CheckingPathIsCurrect()) {
        FlashJumpButton(false);
        panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] { StartWalk(); }));
        return;
    }
    // The task is told of the loss first and the panel closes after it; the marks stay until the
    // next arming clears them.
    task->TaskFailureDotings();
    ForceClose();
}

void SZ_TC_03::SkipGame() {
    SetClickValues(_currectArr);
    FlashJumpButton(false);
    // As a confirm does: nothing closes or confirms the board while it is walked.
    _isCanClickWindow = false;
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] { StartWalk(); }));
}

void SZ_TC_03::StartWalk() {
    _isCanClickWindow = false;
    // The handle is kept so that a time-out can stop the walk.
    walk_ = StartRoutine(OrvelOnShip(), "OrvelOnShip");
}

engine::Routine SZ_TC_03::OrvelOnShip() {
    Node* o = orvel.Get();
    // The path is stored from its far end, so a list of 5, 6, 7 is walked as 7, 6, 5. The moves
    // start at about 0, 0.2 and 0.4 s, and the one to the end point at about 0.6 s.
    for (int i = static_cast<int>(_currectArr.size()) - 1; i >= 0; --i) {
        SZ_TC_03_ClickModule* cell = Cell(_currectArr[static_cast<size_t>(i)]);
        if (o && cell) {
            // The cell lights when the figure arrives, which is later than this step, so the
            // callback keeps a handle and checks it.
            engine::Handle<SZ_TC_03_ClickModule> lit(cell);
            engine::tween::MoveTo(o, cell->GetNode()->Position(), kStepMove)
                .SetEase(engine::Ease::Linear)
                .OnComplete([lit] {
                    if (SZ_TC_03_ClickModule* c = lit.Get()) c->FlashCurrectObj(true);
                });
        }
        // The wait is outside the check, so an entry without a cell still takes its time in the
        // walk.
        co_await engine::WaitSeconds{kStepGap};
    }
    Node* end = endTransform.Get();
    // Without a figure or end point the last move is dropped, but the play still goes on to
    // complete and close.
    if (!o || !end) {
        Log::Error("SZ_TC_03: 没有设置人物或终点");
    } else {
        engine::tween::MoveTo(o, end->Position(), kEndMove).SetEase(engine::Ease::Linear);
        co_await engine::WaitSeconds{kEndMove};
    }
    // A walk that ends after the slot ran out completes nothing.
    if (TaskLive()) CompletePanelTask();
    ForceClose();
}

QV_COMPONENT(SZ_TC_03);
