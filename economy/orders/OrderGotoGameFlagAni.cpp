/*
 * Opens and folds a flag, with its bar and arrow changing alongside and a finger bounce after.
 * PlayShow grows the flag from 0.7 to 1, widens the bar and fades the arrow out; after actionA and
 * a three-second hold it calls PlayBack, which reverses this and runs actionB. Both work on the
 * same nodes, so each stops both sequences before building its own.
 */
#include "economy/orders/OrderGotoGameFlagAni.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

void OrderGotoGameFlagAni::Describe(engine::Fields<OrderGotoGameFlagAni>& f) {
    using A = OrderGotoGameFlagAni;
    f.Field("_mainTran", &A::_mainTran);
    f.Field("_sliderTrna", &A::_sliderTrna);
    f.Field("_smallArrow", &A::_smallArrow);
    f.Field("_finger", &A::_finger);
}

namespace {

constexpr engine::Color kOpaque{1, 1, 1, 1};
constexpr engine::Color kClear{1, 1, 1, 0};

// A missing arrow gives an empty tween, which JoinIfActive leaves out; ScaleWidth does the same
// for a missing node.
engine::Tween FadeArrow(engine::Image* arrow, engine::Color to, float seconds) {
    if (!arrow) return {};
    return engine::tween::To(
        arrow, [](engine::Image& i) { return i.GetColor(); },
        [](engine::Image& i, engine::Color c) { i.SetColor(c); }, to, seconds);
}

engine::Tween ScaleWidth(engine::Node* node, float to, float seconds) {
    return node ? engine::tween::ScaleX(node, to, seconds) : engine::Tween{};
}

void Stop(engine::Sequence& seq) {
    if (seq.IsActive()) seq.Kill();
}

}  // namespace

// Sets the pose that PlayBack ends in, with the flag at 0.7, the bar at zero width and the arrow
// visible, so the first show starts like any later one.
void OrderGotoGameFlagAni::Bron() {
    if (engine::Node* flag = _mainTran.Get())
        flag->SetLocalScale({kFoldedScale, kFoldedScale, kFoldedScale});
    if (engine::Node* bar = _sliderTrna.Get()) bar->SetLocalScale({0, 1, 1});
    if (engine::Image* arrow = _smallArrow.Get()) arrow->SetColor(kOpaque);
}

void OrderGotoGameFlagAni::AppendFingerBounce(const engine::Sequence& seq) {
    AppendBounceY(seq, _finger.Get(), kFingerUp, kFingerRest, kFingerTime);
}

void OrderGotoGameFlagAni::PlayShow(Action actionA, Action actionB) {
    Stop(_seq_back);
    Stop(_seq);
    _seq = engine::tween::NewSequence();
    // A missing flag still takes up kTurnTime as an interval, so the bar and arrow have a step to
    // run beside and the later callbacks keep their timing.
    _seq.AppendOrInterval(engine::tween::OptionalScaleTo(_mainTran.Get(), 1, kTurnTime)
                              .SetEase(engine::Ease::OutBack),
                          kTurnTime);
    _seq.JoinIfActive(ScaleWidth(_sliderTrna.Get(), 1, kTurnTime).SetEase(engine::Ease::OutBack));
    _seq.JoinIfActive(FadeArrow(_smallArrow.Get(), kClear, kTurnTime));
    AppendFingerBounce(_seq);
    _seq.AppendCallback([a = std::move(actionA)] {
        if (a) a();
    });
    _seq.AppendInterval(kHoldTime);
    // Fires from within _seq, which PlayBack then stops itself; b is passed on to run once the
    // flag has folded.
    _seq.AppendCallback(engine::Guard(this, [this, b = std::move(actionB)] { PlayBack(b); }));
    _seq.SetTarget(this);
}

void OrderGotoGameFlagAni::PlayBack(Action action) {
    Stop(_seq);
    Stop(_seq_back);
    _seq_back = engine::tween::NewSequence();
    _seq_back.AppendOrInterval(
        engine::tween::OptionalScaleTo(_mainTran.Get(), kFoldedScale, kTurnTime)
            .SetEase(engine::Ease::InBack),
        kTurnTime);
    _seq_back.JoinIfActive(
        ScaleWidth(_sliderTrna.Get(), 0, kTurnTime).SetEase(engine::Ease::InBack));
    _seq_back.JoinIfActive(FadeArrow(_smallArrow.Get(), kOpaque, kTurnTime));
    AppendFingerBounce(_seq_back);
    // Placed after the bounce, so the action runs when both the fold and the finger are done.
    _seq_back.AppendCallback([a = std::move(action)] {
        if (a) a();
    });
    _seq_back.SetTarget(this);
}

// Leaves an opening or folding flag running; a repeated call only restarts the bounce.
void OrderGotoGameFlagAni::PlayPraiseAni() {
    Stop(praise_);
    praise_ = engine::tween::NewSequence();
    AppendFingerBounce(praise_);
    praise_.SetTarget(this);
}

QV_COMPONENT(OrderGotoGameFlagAni);
