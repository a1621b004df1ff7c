/*
 * Runs the phone keypad. The typed digits live in `phone`, and Show copies them to the display
 * after each change. The call key runs IsGameOver, which completes the task or starts the lose
 * flow, whose two ways out are Again and Close. The skip fills in the number and takes the same
 * path.
 */
#include "cities/SH/TC_Game1_SHRX_SH.h"

#include <utility>

#include "cities/SH/AT_IssueTask_SHRX_SH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "level/minigames/PanelLoseFlow.h"

void TC_Game1_SHRX_SH::Describe(engine::Fields<TC_Game1_SHRX_SH>& f) {
    using T = TC_Game1_SHRX_SH;
    f.Base<BaseGamePanel>();
    f.Field("btns", &T::btns);
    f.Field("txt", &T::txt);
    f.Field("exitBtn", &T::exitBtn);
    f.Field("skipBtn", &T::skipBtn);
    f.Field("aT_IssueTask_SHRX_SH", &T::aT_IssueTask_SHRX_SH);
}

TC_Game1_SHRX_SH::TC_Game1_SHRX_SH() {
    defaultSlot = 1;
}

AT_TaskBase* TC_Game1_SHRX_SH::PanelTask() const {
    return aT_IssueTask_SHRX_SH.Get();
}

engine::Node* TC_Game1_SHRX_SH::SkipButton() const {
    engine::Button* b = skipBtn.Get();
    return b ? b->GetNode() : nullptr;
}

void TC_Game1_SHRX_SH::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    OfferSkip(!TaskOver());
    // Needed at every opening, since `phone` outlives a closing.
    Show();
    if (isAdd) return;
    isAdd = true;
    const int keys = static_cast<int>(btns.size());
    for (int i = 0; i < keys; ++i) {
        engine::Button* b = btns[static_cast<size_t>(i)].Get();
        if (!b) continue;
        // The last button is the call key; each other one types its own position. With eleven
        // buttons, 0 to 9 type digits and 10 calls, so the order in `btns` matters.
        if (i == keys - 1)
            b->ReplaceClickListeners(engine::Guard(this, [this] { IsGameOver(); }));
        else
            b->ReplaceClickListeners(engine::Guard(this, [this, i] { ClickBtn(i); }));
    }
    if (engine::Button* s = skipBtn.Get())
        s->ReplaceClickListeners(engine::Guard(this, [this] { OnClickSkipButton(); }));
    if (engine::Button* e = exitBtn.Get())
        e->ReplaceClickListeners(engine::Guard(this, [this] { ClcikExit(); }));
}

void TC_Game1_SHRX_SH::Show() {
    if (engine::Text* t = txt.Get()) t->SetText(phone);
}

void TC_Game1_SHRX_SH::ClickBtn(int index) {
    // With an eight-digit number, a ninth key press is ignored.
    if (phone.size() >= currentIndex.size()) return;
    phone += std::to_string(index);
    Show();
}

void TC_Game1_SHRX_SH::ClcikExit() {
    // pop_back on an empty string is undefined behaviour.
    if (phone.empty()) return;
    phone.pop_back();
    Show();
}

void TC_Game1_SHRX_SH::IsGameOver() {
    AT_IssueTask_SHRX_SH* task = aT_IssueTask_SHRX_SH.Get();
    if (!task || TaskOver()) return;
    // The whole strings are compared, so a number too short, or an empty display, loses as well.
    if (phone == currentIndex) {
        task->CompleteTask({0, 0, 0});
        CloseWindow();
        return;
    }
    // The first callback is the retry, which clears the digits and keeps the panel open; the
    // second gives up and fails the task.
    ShowPanelLoseFlow(kFailText, kAgainText, TaskSlot(), engine::Guard(this, [this] { Again(); }),
                      engine::Guard(this, [this] { Close(); }));
}

void TC_Game1_SHRX_SH::Again() {
    phone.clear();
    Show();
}

void TC_Game1_SHRX_SH::Close() {
    CloseWindow();
    if (AT_IssueTask_SHRX_SH* task = aT_IssueTask_SHRX_SH.Get()) task->TaskManualFail();
}

void TC_Game1_SHRX_SH::SkipGame() {
    // Replaces whatever was typed, so IsGameOver finds a match and cannot enter the lose flow.
    phone = currentIndex;
    Show();
    IsGameOver();
    HideSkip();
}

void TC_Game1_SHRX_SH::OnTaskTimeOut() {
    if (IsOpen()) CloseWindow();
}

QV_COMPONENT(TC_Game1_SHRX_SH);
