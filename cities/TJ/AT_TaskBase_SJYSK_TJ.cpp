/*
 * Runs a tap counter that opens a board and then shows a souvenir. InitSYYSK either arms the tap
 * or, for a finished slot, puts the board straight into its open position; ClickTrigger uses
 * clickTimes to choose between a wiggle and the opening. Tweens do the waiting: the tap box
 * returns after a wiggle, and the souvenir appears after the opening.
 */
#include "cities/TJ/AT_TaskBase_SJYSK_TJ.h"

#include "cities/TJ/TJSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"

void AT_TaskBase_SJYSK_TJ::Describe(engine::Fields<AT_TaskBase_SJYSK_TJ>& f) {
    f.Base<AT_TaskBase>();
    f.Field("trigger", &AT_TaskBase_SJYSK_TJ::trigger);
    f.Field("floor", &AT_TaskBase_SJYSK_TJ::floor);
}

namespace tween = engine::tween;

void AT_TaskBase_SJYSK_TJ::InitSYYSK() {
    ElementContent* tap = trigger.Get();
    if (!tjsteps::SlotFinished(achievementID)) {
        if (AT_CollectElement* souvenir = finishElement.Get()) souvenir->Hide();
        if (tap)
            tap->AddL_ClickAction(engine::Action::Bind(this, &AT_TaskBase_SJYSK_TJ::ClickTrigger));
        return;
    }
    if (engine::Node* board = floor.Get()) board->SetLocalPosition(kOpenAt);
    tjsteps::SetBox(tap, false);
}

void AT_TaskBase_SJYSK_TJ::ClickTrigger() {
    if (tjsteps::SlotFinished(achievementID)) return;
    ElementContent* tap = trigger.Get();
    engine::Node* board = floor.Get();
    // clickTimes 0 and 1 wiggle and count up; at 2 the third tap falls through to the opening.
    if (clickTimes < kTapsToOpen - 1) {
        // The box waits for the wiggle, so taps never overlap.
        tjsteps::SetBox(tap, false);
        ++clickTimes;
        engine::Sequence wiggle = tween::NewSequence();
        if (board) {
            wiggle.Append(tween::LocalMoveTo(board, {-0.587f, 0.7f, 0}, kWiggleStep))
                .Append(tween::LocalMoveTo(board, {-0.454f, 0.629f, 0}, kWiggleStep))
                .Append(tween::LocalMoveTo(board, {-0.53f, 0.668f, 0}, kWiggleStep));
        }
        // The element may be gone when the callback runs, so a handle is kept instead of the raw
        // pointer.
        engine::Handle<ElementContent> h(tap);
        wiggle.AppendCallback([h] { tjsteps::SetBox(h.Get(), true); }).SetTarget(this);
        return;
    }
    // Without its action the trigger can't start the opening again while the board moves.
    if (tap) tap->RmL_ClickAtion();
    if (board) {
        tween::LocalRotateTo(board, {0, 0, 0}, kOpenSeconds);
        tween::LocalMoveTo(board, kOpenAt, kOpenSeconds);
    }
    // The wait equals the board's 0.8 second tweens, so the souvenir shows as the board comes to
    // rest.
    engine::tween::NewSequence()
        .AppendInterval(kOpenSeconds)
        .AppendCallback(engine::Guard(this,
                                      [this] {
                                          if (AT_CollectElement* souvenir = finishElement.Get())
                                              souvenir->Show();
                                      }))
        .SetTarget(this);
}

QV_COMPONENT(AT_TaskBase_SJYSK_TJ);
