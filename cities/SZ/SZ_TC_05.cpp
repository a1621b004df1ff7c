/*
 * Runs a puzzle of linked knobs, holding the panel-wide state while each knob holds its own
 * position. OnCreate gives the knobs their start, target, step and a way back to this panel. A tap
 * closes the isCanRotate lock, turns its knob and comes back through FollowRotate for the linked
 * ones; a finished turn calls GameCompelted until isGameOver is set. Solving and skipping both end
 * in Win, whose pop-up callback completes the task and closes the window.
 */
#include "cities/SZ/SZ_TC_05.h"

#include "cities/SZ/SZSteps.h"
#include "cities/SZ/SZ_AT05.h"
#include "cities/SZ/SZ_TC_05_RotateModule.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/minigames/PanelSteps.h"

using engine::Log;

void SZ_TC_05::Describe(engine::Fields<SZ_TC_05>& f) {
    using T = SZ_TC_05;
    f.Base<BaseGamePanel>();
    f.Field("RotateModules", &T::RotateModules);
    f.Field("startIndex", &T::startIndex);
    f.Field("currectIndex", &T::currectIndex);
    f.Field("perRotateVlaue", &T::perRotateVlaue);
    f.Field("jumpGameButton", &T::jumpGameButton);
}

SZ_TC_05::SZ_TC_05() {
    skipRules = szsteps::SkipRulesSZ();
    defaultSlot = 5;
}

AT_TaskBase* SZ_TC_05::PanelTask() const {
    return _at05.Get();
}

engine::Node* SZ_TC_05::SkipButton() const {
    engine::Button* b = jumpGameButton.Get();
    return b ? b->GetNode() : nullptr;
}

bool SZ_TC_05::CanSkip() const {
    // Refused once the puzzle is solved, so a skip can't show a second win.
    return TaskLive() && !isGameOver;
}

SZ_TC_05_RotateModule* SZ_TC_05::Knob(int id) const {
    if (id < 0 || id >= static_cast<int>(RotateModules.size())) return nullptr;
    return RotateModules[static_cast<size_t>(id)].Get();
}

void SZ_TC_05::OnCreate() {
    BaseGamePanel::OnCreate();
    InitModules();
    if (engine::Button* jump = jumpGameButton.Get())
        jump->ReplaceClickListeners(engine::Guard(this, [this] { OnClickSkipButton(); }));
    isCanRotate = true;
    isGameOver = false;
}

void SZ_TC_05::InitModules() {
    // Short lists are only logged and set-up goes on, with 0 for a missing entry: with three knobs
    // and startIndex {1, 2}, knob 2 starts at position 0.
    if (RotateModules.size() < 3 || startIndex.size() < RotateModules.size() ||
        currectIndex.size() < RotateModules.size())
        Log::Error("SZ_TC_05: 旋钮至少3个，且每个都要有起始和目标位置");
    for (int id = 0; id < static_cast<int>(RotateModules.size()); ++id) {
        SZ_TC_05_RotateModule* knob = Knob(id);
        if (!knob) continue;
        const int start = id < static_cast<int>(startIndex.size()) ? startIndex[id] : 0;
        const int target = id < static_cast<int>(currectIndex.size()) ? currectIndex[id] : 0;
        knob->InitMoudle(start, target, perRotateVlaue, id, *this);
    }
}

void SZ_TC_05::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    FlashJumpButton(true);
}

void SZ_TC_05::CloseWindow() {
    BaseGamePanel::CloseWindow();
    FlashJumpButton(false);
}

void SZ_TC_05::AttachTask(AT_TaskBase& task) {
    _at05 = dynamic_cast<SZ_AT05*>(&task);
    if (!_at05) Log::Error("SZ_TC_05: 任务不是SZ_AT05");
}

void SZ_TC_05::OnTaskTimeOut() {
    if (IsOpen()) CloseWindow();
}

void SZ_TC_05::FlashJumpButton(bool isshow) {
    szsteps::FlashJumpButton(jumpGameButton, isshow);
}

std::vector<int> SZ_TC_05::LinkedKnobs(int moduleid) {
    // The links are fixed for ids 0 to 2; a further knob turns alone. From positions 0, 0, 0 a tap
    // on knob 1 gives 1, 1, 1, and a tap on knob 0 then gives 2, 2, 1.
    switch (moduleid) {
        case 0:
        case 2:
            return {1};
        case 1:
            return {0, 2};
        default:
            return {};
    }
}

void SZ_TC_05::FollowRotate(int moduleid) {
    // Rotate is called rather than Btn_Click: the tap has already closed the panel's lock, and a
    // linked knob must not pass the turn on to its own links.
    for (int id : LinkedKnobs(moduleid))
        if (SZ_TC_05_RotateModule* knob = Knob(id)) knob->Rotate(1);
}

void SZ_TC_05::GameCompelted() {
    // isCurrect is updated when a turn starts, not when it ends, so the lights and this test go by
    // the positions being turned to. An empty handle doesn't block the win.
    for (const auto& h : RotateModules) {
        const SZ_TC_05_RotateModule* knob = h.Get();
        if (knob && !knob->isCurrect) return;
    }
    // A turn that ends after the slot ran out wins nothing.
    if (!TaskLive()) return;
    isGameOver = true;
    Win();
}

void SZ_TC_05::Win() {
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            if (SZ_AT05* task = _at05.Get()) task->CompleteTask({0, 0, 0});
                            CloseWindow();
                        }));
}

void SZ_TC_05::SkipGame() {
    // Set before anything moves, so a turn that is still running doesn't call GameCompelted when
    // it ends and show a second win.
    isGameOver = true;
    for (int i = 0; i < static_cast<int>(RotateModules.size()); ++i) {
        SZ_TC_05_RotateModule* knob = Knob(i);
        if (!knob) continue;
        const int target = i < static_cast<int>(currectIndex.size()) ? currectIndex[i] : 0;
        // The lights follow the position, so the solved look sets it too.
        knob->SetSolved();
        knob->SetRotateVlaueAni(perRotateVlaue * target, nullptr);
    }
    FlashJumpButton(false);
    Win();
}

QV_COMPONENT(SZ_TC_05);
