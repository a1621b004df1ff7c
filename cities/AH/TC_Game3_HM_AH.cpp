/*
 * Counts taps on one button up to kTaps and then completes the task. The first arming runs
 * InitGame, later ones GameAgain. Each accepted tap passes through ClickBeatBtn, which locks the
 * button briefly, replays the rising marker, swaps the first two nodes in people and redraws the
 * digits. counting_ is the master switch: it is set by the two starts, cleared at the last tap or
 * the task's end, and checked before the button is unlocked after a tap.
 */
#include "cities/AH/TC_Game3_HM_AH.h"

#include "cities/AH/AT_IssueTask_HM_AH.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelSteps.h"

namespace tw = engine::tween;

void TC_Game3_HM_AH::Describe(engine::Fields<TC_Game3_HM_AH>& f) {
    using T = TC_Game3_HM_AH;
    f.Base<BaseGamePanel>();
    f.Field("beatBtn", &T::beatBtn);
    f.Field("pointNumbers", &T::pointNumbers);
    f.Field("numberSpis", &T::numberSpis);
    f.Field("add", &T::add);
    f.Field("people", &T::people);
    f.Field("one", &T::one);
    f.Field("father", &T::father);
    f.Field("aT_IssueTask_HM_AH", &T::aT_IssueTask_HM_AH);
}

TC_Game3_HM_AH::TC_Game3_HM_AH() {
    defaultSlot = 3;
}

AT_TaskBase* TC_Game3_HM_AH::PanelTask() const {
    return aT_IssueTask_HM_AH.Get();
}

void TC_Game3_HM_AH::OnTaskArmed(AT_TaskBase& armed) {
    (void)armed;
    // GameAgain leaves isFirst alone, so digits already revealed stay visible and go back to 000.
    if (armed_) {
        GameAgain();
        return;
    }
    armed_ = true;
    InitGame();
}

void TC_Game3_HM_AH::OnTaskTimeOut() {
    // Besides refusing taps, this keeps a tap animation still running from unlocking the button
    // when it ends.
    counting_ = false;
    SetBeatable(false);
}

void TC_Game3_HM_AH::SetBeatable(bool on) {
    if (engine::Button* b = beatBtn.Get()) b->SetInteractable(on);
}

void TC_Game3_HM_AH::InitGame() {
    isFirst = true;
    clickTimes = 0;
    counting_ = true;
    nodesteps::SetShown(one, false);
    nodesteps::SetShown(add, false);
    nodesteps::SetShown(pointNumbers, false);
    if (engine::Button* b = beatBtn.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] { ClickBeatBtn(); }));
    SetBeatable(true);
}

void TC_Game3_HM_AH::GameAgain() {
    clickTimes = 0;
    counting_ = true;
    ChangePointNumbers(0);
    SetBeatable(true);
}

void TC_Game3_HM_AH::ClickBeatBtn() {
    if (!counting_ || !TaskLive()) return;
    if (isFirst) {
        isFirst = false;
        nodesteps::SetShown(add, true);
        nodesteps::SetShown(pointNumbers, true);
    }
    if (engine::Button* b = beatBtn.Get()) {
        engine::Node* n = b->GetNode();
        // Locked for the 0.1 s of the shrink, so taps cannot overlap.
        b->SetInteractable(false);
        tw::ScaleTo(n, 0.95f, 0.1f).OnComplete(engine::Guard(this, [this, n] {
            n->SetLocalScale({1, 1, 1});
            // False after the last tap, whose animation ends once the button has been locked for
            // good.
            if (counting_) SetBeatable(true);
        }));
    }
    AddOne();
    // A tap while the pose is still swapped starts no second timer; the running one swaps it back.
    if (!posing_ && people.size() >= 2) {
        posing_ = true;
        nodesteps::SetShown(people, 1, true);
        nodesteps::SetShown(people, 0, false);
        PXUtils::TimeTween(0.1f, {},
                           engine::Guard(this,
                                         [this] {
                                             posing_ = false;
                                             nodesteps::SetShown(people, 0, true);
                                             nodesteps::SetShown(people, 1, false);
                                         }))
            .SetTarget(this);
    }
    clickTimes += 1;
    ChangePointNumbers(clickTimes);
    if (clickTimes < kTaps) return;
    // Locked for good: later taps do nothing.
    counting_ = false;
    SetBeatable(false);
    panelsteps::ShowWin(TaskSlot(), engine::Guard(this, [this] {
                            CompletePanelTask();
                            CloseWindow();
                        }));
}

void TC_Game3_HM_AH::AddOne() {
    // One marker replayed at each tap (the engine copies no node at run time).
    engine::Node* marker = one.Get();
    if (!marker) return;
    if (!markerSet_) {
        // Taken once, before the marker has moved; a later reading could catch it mid-rise and
        // shift every replay after it.
        markerSet_ = true;
        markerStart_ = marker->LocalPosition();
    }
    // A replay lasts 0.5 s but taps can come every 0.1 s, so the old tweens must stop before the
    // marker is put back.
    tw::KillTweens(marker);
    marker->SetLocalPosition(markerStart_);
    marker->SetLocalScale({1, 1, 1});
    marker->SetActive(true);
    tw::ScaleTo(marker, 1.2f, 0.1f).OnComplete(engine::Guard(marker, [this, marker] {
        tw::LocalMoveY(marker, markerStart_.y + 150, 0.4f)
            .OnComplete(engine::Guard(marker, [marker] { marker->SetActive(false); }));
    }));
}

void TC_Game3_HM_AH::ChangePointNumbers(int points) {
    // Leading zeros are shown: 7 gives 0, 0, 7 and 120 gives 1, 2, 0.
    const int digits[3] = {points / 100, (points % 100) / 10, points % 10};
    for (int k = 0; k < 3; ++k) {
        engine::Image* img = nodesteps::At(pointNumbers, k);
        const size_t d = static_cast<size_t>(digits[k]);
        if (!img || d >= numberSpis.size()) continue;
        img->SetSprite(numberSpis[d]);
        img->SetNativeSize();
    }
}

QV_COMPONENT(TC_Game3_HM_AH);
