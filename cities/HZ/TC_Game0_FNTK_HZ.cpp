/*
 * Plays the line-cutting panel from lifting the cover to winning, losing, skipping or timing out.
 * Lifting the cover sets isCanStart, which lets the clock run and taps count; a tap plays the
 * scissors sequence, and a callback inside it does the cut and judges the order. A loss clears
 * isCanStart and may be retried, while isOver marks an end that GameAgain does not undo.
 */
#include "cities/HZ/TC_Game0_FNTK_HZ.h"

#include <algorithm>
#include <cstdio>

#include "cities/HZ/AT_IssueTask_FBTK_HZ.h"
#include "cities/HZ/HZSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"

using nodesteps::SetShown;

void TC_Game0_FNTK_HZ::Describe(engine::Fields<TC_Game0_FNTK_HZ>& f) {
    using T = TC_Game0_FNTK_HZ;
    f.Base<BaseGamePanel>();
    f.Field("lineImgs", &T::lineImgs);
    f.Field("breakLineSprites", &T::breakLineSprites);
    f.Field("coverBox", &T::coverBox);
    f.Field("scissor", &T::scissor);
    f.Field("scissor_one", &T::scissor_one);
    f.Field("startPos", &T::startPos);
    f.Field("timeText", &T::timeText);
    f.Field("skipButton", &T::skipButton);
    f.Field("aT_IssueTask_FBTK_HZ", &T::aT_IssueTask_FBTK_HZ);
    f.Method("Z_ClickBox", &T::Z_ClickBox);
    f.Method("OnClickSkipButton", &T::OnClickSkipButton);
}

// The part of a second left over is carried on, so the clock does not drift: with ctime 0.9 and a
// frame of 0.2, ctime reaches 1.1, the countdown drops by one and 0.1 stays. At zero it no longer
// ticks.
bool TC_Game0_FNTK_HZ::Tick(float& ctime, int& countdown, float frameSeconds) {
    ctime += frameSeconds;
    if (countdown <= 0 || ctime < 1) return false;
    --countdown;
    ctime -= 1;
    return true;
}

// 125 gives "02:05"; a negative count shows as "00:00".
std::string TC_Game0_FNTK_HZ::ClockText(int countdown) {
    const int c = std::max(countdown, 0);
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", c / 60, c % 60);
    return buf;
}

// With clickCount 1 only index 5 is right. A count outside 0 to 7 is out of order and does not
// read the table.
bool TC_Game0_FNTK_HZ::InOrder(int clickCount, int index) {
    return clickCount >= 0 && clickCount < kLines &&
           kOrder[static_cast<size_t>(clickCount)] == index;
}

AT_TaskBase* TC_Game0_FNTK_HZ::PanelTask() const {
    return aT_IssueTask_FBTK_HZ.Get();
}

bool TC_Game0_FNTK_HZ::CanSkip() const {
    return TaskLive() && !isOver;
}

void TC_Game0_FNTK_HZ::OnCreate() {
    BaseGamePanel::OnCreate();
    intactLineSprites.clear();
    for (int i = 0; i < static_cast<int>(lineImgs.size()); ++i) {
        engine::Image* line = lineImgs[static_cast<size_t>(i)].Get();
        // An empty slot is stored as null, so that this list keeps the same indices as lineImgs;
        // GameAgain uses it to undo the cuts.
        intactLineSprites.push_back(line ? line->GetSprite() : nullptr);
        engine::Node* node = line ? line->GetNode() : nullptr;
        if (auto* b = node ? node->GetComponent<engine::Button>() : nullptr)
            b->ReplaceClickListeners(engine::Guard(this, [this, i] { ClickLines(i); }));
    }
    SetShown(skipButton, false);
}

void TC_Game0_FNTK_HZ::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    OfferSkip(CanSkip(), 0.352f);
}

void TC_Game0_FNTK_HZ::Z_ClickBox() {
    engine::Node* cover = coverBox.Get();
    if (!cover || isCanStart || isOver) return;
    // isCanStart stays false during the lift, so without this a second tap would start another
    // one.
    if (auto* b = cover->GetComponent<engine::Button>()) b->SetInteractable(false);
    engine::tween::LocalMoveY(cover, 445, 0.5f)
        .SetEase(engine::Ease::Linear)
        .SetTarget(cover)
        .OnComplete(engine::Guard(this, [this] {
            // The task can time out during the half second of the lift; the game must not start
            // then.
            if (isOver) return;
            SetLinesTappable(true, false);
            isCanStart = true;
        }));
}

void TC_Game0_FNTK_HZ::OnUpdate() {
    if (!isCanStart) return;
    if (!Tick(ctime, Countdown, engine::Time::DeltaTime())) return;
    minute = Countdown / 60;
    second = Countdown % 60;
    if (engine::Text* t = timeText.Get()) t->SetText(ClockText(Countdown));
    if (Countdown == kRedAt)
        if (engine::Text* t = timeText.Get()) t->SetColor({1, 0, 0, 1});
    // Tick returns false once the countdown is zero, so this loss comes once per try.
    if (Countdown == 0) Lose(kTimeText);
}

void TC_Game0_FNTK_HZ::DownTime() {
    --Countdown;
    minute = Countdown / 60;
    second = Countdown % 60;
}

// With exceptCut the lines in alreadyClick stay off while the others are switched on, so a line
// cannot be cut twice. With on false every line goes off.
void TC_Game0_FNTK_HZ::SetLinesTappable(bool on, bool exceptCut) {
    for (int i = 0; i < static_cast<int>(lineImgs.size()); ++i) {
        engine::Image* line = lineImgs[static_cast<size_t>(i)].Get();
        if (!line) continue;
        const bool cut =
            std::find(alreadyClick.begin(), alreadyClick.end(), i) != alreadyClick.end();
        line->SetRaycastTarget(on && !(exceptCut && cut));
    }
}

// Plays one cut on a timeline: the scissors travel until 0.2 s, the blade swings out and back from
// 0.2 to 0.6 s, the line breaks at 0.3 s, and the scissors return from 0.4 to 0.6 s. Taps are off
// throughout, so cuts cannot overlap.
void TC_Game0_FNTK_HZ::ClickLines(int index) {
    if (!isCanStart) return;
    sequence.Kill();
    SetLinesTappable(false, false);
    alreadyClick.push_back(index);
    engine::Image* line = nodesteps::At(lineImgs, index);
    engine::Node* s = scissor.Get();
    sequence = engine::tween::NewSequence();
    if (s && line) sequence.Insert(0, engine::tween::MoveTo(s, line->GetNode()->Position(), 0.2f));
    if (engine::Node* blade = scissor_one.Get())
        sequence.Insert(0.2f, engine::tween::LocalRotateTo(blade, {0, 0, 20}, 0.2f)
                                  .SetLoops(2, engine::LoopMode::Yoyo));
    sequence.InsertCallback(0.3f, engine::Guard(this, [this, index] { Cut(index); }));
    if (engine::Node* rest = startPos.Get(); s && rest)
        sequence.Insert(0.4f, engine::tween::MoveTo(s, rest->Position(), 0.2f));
    sequence.InsertCallback(0.6f, engine::Guard(this, [this] {
                                // A cut that ended the game has cleared isCanStart, and the lines
                                // then stay off.
                                if (isCanStart) SetLinesTappable(true, true);
                            }));
    sequence.SetTarget(this);
}

void TC_Game0_FNTK_HZ::Cut(int index) {
    if (!isCanStart) return;  // the clock ran out during the cut
    if (engine::Image* line = nodesteps::At(lineImgs, index))
        if (index < static_cast<int>(breakLineSprites.size()))
            line->SetSprite(breakLineSprites[static_cast<size_t>(index)]);
    // The count starts at -1, so the first cut is number 0 and the eighth, which wins, is number 7
    // (kLines - 1).
    ++clickCount;
    if (!InOrder(clickCount, index)) {
        HideSkip();
        Lose(kOrderText);
    } else if (clickCount == kLines - 1) {
        isCanStart = false;
        HideSkip();
        Won(false);
    }
}

void TC_Game0_FNTK_HZ::Lose(int reasonText) {
    isCanStart = false;
    ShowPanelLoseFlow(reasonText, kAgainText, TaskSlot(),
                      engine::Guard(this, [this] { GameAgain(); }),
                      engine::Guard(this, [this] { GameFail(); }));
}

// A skip closes the panel before the task is completed, an ordinary win after it. isOver is set at
// once, so a retry or a skip offered meanwhile has no effect.
void TC_Game0_FNTK_HZ::Won(bool closeFirst) {
    isOver = true;
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this, closeFirst] {
                            if (closeFirst) CloseWindow();
                            if (AT_IssueTask_FBTK_HZ* task = aT_IssueTask_FBTK_HZ.Get())
                                task->CompleteTask({0, 0, 0});
                            if (!closeFirst) CloseWindow();
                        }));
}

void TC_Game0_FNTK_HZ::ShowClock(engine::Color colour) {
    if (engine::Text* t = timeText.Get()) {
        t->SetText(ClockText(Countdown));
        t->SetColor(colour);
    }
}

void TC_Game0_FNTK_HZ::GameAgain() {
    // A retry chosen after the task has timed out must not bring the game back.
    if (isOver) return;
    ShowSkip();
    for (int i = 0; i < static_cast<int>(lineImgs.size()); ++i)
        if (engine::Image* line = lineImgs[static_cast<size_t>(i)].Get())
            if (i < static_cast<int>(intactLineSprites.size()))
                line->SetSprite(intactLineSprites[static_cast<size_t>(i)]);
    // Cleared before the next call and the count, so that all eight lines can be cut again and the
    // order starts from its first entry.
    alreadyClick.clear();
    SetLinesTappable(true, false);
    clickCount = -1;
    Countdown = kSeconds;
    // Drops the leftover fraction, so that the new try begins with a full second.
    ctime = 0;
    ShowClock(engine::Color::Black());
    isCanStart = true;
}

void TC_Game0_FNTK_HZ::GameFail() {
    SetLinesTappable(false, false);
    CloseWindow();
    if (AT_IssueTask_FBTK_HZ* task = aT_IssueTask_FBTK_HZ.Get()) task->TaskManualFail();
}

void TC_Game0_FNTK_HZ::OnTaskTimeOut() {
    isOver = true;
    isCanStart = false;
    // Drops the callbacks still waiting in the sequence, such as a cut or the one that turns the
    // taps back on.
    sequence.Kill();
    SetLinesTappable(false, false);
    HideSkip();
    if (IsOpen()) CloseWindow();
}

void TC_Game0_FNTK_HZ::SkipGame() {
    HideSkip();
    for (int i = 0; i < static_cast<int>(lineImgs.size()); ++i) {
        engine::Image* line = lineImgs[static_cast<size_t>(i)].Get();
        // Whether a line still takes taps serves as the mark of an uncut one; lines already cut
        // are passed over.
        if (!line || !line->RaycastTarget()) continue;
        line->SetRaycastTarget(false);
        if (i < static_cast<int>(breakLineSprites.size()))
            line->SetSprite(breakLineSprites[static_cast<size_t>(i)]);
    }
    isCanStart = false;
    Won(true);
}

QV_COMPONENT(TC_Game0_FNTK_HZ);
