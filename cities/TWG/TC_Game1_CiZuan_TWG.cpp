/*
 * Runs a ring puzzle against a countdown. Open_CiZuan starts or resumes a game, OnUpdate turns the
 * wheels and counts down, and Click raises a ring and asks isGameOver whether the counts match. A
 * match stops the clock, and StartEnd then flies the pieces in, completes the task and closes the
 * window. isRote gates both the clock and the presses, while matched_, gaveUp_ and paused_ carry
 * the outcome between closing and reopening.
 */
#include "cities/TWG/TC_Game1_CiZuan_TWG.h"

#include <algorithm>
#include <cmath>

#include "cities/TWG/AT_IssueTask_JZ_TWG.h"
#include "cities/TWG/PuzzleSteps_TWG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelLoseFlow.h"

using engine::Log;
using engine::Node;
using engine::Vec3;

void TC_Game1_CiZuan_TWG::Describe(engine::Fields<TC_Game1_CiZuan_TWG>& f) {
    using T = TC_Game1_CiZuan_TWG;
    f.Base<BaseGamePanel>();
    f.Field("btns", &T::btns);
    f.Field("trans", &T::trans);
    f.Field("correctOrder", &T::correctOrder);
    f.Field("bigCircle", &T::bigCircle);
    f.Field("smallCircle", &T::smallCircle);
    f.Field("zhuzi", &T::zhuzi);
    f.Field("textTime", &T::textTime);
    f.Field("iosSkip", &T::iosSkip);
    f.Field("zuan", &T::zuan);
    f.Field("dong", &T::dong);
    f.Field("skip", &T::skip);
    f.Field("aT_IssueTask_JZ_TWG", &T::aT_IssueTask_JZ_TWG);
}

void TC_Game1_CiZuan_TWG::OnCreate() {
    BaseGamePanel::OnCreate();
    // One press count per button, sized before any handler can index it.
    count.assign(btns.size(), 0);
    if (trans.size() < btns.size())
        Log::Error("TC_Game1_CiZuan_TWG: 圆环比按钮少 " + std::to_string(trans.size()));
    if (correctOrder.empty() || correctOrder.size() > count.size())
        Log::Error("TC_Game1_CiZuan_TWG: 目标顺序长度无效 " + std::to_string(correctOrder.size()));
    // Rest positions are taken before any press. An unset ring still gets an entry, so
    // ringOrigins_ keeps the same indices as trans.
    for (const auto& h : trans) {
        Node* ring = h.Get();
        ringOrigins_.push_back(ring ? ring->LocalPosition() : Vec3{});
    }
    for (size_t i = 0; i < btns.size(); ++i) {
        engine::Button* b = btns[i].Get();
        if (!b) continue;
        const int k = static_cast<int>(i);
        b->Clicked().Add(engine::Guard(this, [this, k] { Click(k); }));
    }
    HideSkip();
}

AT_TaskBase* TC_Game1_CiZuan_TWG::PanelTask() const {
    return aT_IssueTask_JZ_TWG.Get();
}

void TC_Game1_CiZuan_TWG::SetButtons(bool on) {
    for (const auto& h : btns)
        if (engine::Button* b = h.Get()) b->SetInteractable(on);
}

// Drops the fraction, holds negatives at 0 and pads to two digits: 9.8 gives "09", 75 gives "75".
std::string TC_Game1_CiZuan_TWG::TimeText(float seconds) {
    const int s = std::max(0, static_cast<int>(seconds));
    return s < 10 ? "0" + std::to_string(s) : std::to_string(s);
}

void TC_Game1_CiZuan_TWG::ShowTime() {
    if (engine::Text* t = textTime.Get()) t->SetText(TimeText(finishTime));
}

void TC_Game1_CiZuan_TWG::ResetRings() {
    std::fill(count.begin(), count.end(), 0);
    for (size_t i = 0; i < trans.size(); ++i)
        if (Node* ring = trans[i].Get()) ring->SetLocalPosition(ringOrigins_[i]);
}

// ---- opening and closing ------------------------------------------------------------

void TC_Game1_CiZuan_TWG::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    open_ = true;
    // After a match there is nothing left to skip, so reopening makes no offer.
    if (!matched_) OfferSkip(true);
}

void TC_Game1_CiZuan_TWG::Open_CiZuan() {
    // A game left midway just gets its clock back; counts, rings and remaining time stay as they
    // were.
    if (paused_) {
        paused_ = false;
        isRote = true;
        return;
    }
    Init();
}

void TC_Game1_CiZuan_TWG::Init() {
    // isActive stays set after a win or a loss, so opening again doesn't restart a finished game;
    // GameAgain clears it first.
    if (isActive) return;
    finishTime = kStartSeconds;
    timer = 0;
    isActive = true;
    isRote = true;
    matched_ = false;
    gaveUp_ = false;
    ResetRings();
    SetButtons(true);
    ShowTime();
}

void TC_Game1_CiZuan_TWG::CloseWindow() {
    // After a match both the pillar's tween and StartEnd's timer call this; open_ lets the first
    // one act and turns the later one away.
    if (!open_) return;
    open_ = false;
    BaseGamePanel::CloseWindow();
    // The game is decided, so its opener is put away as well.
    if (matched_ || gaveUp_) {
        if (AT_IssueTask_JZ_TWG* task = aT_IssueTask_JZ_TWG.Get()) task->SetOpenerActive(false);
        return;
    }
    // Left before the match: the clock must not run on unseen.
    if (isRote) {
        isRote = false;
        // Set just when the clock was running; a game already stopped by the lose pop-ups is not
        // marked for resuming.
        paused_ = true;
    }
}

// ---- play ----------------------------------------------------------------------------------

void TC_Game1_CiZuan_TWG::OnUpdate() {
    if (!isRote || iosSkip) return;
    Node* wheel = bigCircle.Get();
    if (wheel) wheel->Rotate({0, 0, -1});
    if (Node* inner = smallCircle.Get()) inner->Rotate({0, 0, 0.25f});
    if (Node* pillar = zhuzi.Get()) pillar->Rotate({0, 0, 0.25f});
    // The wheel's latest angle is kept because isGameOver builds the closing turn from it.
    if (wheel) endPos = wheel->LocalEulerAngles();
    timer += engine::Time::DeltaTime();
    // The clock ticks on the first update where more than one second has gathered, then gathers
    // from zero: with updates of 0.4 s that is the third, at 1.2 s.
    if (timer <= 1) return;
    timer = 0;
    finishTime -= 1;
    ShowTime();
    if (finishTime > 0) return;
    // Stopped before the pop-ups open, so neither the countdown nor Click goes on behind them.
    isRote = false;
    HideSkip();
    ShowPanelLoseFlow(kLoseTextID, kAgainTextID, TaskSlot(),
                      engine::Guard(this, [this] { GameAgain(); }),
                      engine::Guard(this, [this] { CloseGame(); }));
}

void TC_Game1_CiZuan_TWG::Click(int index) {
    // Only a running game takes presses: not behind the lose pop-ups, not
    // once matched.
    if (!isRote || index < 0 || index >= static_cast<int>(count.size())) return;
    // A ring rises at most kMaxSteps times, and a press never lowers it; further presses are
    // ignored without a sound.
    if (count[index] > kMaxSteps - 1) return;
    twgpuzzle::PlayItemClick();
    // The count rises even without a ring to move, because the match is judged by counts, not by
    // positions.
    ++count[index];
    if (index < static_cast<int>(trans.size()))
        if (Node* ring = trans[index].Get()) ring->Translate({0, kStep, 0}, true);
    if (isGameOver()) StartEnd();
}

// Finds the first ring whose count equals the order's first value, or -1 when there is none or the
// order is empty. isGameOver starts its walk there and reuses startIndex for the closing turn.
int TC_Game1_CiZuan_TWG::FindStartIndex() {
    startIndex = -1;
    if (correctOrder.empty()) return -1;
    for (size_t i = 0; i < count.size(); ++i)
        if (count[i] == correctOrder[0]) {
            startIndex = static_cast<int>(i);
            break;
        }
    return startIndex;
}

bool TC_Game1_CiZuan_TWG::isGameOver() {
    const int rings = static_cast<int>(count.size());
    int s = FindStartIndex();
    // An order longer than the rings would walk over some of them twice, so it can't match.
    if (s == -1 || correctOrder.size() > count.size()) {
        Log::Info("失败");
        return false;
    }
    for (int want : correctOrder) {
        if (count[s] != want) {
            Log::Info("失败");
            return false;
        }
        // The walk wraps round, so the solution may start at any ring: counts 1, 3, 2 match the
        // order 3, 2, 1 from ring 1, then 2, then 0.
        s = (s + 1) % rings;
    }
    isRote = false;
    matched_ = true;
    Log::Info("结束");
    SetButtons(false);
    HideSkip();
    // With x and y at 0 the length is the size of the wheel's z angle. A wheel at 30 and
    // startIndex 2 give 30 + 90 + 45 = 165.
    const float len = std::sqrt(endPos.x * endPos.x + endPos.y * endPos.y + endPos.z * endPos.z);
    const Vec3 target{endPos.x, endPos.y, len + 45.0f * startIndex + 45.0f};
    if (Node* inner = smallCircle.Get())
        engine::tween::LocalRotateTo(inner, target, 0.5f).SetEase(engine::Ease::InQuad);
    // The end of this tween closes the window; without a pillar, StartEnd's timer does it.
    if (Node* pillar = zhuzi.Get())
        engine::tween::LocalRotateTo(pillar, target, 0.5f)
            .SetEase(engine::Ease::InQuad)
            .OnComplete(engine::Guard(this, [this] { CloseWindow(); }));
    return true;
}

void TC_Game1_CiZuan_TWG::StartEnd() {
    // The pieces set off as the timer starts, and the close at its end has no effect if the window
    // is shut already.
    PXUtils::TimeTween(kEndSeconds, engine::Guard(this, [this] { MoveZuan(); }),
                       engine::Guard(this, [this] { CloseWindow(); }))
        .SetTarget(this);
}

void TC_Game1_CiZuan_TWG::CompleteTask() {
    if (AT_IssueTask_JZ_TWG* task = aT_IssueTask_JZ_TWG.Get()) task->CompleteTask({0, 0, 0});
}

void TC_Game1_CiZuan_TWG::MoveZuan() {
    // Piece i goes to hole i; with three pieces and two holes the third stays where it is.
    const size_t pairs = std::min(zuan.size(), dong.size());
    bool flying = false;
    for (size_t i = 0; i < pairs; ++i) {
        Node* piece = zuan[i].Get();
        Node* hole = dong[i].Get();
        if (!piece || !hole) continue;
        piece->SetActive(true);
        flying = true;
        // Both positions are local, so a piece meets its hole when their parents share the same
        // space.
        engine::tween::LocalMoveTo(piece, hole->LocalPosition(), kEndSeconds);
        engine::tween::ScaleTo(piece, hole->LocalScale(), kEndSeconds)
            .OnComplete(engine::Guard(this, [this] { CompleteTask(); }));
    }
    // Without pieces to wait for, the match still completes the task.
    if (!flying) {
        Log::Error("TC_Game1_CiZuan_TWG: 没有设置钻头和孔");
        CompleteTask();
    }
}

void TC_Game1_CiZuan_TWG::GameAgain() {
    // A retry always starts over, although a game was started before.
    isActive = false;
    // A pause mark left over would send the next Open_CiZuan down the resume path instead of Init.
    paused_ = false;
    Init();
    // The window may have been closed by now, and then OpenGameWindow makes the offer later.
    if (open_) OfferSkip(true, 0);
}

void TC_Game1_CiZuan_TWG::CloseGame() {
    // Has to be set before CloseWindow, which reads it to put the opener away.
    gaveUp_ = true;
    if (AT_IssueTask_JZ_TWG* task = aT_IssueTask_JZ_TWG.Get()) task->TaskManualFail();
    CloseWindow();
}

// ---- skip ----------------------------------------------------------------------------------

void TC_Game1_CiZuan_TWG::SkipGame() {
    HideSkip();
    // Stops the clock and the presses while the solution is written in.
    isRote = false;
    paused_ = false;
    // The solution goes in from ring 0, so FindStartIndex returns 0 and the walk matches without
    // wrapping.
    for (size_t k = 0; k < correctOrder.size() && k < count.size(); ++k) {
        count[k] = correctOrder[k];
        if (k >= trans.size()) continue;
        if (Node* ring = trans[k].Get()) {
            // Translate adds to the present position, so a ring already raised by presses must
            // first go back to its rest position.
            ring->SetLocalPosition(ringOrigins_[k]);
            ring->Translate({0, correctOrder[k] * kSkipStep, 0}, true);
        }
    }
    // The same check and ending as a played match, so a skipped game also completes the task.
    if (isGameOver()) StartEnd();
}

QV_COMPONENT(TC_Game1_CiZuan_TWG);
