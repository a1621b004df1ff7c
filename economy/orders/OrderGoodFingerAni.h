#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/ItemAni.h"

// The good finger's info panel and thumb: the panel opens and closes by
// scale, the thumb bounces, and particles mark an earned thumb.
class OrderGoodFingerAni : public ItemAni {
public:
    static void Describe(engine::Fields<OrderGoodFingerAni>& f);

    static constexpr float kPanelSeconds = 0.3f;
    static constexpr float kBounceSeconds = 0.15f;
    static constexpr float kBounceUp = 5;
    static constexpr float kBounceRest = 0.7f;
    static constexpr float kHold = 3;

    void Bron() override;
    void PlayShow(Action actionA, Action actionB) override;
    void PlayBack(Action action) override;
    void PlayPraiseAni();

    engine::Handle<engine::Node> _fingerInfoTran;
    engine::Handle<engine::Node> _smallFingerTran;
    engine::Handle<engine::ParticleSystem> _AddFingerParticleSystem;

private:
    // The thumb up and back down, into `seq`.
    void AppendBounce(const engine::Sequence& seq);

    engine::Sequence praise_;
};
