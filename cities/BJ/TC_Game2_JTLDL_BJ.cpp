/*
 * Lights the unfilled areas in turn and lets the player fill whichever one is flashing. The first
 * opening starts a delay and a countdown, after which InitGame builds one paused tween per area;
 * OnUpdate then drives Step, which moves the flash along tweenIndex. Taps do not move the flash
 * themselves: they change the list and set the timer close to its limit, and Step does the rest. A
 * win and a skip both pass through the win pop-up to Finish, while a time-out closes the panel
 * through GameFail.
 */
#include "cities/BJ/TC_Game2_JTLDL_BJ.h"

#include <algorithm>
#include <utility>

#include "cities/BJ/AT_IssueTask_JTL_BJ.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Button.h"
#include "foundation/PXUtils.h"
#include "level/minigames/PanelSteps.h"

void TC_Game2_JTLDL_BJ::Describe(engine::Fields<TC_Game2_JTLDL_BJ>& f) {
    using T = TC_Game2_JTLDL_BJ;
    f.Base<BaseGamePanel>();
    f.Field("images", &T::images);
    f.Field("buttonImages", &T::buttonImages);
    f.Field("aT_IssueTask_JTL_BJ", &T::aT_IssueTask_JTL_BJ);
    f.Field("skipButton", &T::skipButton);
}

engine::Image* TC_Game2_JTLDL_BJ::Area(int i) const {
    if (i < 0 || i >= static_cast<int>(images.size())) return nullptr;
    return images[static_cast<size_t>(i)].Get();
}

AT_TaskBase* TC_Game2_JTLDL_BJ::PanelTask() const {
    return aT_IssueTask_JTL_BJ.Get();
}

void TC_Game2_JTLDL_BJ::OnStart() {
    BaseGamePanel::OnStart();
    // The position in buttonImages is the area number that Z_ClickNums receives, so both image
    // lists need the same order.
    for (int i = 0; i < static_cast<int>(buttonImages.size()); ++i)
        if (engine::Image* area = buttonImages[static_cast<size_t>(i)].Get())
            if (auto* b = area->GetNode()->GetComponent<engine::Button>())
                b->Clicked().Add(engine::Guard(this, [this, i] { Z_ClickNums(i); }));
}

void TC_Game2_JTLDL_BJ::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    isInOpen = true;
    // The delay and countdown run once, even if the panel is closed meanwhile. A panel reopened
    // before they end is picked up by InitGame through isInOpen.
    if (onlyOne) {
        onlyOne = false;
        PXUtils::TimeTween(kPopSeconds, {},
                           engine::Guard(this,
                                         [this] {
                                             panelsteps::StartCountdown(
                                                 0, engine::Guard(this, [this] {
                                                     AT_IssueTask_JTL_BJ* t =
                                                         aT_IssueTask_JTL_BJ.Get();
                                                     // The task may have failed during the countdown; the
                                                     // game is then not built at all.
                                                     if (t && t->taskIsFail) return;
                                                     InitGame();
                                                     if (isInOpen) OfferSkip(true, 0);
                                                 }));
                                         }))
            .SetTarget(this);
        return;
    }
    // Before the countdown's end the game has nothing to resume.
    if (isGameInit && !isOver) {
        isStartGame = true;
        OfferSkip(true);
    }
}

void TC_Game2_JTLDL_BJ::CloseWindow() {
    BaseGamePanel::CloseWindow();
    isInOpen = false;
    // Stops Step but keeps timer, _index and tweenIndex, so a reopened game goes on from the same
    // place.
    isStartGame = false;
}

void TC_Game2_JTLDL_BJ::InitGame() {
    if (isGameInit || isOver) return;
    isGameInit = true;
    // A panel closed during the countdown waits for its next opening.
    isStartGame = isInOpen;
    for (int i = 0; i < kAreas; ++i) {
        engine::Image* area = Area(i);
        if (!area) {
            engine::Log::Error("TC_Game2_JTLDL_BJ: 没有区域" + std::to_string(i));
            continue;
        }
        // The tweens are built paused, and Step restarts one at a time. A 4.8 s turn has room for
        // six fades of 0.8 s, so the yoyo has to repeat.
        tweens[static_cast<size_t>(i)] =
            engine::tween::To(
                area, [](const engine::Image& im) { return im.Alpha(); },
                [](engine::Image& im, float a) { im.SetAlpha(a); }, 1.0f, kFadeSeconds)
                .SetEase(engine::Ease::InOutQuad)
                .SetLoops(-1, engine::LoopMode::Yoyo)
                .Pause();
    }
}

bool TC_Game2_JTLDL_BJ::IsFlashing(int area) const {
    if (area < 0 || area >= kAreas) return false;
    const engine::Tween& t = tweens[static_cast<size_t>(area)];
    return t.IsActive() && t.IsPlaying();
}

void TC_Game2_JTLDL_BJ::SetAreaAlpha(int area, float alpha) {
    if (engine::Image* im = Area(area)) im->SetAlpha(alpha);
}

// Pauses rather than kills, because an unfilled area is restarted when its turn comes round again.
void TC_Game2_JTLDL_BJ::StopArea(int area) {
    if (area < 0 || area >= kAreas) return;
    tweens[static_cast<size_t>(area)].Pause();
    SetAreaAlpha(area, 0);
}

void TC_Game2_JTLDL_BJ::OnUpdate() {
    BaseGamePanel::OnUpdate();
    if (isStartGame) Step(engine::Time::DeltaTime());
}

// timer starts at the limit, so the first call lights an area without waiting. _index is the
// position to light next: with the default order the first call lights area 0 and leaves _index at
// 1.
void TC_Game2_JTLDL_BJ::Step(float deltaTime) {
    if (!isStartGame) return;
    if (timer < kFlashSeconds) {
        timer += deltaTime;
        return;
    }
    // Tested after the wait, so the last filled area is seen for about 0.05 s before the win.
    if (tweenIndex.empty()) {
        Win();
        return;
    }
    timer = 0;
    listCount = static_cast<int>(tweenIndex.size());
    // The erased area stood just before _index, so the rest moved down by one. After area 0 is
    // filled the list begins 1, 5, 4 and _index goes from 1 back to 0, which lights area 1;
    // without this step area 1 would be passed over.
    if (isClick) {
        if (_index > 0) _index -= 1;
        isClick = false;
    }
    // A fill may have shortened the list under the next position.
    if (_index >= listCount) _index = 0;
    // The area lit last is the one before _index, or the list's last one after a wrap to 0. On a
    // wrap the flashing test keeps the first turn and a just filled area from dimming anything.
    if (_index > 0)
        StopArea(tweenIndex[static_cast<size_t>(_index - 1)]);
    else if (IsFlashing(tweenIndex.back()))
        StopArea(tweenIndex.back());
    const int next = tweenIndex[static_cast<size_t>(_index)];
    if (next >= 0 && next < kAreas) tweens[static_cast<size_t>(next)].Restart();
    // Wraps to the start, so areas that were missed come round again until they are filled.
    _index = _index < listCount - 1 ? _index + 1 : 0;
}

void TC_Game2_JTLDL_BJ::Z_ClickNums(int index) {
    if (!isGameInit || isOver || tweenIndex.empty()) return;
    if (index >= 0 && index < kAreas && IsFlashing(index)) {
        // Killed before the alpha is set, so the fade cannot change a filled area. A killed tween
        // no longer counts as flashing, and a second tap on that area is treated as a wrong one.
        tweens[static_cast<size_t>(index)].Kill();
        SetAreaAlpha(index, 1);
        tweenIndex.erase(std::remove(tweenIndex.begin(), tweenIndex.end(), index),
                         tweenIndex.end());
        timer = kAfterTap;
        isClick = true;
        return;
    }
    if (_index >= 0 && _index < static_cast<int>(tweenIndex.size()))
        StopArea(tweenIndex[static_cast<size_t>(_index)]);
    // isClick stays unset here, so Step does not go back: if area 0 was flashing, area 1 is next
    // and area 0 stays in the list for a later round.
    timer = kAfterTap;
}

void TC_Game2_JTLDL_BJ::StopTaps() {
    for (auto& h : buttonImages)
        if (engine::Image* im = h.Get()) im->SetRaycastTarget(false);
}

void TC_Game2_JTLDL_BJ::Win() {
    isStartGame = false;
    // Keeps a reopened panel from resuming and makes SkipGame return at once.
    isOver = true;
    if (AT_IssueTask_JTL_BJ* t = aT_IssueTask_JTL_BJ.Get()) t->ShowShop(false);
    HideSkip();
    StopTaps();
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] { Finish(); }));
}

// The window closes in either case; only the completion depends on the task's state.
void TC_Game2_JTLDL_BJ::Finish() {
    CloseWindow();
    AT_IssueTask_JTL_BJ* t = aT_IssueTask_JTL_BJ.Get();
    // A task that timed out during the pop-up stays failed.
    if (t && !t->taskIsFail && !t->IsTaskOver()) t->CompleteTask(engine::Vec3{});
}

void TC_Game2_JTLDL_BJ::GameFail() {
    isStartGame = false;
    isOver = true;
    for (engine::Tween& t : tweens) t.Kill();
    CloseWindow();
}

void TC_Game2_JTLDL_BJ::OnTaskTimeOut() {
    // A closed panel is left as it is; the countdown callback checks for the failed task itself.
    if (isInOpen) GameFail();
}

void TC_Game2_JTLDL_BJ::SkipGame() {
    if (isOver) return;
    isOver = true;
    HideSkip();
    // Each fade is stopped before its area is set to full, as in a normal fill.
    for (int i = 0; i < kAreas; ++i) {
        tweens[static_cast<size_t>(i)].Kill();
        SetAreaAlpha(i, 1);
    }
    isStartGame = false;
    if (AT_IssueTask_JTL_BJ* t = aT_IssueTask_JTL_BJ.Get()) t->ShowShop(false);
    StopTaps();
    // The filled picture stands for 0.2 s before the pop-up opens.
    PXUtils::TimeTween(
        kSkipWinDelay, {},
        engine::Guard(
            this,
            [this] { panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] { Finish(); })); }))
        .SetTarget(this);
}

QV_COMPONENT(TC_Game2_JTLDL_BJ);
