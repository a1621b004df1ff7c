/*
 * Collects seven symbols from two keys, shows each at its position and compares them with the code
 * copied from the task when the panel opens. nowPos is both the next position to fill and the
 * lock: once it equals kPositions, Key refuses input until Retry sets it back to 0. A right code
 * leads through the right mark to Win, a wrong one through the wrong mark to the lose flow.
 * SkipGame fills in the code itself and joins at the right mark.
 */
#include "cities/CQ/Game5_JFBMX_CQ.h"

#include <utility>

#include "cities/CQ/AT_IssueTask_JFBMX_CQ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

namespace tw = engine::tween;
using nodesteps::At;

void Game5_JFBMX_CQ::Describe(engine::Fields<Game5_JFBMX_CQ>& f) {
    using T = Game5_JFBMX_CQ;
    f.Base<BaseGamePanel>();
    f.Field("aT_IssueTask_JFBMX_CQ", &T::aT_IssueTask_JFBMX_CQ);
    f.Field("skipButton", &T::skipButton);
    f.Field("passwords_0", &T::passwords_0);
    f.Field("passwords_1", &T::passwords_1);
    f.Field("ToF", &T::ToF);
    f.Field("allBtn", &T::allBtn);
    f.Method("ClickButton_0", &T::ClickButton_0);
    f.Method("ClickButton_1", &T::ClickButton_1);
}

AT_TaskBase* Game5_JFBMX_CQ::PanelTask() const {
    return aT_IssueTask_JFBMX_CQ.Get();
}

void Game5_JFBMX_CQ::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    const AT_IssueTask_JFBMX_CQ* task = aT_IssueTask_JFBMX_CQ.Get();
    if (!task) return;
    password = task->password;
    if (task->isShowSkip) OfferSkip(true);
}

// Fades one of the two marks and then runs the optional callback. If the mark has no image the
// callback runs at once, so a win or loss does not depend on the picture being there.
void Game5_JFBMX_CQ::FadeMark(int mark, float to, float seconds, std::function<void()> then) {
    engine::Node* n = At(ToF, mark);
    auto* img = n ? n->GetComponent<engine::Image>() : nullptr;
    if (!img) {
        if (then) then();
        return;
    }
    // Stops an earlier fade on the same image, so that two tweens do not write its alpha at once.
    tw::KillTweens(img);
    engine::Tween t = tw::FadeGraphic(img, to, seconds);
    if (then) t.OnComplete(std::move(then));
}

void Game5_JFBMX_CQ::Key(int symbol) {
    if (nowPos >= kPositions || TaskOver()) return;
    nodesteps::SetShown(symbol == 1 ? passwords_1 : passwords_0, nowPos, true);
    inputWord.push_back(symbol);
    if (++nowPos == kPositions) JudgeTrue();
}

void Game5_JFBMX_CQ::JudgeTrue() {
    for (int i = 0; i < kPositions; ++i) {
        // The size test makes a code shorter than seven symbols count as wrong instead of reading
        // past its end.
        const bool same = i < static_cast<int>(password.size()) &&
                          inputWord[static_cast<size_t>(i)] == password[static_cast<size_t>(i)];
        if (!same) {
            FadeMark(0, 1, 0.3f, engine::Guard(this, [this] {
                         ShowPanelLoseFlow(kFailText, kAgainText, TaskSlot(),
                                           engine::Guard(this, [this] { Retry(); }),
                                           engine::Guard(this, [this] { GiveUp(); }));
                     }));
            return;
        }
        // Reached on the seventh match only if rightNum began at 0, since the loop returns at the
        // first mismatch. With 3 left from an earlier attempt, the fourth match would already
        // trigger the win, so Retry must clear it.
        if (++rightNum == kPositions) FadeMark(1, 1, 0.3f, engine::Guard(this, [this] { Win(0); }));
    }
}

void Game5_JFBMX_CQ::Win(float after) {
    auto won = engine::Guard(this, [this] {
        panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                                CompletePanelTask();
                                CloseWindow();
                                HideSkip();
                            }));
    });
    if (after <= 0)
        won();
    else
        PXUtils::TimeTween(after, {}, won).SetTarget(this);
}

void Game5_JFBMX_CQ::ClearNumber() {
    nodesteps::SetShown(passwords_0, false);
    nodesteps::SetShown(passwords_1, false);
    // Key appends and JudgeTrue reads from index 0, so without this the next attempt would be
    // judged on the old symbols.
    inputWord.clear();
}

void Game5_JFBMX_CQ::CloseButtons() {
    for (auto& h : allBtn)
        if (engine::Button* b = h.Get())
            if (auto* img = b->GetNode()->GetComponent<engine::Image>())
                img->SetRaycastTarget(false);
}

void Game5_JFBMX_CQ::OpenButtons() {
    for (auto& h : allBtn)
        if (engine::Button* b = h.Get())
            if (auto* img = b->GetNode()->GetComponent<engine::Image>())
                img->SetRaycastTarget(true);
}

void Game5_JFBMX_CQ::Retry() {
    // Keys stay off for the second in which the wrong mark remains visible; the timer below fades
    // it and opens them again.
    CloseButtons();
    nowPos = 0;
    rightNum = 0;
    ClearNumber();
    // OpenGameWindow reads this flag, so after one failure the skip is offered whenever the panel
    // is opened again.
    if (AT_IssueTask_JFBMX_CQ* task = aT_IssueTask_JFBMX_CQ.Get()) task->isShowSkip = true;
    PXUtils::TimeTween(1, {},
                       engine::Guard(this,
                                     [this] {
                                         FadeMark(0, 0.01f, 0.3f);
                                         OpenButtons();
                                     }))
        .SetTarget(this);
}

void Game5_JFBMX_CQ::GiveUp() {
    if (AT_IssueTask_JFBMX_CQ* task = aT_IssueTask_JFBMX_CQ.Get()) task->TaskManualFail();
    CloseWindow();
}

void Game5_JFBMX_CQ::SkipGame() {
    CloseButtons();
    ClearNumber();
    for (int i = 0; i < kPositions && i < static_cast<int>(password.size()); ++i)
        nodesteps::SetShown(password[static_cast<size_t>(i)] == 1 ? passwords_1 : passwords_0, i,
                            true);
    // The code shown for good: the keys take no more symbols.
    nowPos = kPositions;
    // The mark takes 0.5 s and Win waits 1 s more, so the filled-in code stays in view for about
    // 1.5 s before the win show.
    FadeMark(1, 1, 0.5f, engine::Guard(this, [this] { Win(1); }));
}

QV_COMPONENT(Game5_JFBMX_CQ);
