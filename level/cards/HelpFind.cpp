/*
 * Plays the hint spotlight on one element. Find and Find_New differ only in how they size the
 * cut-out; both end in Play, which resets the overlay, centres mask and camera on the element's
 * box and builds one timed sequence, amSeq. Init comes first, as it looks up the mask component
 * and the camera and hides the overlay. A new hint replaces a running one. Parts that are missing
 * are left out of the sequence while the rest still plays.
 */
#include "level/cards/HelpFind.h"

#include <algorithm>
#include <memory>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "level/ElementContent.h"
#include "level/IElmement.h"

void HelpFind::Describe(engine::Fields<HelpFind>& f) {
    f.Field("sprite_Mode", &HelpFind::sprite_Mode);
    f.Field("mainObj", &HelpFind::mainObj).OrFind("main");
    f.Field("mask", &HelpFind::mask).OrFind("main/mask");
    f.Field("maskSp", &HelpFind::maskSp);
    f.Field("shadeSR", &HelpFind::shadeSR).OrFind("main/shade");
}

namespace {

namespace tw = engine::tween;

constexpr float kSequenceSeconds = 1.5f;
constexpr float kSizeFactorWorld = 1.2f;  // Find
constexpr float kWorldScaleBoost = 1.1f;  // Find, element inside an element root
constexpr float kSizeFactorLocal = 1.5f;  // Find_New

engine::Vec2 BoxSize(ElementContent* element) {
    // An element without a box counts as 1 x 1, so the cut-out keeps a usable size instead of
    // shrinking to nothing.
    engine::BoxCollider2D* box = element ? element->Box2D() : nullptr;
    return box ? box->size : engine::Vec2{1, 1};
}

engine::Vec2 BoxOffset(ElementContent* element) {
    engine::BoxCollider2D* box = element ? element->Box2D() : nullptr;
    return box ? box->offset : engine::Vec2{};
}

// The element root two levels up ("root/main/content"), when there is one.
engine::Node* ElementRoot(ElementContent* element) {
    // Gives null when the element has fewer than two ancestors, and both callers then work with
    // scale 1.
    engine::Node* parent = element->GetNode()->Parent();
    return parent ? parent->Parent() : nullptr;
}

}  // namespace

void HelpFind::Init() {
    engine::FindParts(*this);
    // A template may set maskSp itself. Only when it is still unset after the lookup is it taken
    // from the mask node.
    if (!maskSp)
        if (engine::Node* m = mask.Get()) maskSp = m->GetComponent<engine::SpriteMask>();
    if (!touchCamera)
        if (engine::Camera* cam = engine::Camera::Main())
            touchCamera = cam->GetNode()->GetComponent<MobileTouchCamera>();
    // The overlay starts hidden and fully clear, so nothing darkens the scene before the first
    // hint.
    if (engine::Node* main = mainObj.Get()) main->SetActive(false);
    SetShadeAlpha(0);
}

bool HelpFind::IsShowing() const {
    engine::Node* main = mainObj.Get();
    return main && main->ActiveSelf();
}

void HelpFind::SetShadeAlpha(float a) {
    if (engine::SpriteRenderer* shade = shadeSR.Get()) shade->color.a = a;
}

void HelpFind::Find(ElementContent* element, ShadeMode mode) {
    if (!element) {
        engine::Log::Error("HelpFind: 没有提示目标");
        return;
    }
    // The world scale counts only under a root that carries an IElmement; elsewhere it stays 1.
    // For a 2 x 1 box, the plain case gives 2 * 1.2 = 2.4 by 1.2. Under such a root with world
    // scale 0.5 it is 0.5 * 1.1 * 2 * 1.2 = 1.32 by 0.66.
    float sx = 1, sy = 1;
    engine::Node* root = ElementRoot(element);
    if (root && root->GetComponent<IElmement>()) {
        const engine::Vec3 world = element->GetNode()->LossyScale();
        sx = world.x * kWorldScaleBoost;
        sy = world.y * kWorldScaleBoost;
    }
    const engine::Vec2 size = BoxSize(element);
    const engine::Vec3 target{sx * size.x * kSizeFactorWorld, sy * size.y * kSizeFactorWorld,
                              kSizeFactorWorld};
    Play(element, mode == ShadeMode::Circle, target);
}

void HelpFind::Find_New(ElementContent* element, int type) {
    if (!element) {
        engine::Log::Error("HelpFind: 没有提示目标");
        return;
    }
    engine::Node* root = ElementRoot(element);
    const engine::Vec3 s = root ? root->LocalScale() : engine::Vec3{1, 1, 1};
    const engine::Vec2 size = BoxSize(element);
    engine::Vec2 cut{s.x * size.x, s.y * size.y};
    // The circle uses the longer side both ways so that it covers the whole box. With root scale
    // 1, a 2 x 1 box gives 2 * 1.5 = 3 by 3 for type 0, and 3 by 1.5 for the other shape.
    if (type == 0) {
        const float longer = std::max(size.x, size.y);
        cut = {s.x * longer, s.y * longer};
    }
    Play(element, type == 0,
         {cut.x * kSizeFactorLocal, cut.y * kSizeFactorLocal, kSizeFactorLocal});
}

void HelpFind::Play(ElementContent* element, bool circle, engine::Vec3 maskTarget) {
    // Without the kill, the earlier hint would go on moving the camera and fading the shade, and
    // its end step would hide the overlay of the new one.
    amSeq.Kill();
    engine::Node* main = mainObj.Get();
    engine::Node* maskNode = mask.Get();
    if (main) main->SetActive(false);
    const size_t shape = circle ? 0 : 1;
    // A sprite list too short for the shape gives the mask no sprite instead of reading past the
    // end.
    if (engine::SpriteMask* m = maskSp.Get())
        m->sprite = shape < sprite_Mode.size() ? sprite_Mode[shape] : nullptr;
    // Shade and mask start from nothing and stay so during the camera glide, because their tweens
    // begin only at 0.3 s.
    SetShadeAlpha(0);
    if (maskNode) maskNode->SetLocalScale({0, 0, 0});

    const engine::Vec3 at = element->GetNode()->Position();
    const engine::Vec2 offset = BoxOffset(element);
    // The mask follows the element in x and y but takes its depth from this node.
    if (maskNode)
        maskNode->SetPosition({at.x + offset.x, at.y + offset.y, GetNode()->Position().z});

    MobileTouchCamera* cam = touchCamera.Get();
    engine::Node* camNode = cam ? cam->CachedTransform() : nullptr;
    // The camera keeps its own z, so the glide moves it only across the scene.
    const engine::Vec3 camTarget{at.x + offset.x, at.y + offset.y,
                                 camNode ? camNode->Position().z : 0};

    if (main) main->SetActive(true);
    // The zoom is started beside the sequence, not as a part of it, and lasts the same 0.3 s as
    // the glide below.
    if (cam) cam->ScaleCameTo(0, kCamSeconds);

    amSeq = engine::tween::NewSequence();
    if (cam && camNode) {
        // The steps hold handles, because the camera may be destroyed while the sequence is
        // running; they then do nothing.
        engine::Handle<MobileTouchCamera> camH(cam);
        engine::Handle<engine::Node> camNodeH(camNode);
        amSeq.Insert(0, tw::To(
                            [camNodeH] {
                                engine::Node* n = camNodeH.Get();
                                return n ? n->Position() : engine::Vec3{};
                            },
                            [camH](engine::Vec3 v) {
                                if (MobileTouchCamera* c = camH.Get()) c->MoveCamTo(v);
                            },
                            camTarget, kCamSeconds)
                            .SetEase(engine::Ease::OutQuad));
    }
    if (shadeSR) {
        auto getA = engine::Guard(this, [this] {
            engine::SpriteRenderer* s = shadeSR.Get();
            return s ? s->color.a : 0.0f;
        });
        auto setA = engine::Guard(this, [this](float a) { SetShadeAlpha(a); });
        // The two alpha tweens write the same value and must not overlap. The shade rises to 0.5
        // from 0.3 s to 0.8 s, holds, then falls to 0 from 1.2 s to 1.5 s.
        amSeq.Insert(kCloseInAt, tw::To(getA, setA, kShadeAlpha, kCloseInSeconds));
        amSeq.Insert(kFadeAt, tw::To(getA, setA, 0.0f, kFadeSeconds));
    }
    if (maskNode) {
        // From 5 when the close-in starts, whatever the scale was before.
        engine::Handle<engine::Node> maskH(maskNode);
        const engine::Vec3 from{kMaskStartScale, kMaskStartScale, kMaskStartScale};
        // The getter and the setter share this value, which has to outlive Play. The tween runs it
        // from 0 to 1 and the scale is worked out from it: with a target of 3, halfway gives 5 +
        // (3 - 5) * 0.5 = 4.
        auto progress = std::make_shared<float>(0.0f);
        amSeq.Insert(kCloseInAt, tw::To([progress] { return *progress; },
                                        [progress, maskH, from, maskTarget](float t) {
                                            *progress = t;
                                            if (engine::Node* n = maskH.Get())
                                                n->SetLocalScale(from + (maskTarget - from) * t);
                                        },
                                        1.0f, kCloseInSeconds)
                                     .SetEase(engine::Ease::Linear));
    }
    // The sequence lasts 1.5 s even when parts are missing.
    amSeq.Insert(0, tw::To([] { return 0.0f; }, [](float) {}, 1.0f, kSequenceSeconds));
    // Hiding the overlay here is what makes IsShowing turn false when a hint has run to its end.
    amSeq.OnComplete(engine::Guard(this, [this] {
        if (engine::Node* m = mainObj.Get()) m->SetActive(false);
    }));
    amSeq.SetTarget(this);
}

QV_COMPONENT(HelpFind);
