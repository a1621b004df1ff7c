/*
 * Runs a puzzle of lights in which each tap flips a whole row and column. OnStart binds the
 * buttons to the text of their labels, and the first OpenGameWindow has StartGame collect the
 * nodes and lay out kStart. From then on Z_ClickWindow changes on_off through Flip, and
 * JudgeResult reads on_off to find the win. A win and SkipGame both set isOver and pass through
 * ShowWinThenEnd to End, which closes the panel and completes the task if it is still running.
 */
#include "cities/BJ/TC_Game4_SYRTG_BJ.h"

#include <utility>

#include "cities/BJ/AT_IssueTask_SYRTG_BJ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelSteps.h"

const TC_Game4_SYRTG_BJ::Board TC_Game4_SYRTG_BJ::kStart{{
    {false, false, true, true, true, true},
    {false, false, false, false, true, false},
    {true, false, true, true, false, true},
    {true, false, true, true, false, true},
    {true, false, true, true, false, true},
    {true, true, false, false, true, false},
}};

void TC_Game4_SYRTG_BJ::Describe(engine::Fields<TC_Game4_SYRTG_BJ>& f) {
    using T = TC_Game4_SYRTG_BJ;
    f.Base<BaseGamePanel>();
    f.Field("windows", &T::windows);
    f.Field("aT_IssueTask_SYRTG_BJ", &T::aT_IssueTask_SYRTG_BJ);
    f.Field("skipButton", &T::skipButton);
}

engine::Node* TC_Game4_SYRTG_BJ::Window(int r, int c) const {
    const int i = r * kSide + c;
    if (i < 0 || i >= static_cast<int>(windows.size())) return nullptr;
    return windows[static_cast<size_t>(i)].Get();
}

void TC_Game4_SYRTG_BJ::OnStart() {
    BaseGamePanel::OnStart();
    if (static_cast<int>(windows.size()) != kSide * kSide)
        engine::Log::Error("TC_Game4_SYRTG_BJ: 需要36扇窗户，实有" +
                           std::to_string(windows.size()));
    // Each window's button reports the "row.column" text of its label.
    for (auto& h : windows) {
        engine::Node* w = h.Get();
        auto* b = w ? w->GetComponent<engine::Button>() : nullptr;
        auto* label = w ? w->GetComponentInChildren<engine::Text>(true) : nullptr;
        if (!b || !label) {
            engine::Log::Error("TC_Game4_SYRTG_BJ: 窗户缺少按钮或编号");
            continue;
        }
        // The text is copied once here, so a label changed later does not alter what its button
        // reports.
        const std::string numstr = label->GetText();
        b->Clicked().Add(engine::Guard(this, [this, numstr] { Z_ClickWindow(numstr); }));
    }
}

void TC_Game4_SYRTG_BJ::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    isInOpen = true;
    if (isOnlyOne) {
        isOnlyOne = false;
        StartGame();
    }
    if (!isOver) OfferSkip(true);
}

void TC_Game4_SYRTG_BJ::CloseWindow() {
    BaseGamePanel::CloseWindow();
    isInOpen = false;
    // This also runs when End closes the panel, which is why End calls HideElement only
    // afterwards.
    if (AT_IssueTask_SYRTG_BJ* t = aT_IssueTask_SYRTG_BJ.Get()) t->SetElementBox(true);
}

void TC_Game4_SYRTG_BJ::OnTaskTimeOut() {
    if (isInOpen) CloseWindow();
}

AT_TaskBase* TC_Game4_SYRTG_BJ::PanelTask() const {
    return aT_IssueTask_SYRTG_BJ.Get();
}

void TC_Game4_SYRTG_BJ::StartGame() {
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c) {
            engine::Node* w = Window(r, c);
            engine::Button* b = w ? w->GetComponent<engine::Button>() : nullptr;
            buttons_window[r][c] = b;
            if (b) b->SetInteractable(false);
            // The lit picture is the second child, so a window with fewer than two children has
            // none; its state in on_off still flips and counts.
            engine::Node* lit = w && w->ChildCount() > 1 ? w->GetChild(1) : nullptr;
            window_on[r][c] = lit;
            if (lit) lit->SetActive(false);
            // Everything is set dark first because Flip toggles: on a dark board, flipping the
            // true cells of kStart gives exactly that pattern.
            on_off[r][c] = false;
        }
    for (int r = 0; r < kSide; ++r)
        for (int c = 0; c < kSide; ++c)
            if (kStart[r][c]) Flip(r, c);
    SetButtons(true);
}

void TC_Game4_SYRTG_BJ::Flip(int r, int c) {
    on_off[r][c] = !on_off[r][c];
    if (engine::Node* lit = window_on[r][c].Get()) lit->SetActive(on_off[r][c]);
}

void TC_Game4_SYRTG_BJ::SetButtons(bool on) {
    for (auto& row : buttons_window)
        for (auto& h : row)
            if (engine::Button* b = h.Get()) b->SetInteractable(on);
}

void TC_Game4_SYRTG_BJ::Z_ClickWindow(const std::string& numstr) {
    if (isOver) return;
    const size_t dot = numstr.find('.');
    const std::string rowPart = numstr.substr(0, dot);
    // Without a dot the whole text is the row and the column part is empty, so "3" means row 3,
    // column 0. Rows and columns count from 0: "5.5" is the last window and "6.1" is refused.
    const std::string colPart = dot == std::string::npos ? std::string() : numstr.substr(dot + 1);
    const int r = PXUtils::StringToInt(rowPart);
    const int c = PXUtils::StringToInt(colPart);
    if (r < 0 || r >= kSide || c < 0 || c >= kSide) {
        engine::Log::Error("TC_Game4_SYRTG_BJ: 窗户编号越界 " + numstr);
        return;
    }
    for (int k = 0; k < kSide; ++k) Flip(r, k);
    for (int k = 0; k < kSide; ++k)
        if (k != r) Flip(k, c);
    if (!JudgeResult()) return;
    isOver = true;
    SetButtons(false);
    HideSkip();
    ShowWinThenEnd();
}

bool TC_Game4_SYRTG_BJ::JudgeResult() const {
    for (const auto& row : on_off)
        for (bool lit : row)
            if (!lit) return false;
    return true;
}

void TC_Game4_SYRTG_BJ::ShowWinThenEnd() {
    AT_IssueTask_SYRTG_BJ* t = aT_IssueTask_SYRTG_BJ.Get();
    // End looks the task up again, since it may be gone once the pop-up closes.
    panelsteps::ShowWin(t ? t->achievementID : -1, engine::Guard(this, [this] { End(); }));
}

void TC_Game4_SYRTG_BJ::End() {
    CloseWindow();
    AT_IssueTask_SYRTG_BJ* t = aT_IssueTask_SYRTG_BJ.Get();
    if (!t) return;
    t->HideElement();
    // A task that timed out during the pop-up stays failed.
    if (!t->IsTaskOver()) t->CompleteTask(engine::Vec3{});
}

void TC_Game4_SYRTG_BJ::SkipGame() {
    isOver = true;
    HideSkip();
    SetButtons(false);
    // Only the pictures are lit and on_off keeps its old values; that does no harm because isOver
    // stops further taps before JudgeResult is asked.
    for (auto& row : window_on)
        for (auto& h : row)
            if (engine::Node* lit = h.Get()) lit->SetActive(true);
    PXUtils::TimeTween(kSkipWinDelay, {}, engine::Guard(this, [this] { ShowWinThenEnd(); }))
        .SetTarget(this);
}

QV_COMPONENT(TC_Game4_SYRTG_BJ);
