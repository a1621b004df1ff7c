/*
 * Animates an info panel and a thumb. PlayShow opens the panel, bounces the thumb, runs actionA,
 * waits three seconds and calls PlayBack, which closes the panel and runs actionB at the end.
 * Showing and folding each stop the other's sequence first, because both scale the same panel; the
 * praise bounce has a sequence of its own and leaves those two running.
 */
#include "economy/orders/OrderGoodFingerAni.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"

void OrderGoodFingerAni::Describe(engine::Fields<OrderGoodFingerAni>& f) {
    using F = OrderGoodFingerAni;
    f.Field("_fingerInfoTran", &F::_fingerInfoTran);
    f.Field("_smallFingerTran", &F::_smallFingerTran);
    f.Field("_AddFingerParticleSystem", &F::_AddFingerParticleSystem);
}

void OrderGoodFingerAni::Bron() {
    // Zero width hides the panel. PlayShow scales the whole panel to 1, while PlayBack brings only
    // X back to 0.
    if (engine::Node* panel = _fingerInfoTran.Get()) panel->SetLocalScale({0, 1, 0});
    if (engine::ParticleSystem* p = _AddFingerParticleSystem.Get()) p->Stop();
}

void OrderGoodFingerAni::AppendBounce(const engine::Sequence& seq) {
    AppendBounceY(seq, _smallFingerTran.Get(), kBounceUp, kBounceRest, kBounceSeconds);
}

void OrderGoodFingerAni::PlayShow(Action actionA, Action actionB) {
    if (_seq_back.IsActive()) _seq_back.Kill();
    if (_seq.IsActive()) _seq.Kill();
    _seq = engine::tween::NewSequence().SetTarget(this);
    // With no panel the opening step is left out, but the bounce and both actions still follow.
    if (engine::Node* panel = _fingerInfoTran.Get())
        _seq.Append(engine::tween::ScaleTo(panel, 1, kPanelSeconds).SetEase(engine::Ease::OutBack));
    AppendBounce(_seq);
    _seq.AppendCallback([actionA = std::move(actionA)] {
            if (actionA) actionA();
        })
        .AppendInterval(kHold)
        .AppendCallback([this, actionB = std::move(actionB)] { PlayBack(actionB); });
}

void OrderGoodFingerAni::PlayBack(Action action) {
    if (_seq.IsActive()) _seq.Kill();
    if (_seq_back.IsActive()) _seq_back.Kill();
    _seq_back = engine::tween::NewSequence().SetTarget(this);
    if (engine::Node* panel = _fingerInfoTran.Get())
        _seq_back.Append(
            engine::tween::ScaleX(panel, 0, kPanelSeconds).SetEase(engine::Ease::InBack));
    AppendBounce(_seq_back);
    _seq_back.OnComplete([action = std::move(action)] {
        if (action) action();
    });
}

void OrderGoodFingerAni::PlayPraiseAni() {
    engine::ParticleSystem* particles = _AddFingerParticleSystem.Get();
    if (particles) particles->Play();
    if (praise_.IsActive()) praise_.Kill();
    // The callback runs later, so it holds a handle and looks the particle system up again instead
    // of keeping the raw pointer.
    engine::Handle<engine::ParticleSystem> p(particles);
    praise_ = engine::tween::NewSequence();
    AppendBounce(praise_);
    praise_
        .AppendCallback([p] {
            if (engine::ParticleSystem* ps = p.Get()) ps->Stop();
        })
        .SetTarget(this);
}

QV_COMPONENT(OrderGoodFingerAni);
