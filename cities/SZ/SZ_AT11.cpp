/*
 * Stages a short chain of animations started by a tap on the mouse. OnCreate hides the cats and
 * the dead mouse; ClickMouse swaps the two mice, shows the cats and lets the ghost rise, and the
 * end of that rise sends the cats running. ClickMouse asks nothing about the task's state.
 */
#include "cities/SZ/SZ_AT11.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/ValueTween.h"

namespace tw = engine::tween;
using engine::Node;

void SZ_AT11::Describe(engine::Fields<SZ_AT11>& f) {
    using T = SZ_AT11;
    f.Base<AT_IssueTask>();
    f.Field("_clickContent", &T::_clickContent);
    f.Field("_mouseLive", &T::_mouseLive);
    f.Field("_mouseDie", &T::_mouseDie);
    f.Field("_gost", &T::_gost);
    f.Field("_cat1", &T::_cat1);
    f.Field("_cat2", &T::_cat2);
    f.Field("_cat1Move", &T::_cat1Move);
    f.Field("_cat2Move", &T::_cat2Move);
}

namespace {

void SetShown(Node* n, bool shown) {
    if (n) n->SetActive(shown);
}

// Gives null for an unset cat, which SetShown and RunTo both accept, so a scene lacking a cat
// still plays the rest.
Node* NodeOfCat(const engine::Handle<AT_TaskItem>& cat) {
    AT_TaskItem* c = cat.Get();
    return c ? c->GetNode() : nullptr;
}

void RunTo(Node* cat, Node* target, float seconds) {
    // The target's position is read when the run starts, not when the mouse is tapped.
    if (cat && target) tw::MoveTo(cat, target->Position(), seconds);
}

}  // namespace

void SZ_AT11::OnCreate() {
    AT_IssueTask::OnCreate();
    SetShown(_mouseLive.Get(), true);
    SetShown(_mouseDie.Get(), false);
    if (::ElementContent* mouse = _clickContent.Get())
        mouse->AddL_ClickAction(engine::Action::Bind(this, &SZ_AT11::ClickMouse));
    SetShown(NodeOfCat(_cat1), false);
    SetShown(NodeOfCat(_cat2), false);
}

void SZ_AT11::ClickMouse() {
    SetShown(NodeOfCat(_cat1), true);
    SetShown(NodeOfCat(_cat2), true);
    SetShown(_mouseLive.Get(), false);
    SetShown(_mouseDie.Get(), true);
    // Kept as one callable because it runs either at once, when there is no ghost, or after the
    // rise. After the rise the cats arrive 0.6 + 0.6 = 1.2 and 0.6 + 0.8 = 1.4 seconds into the
    // animation.
    auto run = engine::Guard(this, [this] {
        RunTo(NodeOfCat(_cat1), _cat1Move.Get(), kCat1Seconds);
        RunTo(NodeOfCat(_cat2), _cat2Move.Get(), kCat2Seconds);
    });
    engine::SpriteRenderer* ghost = _gost.Get();
    if (!ghost) {
        run();
        return;
    }
    // The start callback runs later, so it holds a handle and looks the ghost up again instead of
    // keeping the raw pointer.
    engine::Handle<engine::SpriteRenderer> g(ghost);
    tw::LocalMoveY(ghost->GetNode(), kGhostRise, kGhostSeconds)
        .OnStart([g] {
            if (engine::SpriteRenderer* s = g.Get())
                tw::To(
                    s, [](engine::SpriteRenderer& r) { return r.color.a; },
                    [](engine::SpriteRenderer& r, float a) { r.color.a = a; }, 0.0f, kGhostSeconds);
        })
        .OnComplete(std::move(run));
}

QV_COMPONENT(SZ_AT11);
