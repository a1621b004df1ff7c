/*
 * Shuffles the props once at start, then pairs spot, prop and both positions by index. OnStart
 * parks each prop at its poss1 place and binds each spot's tap to Reveal, which uses the same
 * index, so props must not be reordered afterwards.
 */
#include "cities/NMG/AT_Game_NMG.h"

#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/pools/PXUvPlay_Sprite.h"

void AT_Game_NMG::Describe(engine::Fields<AT_Game_NMG>& f) {
    f.Field("elementCotents", &AT_Game_NMG::elementCotents);
    f.Field("props", &AT_Game_NMG::props);
    f.Field("poss1", &AT_Game_NMG::poss1);
    f.Field("poss2", &AT_Game_NMG::poss2);
}

void AT_Game_NMG::OnStart() {
    // Each pass fixes the last open place with a draw from the places up to it; Int excludes its
    // upper bound. For three props, index 2 swaps with one of 0..2, then index 1 with one of 0..1.
    // Lists of none or one are left alone.
    for (size_t n = props.size(); n >= 2; --n)
        std::swap(props[n - 1], props[engine::Random::Int(0, static_cast<int>(n))]);
    // A mismatch is only logged; the loops below and Reveal check their own bounds, so the surplus
    // entries simply do nothing.
    if (poss1.size() < props.size() || poss2.size() < props.size() ||
        elementCotents.size() != props.size())
        engine::Log::Error("AT_Game_NMG: 道具、位置与点击区域数量不一致");
    for (size_t i = 0; i < props.size() && i < poss1.size(); ++i)
        if (engine::Node* prop = props[i].Get()) prop->SetLocalPosition(poss1[i]);
    for (size_t i = 0; i < elementCotents.size(); ++i)
        if (::ElementContent* spot = elementCotents[i].Get())
            spot->AddL_ClickAction(
                engine::Action::From(engine::Guard(this, [this, i] { Reveal(i); })));
}

void AT_Game_NMG::Reveal(size_t i) {
    ::ElementContent* spot = elementCotents[i].Get();
    if (!spot) return;
    if (auto* uv = spot->GetNode()->GetComponent<PXUvPlay_Sprite>()) uv->StopUv(-1);
    // Hiding the spot also prevents a second tap from starting the tweens again. It happens before
    // the prop is checked, so a spot without a prop still disappears.
    spot->GetNode()->SetActive(false);
    engine::Node* prop = i < props.size() ? props[i].Get() : nullptr;
    if (!prop || i >= poss2.size()) return;
    // Move and scale run together over the same time and target the prop, not the spot that has
    // just been deactivated.
    engine::tween::LocalMoveTo(prop, poss2[i], kRevealSeconds).SetTarget(prop);
    engine::tween::ScaleTo(prop, 1.0f, kRevealSeconds).SetTarget(prop);
}

QV_COMPONENT(AT_Game_NMG);
