/*
 * Plays a one-stroke drawing on a fixed graph. InitData turns the padded tables into rows of
 * allowed next points, and lastofIndex names the row in use. CheckNextStep lights what that row
 * still offers; a tap goes through ClickButtonOfIndex, which draws the line and moves lastofIndex
 * on, and CheckResult then ends the game or lights the next choice. isOver shuts out taps after a
 * win, a loss, a skip or a timeout, until ResetGame clears it. The task object hears of the result
 * in FinishWon or GiveUp.
 */
#include "cities/TT/AT_Game1_DMCH_TT.h"

#include <algorithm>
#include <string>

#include "cities/TT/AT_IssueTask_DMCH_TT.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

using engine::Log;

namespace {
constexpr int kSlot = 1;  // the slot the scene gives the task; used without a task
}  // namespace

void AT_Game1_DMCH_TT::Describe(engine::Fields<AT_Game1_DMCH_TT>& f) {
    using T = AT_Game1_DMCH_TT;
    f.Base<BaseGamePanel>();
    f.Field("point_btns", &T::point_btns);
    f.Field("tranform_lines", &T::tranform_lines);
    f.Field("taskComp", &T::taskComp);
    f.Field("skip_button", &T::skip_button);
    f.Field("btn_imgs", &T::btn_imgs);
}

AT_Game1_DMCH_TT::AT_Game1_DMCH_TT() {
    defaultSlot = kSlot;
    // Offered once, at the first opening: a closing keeps it for the next.
    skipRules.hideOnClose = false;
}

AT_TaskBase* AT_Game1_DMCH_TT::PanelTask() const {
    return taskComp.Get();
}

void AT_Game1_DMCH_TT::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    isOpen_ = true;
}

void AT_Game1_DMCH_TT::CloseWindow() {
    // Read before the base call, so it is the lock that held when closing was asked for; a locked
    // close leaves isOpen_ true.
    const bool locked = IsCloseLocked();
    BaseGamePanel::CloseWindow();
    if (!locked) isOpen_ = false;
}

void AT_Game1_DMCH_TT::InitPanel() {
    if (!taskComp) Log::Error("AT_Game1_DMCH_TT: 没有设置一笔画任务");
    OfferSkip(true);
    // Must run before ResetGame, which ends by lighting the first points from points_list; with
    // the list empty nothing would light.
    InitData();
    ResetGame();
    for (size_t k = 0; k < point_btns.size(); ++k) {
        engine::Button* b = point_btns[k].Get();
        if (!b) {
            Log::Error("AT_Game1_DMCH_TT: 没有设置第" + std::to_string(k + 1) + "个点");
            continue;
        }
        const int index = static_cast<int>(k);
        // Bound here and not in ResetGame, so a retry doesn't add a second handler to a button.
        b->Clicked().Add(engine::Guard(this, [this, index] {
            if (!isOver) ClickButtonOfIndex(index);
        }));
    }
}

void AT_Game1_DMCH_TT::InitData() {
    points_list.clear();
    lines_list.clear();
    for (int r = 0; r < kRows; ++r) {
        std::vector<int> points, lines;
        for (int j = 0; j < kJoins; ++j) {
            if (points_array[r][j] < 0) continue;
            points.push_back(points_array[r][j]);
            lines.push_back(lines_array[r][j]);
        }
        points_list.push_back(std::move(points));
        lines_list.push_back(std::move(lines));
    }
}

bool AT_Game1_DMCH_TT::Visited(int button) const {
    return std::find(clickedIdxs.begin(), clickedIdxs.end(), button) != clickedIdxs.end();
}

void AT_Game1_DMCH_TT::SetMarker(int button, bool lit, int picture) {
    engine::Button* b = button >= 0 && button < static_cast<int>(point_btns.size())
                            ? point_btns[button].Get()
                            : nullptr;
    engine::Image* img = b ? b->GetNode()->GetComponent<engine::Image>() : nullptr;
    if (!img) return;
    if (lit) {
        if (!btn_imgs.empty())
            img->SetSprite(btn_imgs[std::min(picture, static_cast<int>(btn_imgs.size()) - 1)]);
        img->SetColor(PXUtils::alpha1Color);
    } else {
        // Only the colour changes. The click handler stays bound, so ClickButtonOfIndex has to
        // check the row itself.
        img->SetColor(PXUtils::alpha0Color);
    }
}

void AT_Game1_DMCH_TT::SetMark(int button, bool shown) {
    engine::Button* b = button >= 0 && button < static_cast<int>(point_btns.size())
                            ? point_btns[button].Get()
                            : nullptr;
    engine::Node* n = b ? b->GetNode() : nullptr;
    if (n && n->ChildCount() > 0) n->GetChild(0)->SetActive(shown);
}

void AT_Game1_DMCH_TT::SetLine(int line, bool shown) {
    engine::Node* n = line >= 0 && line < static_cast<int>(tranform_lines.size())
                          ? tranform_lines[line].Get()
                          : nullptr;
    if (n) n->SetActive(shown);
}

void AT_Game1_DMCH_TT::ResetGame() {
    for (int k = 0; k < static_cast<int>(point_btns.size()); ++k) {
        SetMarker(k, false, 0);
        SetMark(k, false);
    }
    lastofIndex = 0;
    clickedIdxs.clear();
    isOver = false;
    won_ = false;
    for (int l = 0; l < static_cast<int>(tranform_lines.size()); ++l) SetLine(l, false);
    // Needs the empty visited list and lastofIndex 0 set above; row 0 then lights points 1, 2 and
    // 8.
    CheckNextStep();
}

void AT_Game1_DMCH_TT::CheckNextStep() {
    if (lastofIndex < 0 || lastofIndex >= static_cast<int>(points_list.size())) return;
    int offered = 0;
    for (int p : points_list[lastofIndex]) {
        if (Visited(p - 1)) continue;
        // Tables count points from 1, buttons from 0. The counter moves only for unvisited points,
        // so from point 2 with point 1 visited, point 3 gets picture 0 and point 8 picture 1.
        SetMarker(p - 1, true, offered++);
    }
    // A stroke that already ended (too early at point 18) has lost once.
    if (offered == 0 && !isOver) Lose();
}

void AT_Game1_DMCH_TT::Lose() {
    isOver = true;
    HideSkip();
    // A loss after the task ended (it timed out) offers no retry to pay for.
    if (TaskOver()) return;
    ShowPanelLoseFlow(kFailTextID, kAgainTextID, TaskSlot(),
                      engine::Guard(this,
                                    [this] {
                                        // The task may have ended while the offer was open; the
                                        // lost stroke then stays as it is.
                                        if (TaskOver()) return;
                                        ShowSkip();
                                        ResetGame();
                                    }),
                      engine::Guard(this, [this] { GiveUp(); }));
}

void AT_Game1_DMCH_TT::ClickButtonOfIndex(int button) {
    if (lastofIndex < 0 || lastofIndex >= static_cast<int>(points_list.size())) return;
    const std::vector<int>& row = points_list[lastofIndex];
    const auto at = std::find(row.begin(), row.end(), button + 1);
    // A tap on a point not joined to the current one is ignored.
    if (at == row.end()) return;
    const int line = lines_list[lastofIndex][at - row.begin()];
    if (button >= static_cast<int>(point_btns.size()) || !point_btns[button] ||
        line >= static_cast<int>(tranform_lines.size())) {
        Log::Error("数组越界---点击：" + std::to_string(button + 1) + "上一次点击: + " +
                   std::to_string(lastofIndex));
        return;
    }
    for (int p : row) SetMarker(p - 1, false, 0);
    if (Visited(button)) return;
    clickedIdxs.push_back(button);
    // Point 18 reached as, say, the tenth point leaves clickedIdxs at 10, so the stroke is lost;
    // the code below still draws that last step.
    if (button == kPoints - 1 && static_cast<int>(clickedIdxs.size()) < kPoints) Lose();
    SetMark(button, true);
    SetLine(line, true);
    lastofIndex = button + 1;
    CheckResult();
}

void AT_Game1_DMCH_TT::CheckResult() {
    // Visited points are never added twice, and an early point 18 stops further taps, so a count
    // of 18 means a full stroke that ended on point 18.
    if (static_cast<int>(clickedIdxs.size()) < kPoints) {
        CheckNextStep();
        return;
    }
    won_ = true;
    isOver = true;
    HideSkip();
    panelsteps::ShowWin(TaskSlot(), nullptr);
    // The win display gets no callback here; this timer finishes the game. After a skip, FinishWon
    // is handed to ShowWin instead.
    PXUtils::TimeTween(kWinCloseSeconds, {}, engine::Guard(this, [this] { FinishWon(); }))
        .SetTarget(this);
}

void AT_Game1_DMCH_TT::FinishWon() {
    // The player may have closed the panel during the wait; the task is completed either way.
    if (isOpen_) CloseWindow();
    if (AT_IssueTask_DMCH_TT* task = taskComp.Get()) task->CompleteTask({0, 0, 0});
}

void AT_Game1_DMCH_TT::GiveUp() {
    if (AT_IssueTask_DMCH_TT* task = taskComp.Get()) task->TaskManualFail();
    if (isOpen_) CloseWindow();
}

void AT_Game1_DMCH_TT::SkipGame() {
    for (int k = 0; k < static_cast<int>(point_btns.size()); ++k) SetMarker(k, false, 0);
    AutoFindHole();
    won_ = true;
    // The skip leaves clickedIdxs and lastofIndex where the player stopped, so isOver alone keeps
    // later taps from drawing on.
    isOver = true;
    HideSkip();
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] { FinishWon(); }));
}

void AT_Game1_DMCH_TT::AutoFindHole() {
    for (int k = 0; k < static_cast<int>(point_btns.size()); ++k) SetMark(k, true);
    for (int l = 0; l < kPoints; ++l) SetLine(l, true);
}

void AT_Game1_DMCH_TT::OnTaskTimeOut() {
    // Set directly and not through Lose, so a timeout opens no retry offer.
    isOver = true;
    HideSkip();
    if (isOpen_) CloseWindow();
}

QV_COMPONENT(AT_Game1_DMCH_TT);
