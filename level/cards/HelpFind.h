#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

class ElementContent;
class MobileTouchCamera;

// The hint spotlight: zooms the scene camera in fully, glides it to an
// element and darkens the scene except for a cut-out that closes in on the
// element; after a moment the darkening fades away. It decides nothing about
// what to show: the caller passes the element.
//
// Template: <root> HelpFind; children "main" (the overlay), "main/mask" (a
// SpriteMask, moved and scaled) and "main/shade" (a SpriteRenderer drawn
// outside the mask). sprite_Mode holds the circle (0) and the diamond (1).
class HelpFind : public engine::Behaviour {
public:
    enum class ShadeMode : int { Circle = 0, Diamond = 1 };

    static void Describe(engine::Fields<HelpFind>& f);

    static constexpr float kCamSeconds = 0.3f;      // zoom and glide
    static constexpr float kCloseInAt = 0.3f;       // shade and mask start
    static constexpr float kCloseInSeconds = 0.5f;  // shade to 0.5, mask 5 → target
    static constexpr float kFadeAt = 1.2f;
    static constexpr float kFadeSeconds = 0.3f;
    static constexpr float kShadeAlpha = 0.5f;
    static constexpr float kMaskStartScale = 5.0f;

    void Init();
    // Sized from the element's world scale.
    void Find(ElementContent* element, ShadeMode mode);
    // Sized from the element root's local scale; type 0 a square circle, any
    // other value the diamond over the box.
    void Find_New(ElementContent* element, int type);

    bool IsShowing() const;

    std::vector<engine::SpritePtr> sprite_Mode;  // 0 circle, 1 diamond
    engine::Handle<engine::Node> mainObj;
    engine::Handle<engine::Node> mask;
    engine::Handle<engine::SpriteMask> maskSp;
    engine::Handle<engine::SpriteRenderer> shadeSR;
    engine::Handle<MobileTouchCamera> touchCamera;
    engine::Sequence amSeq;

private:
    // Steps 1 to 3 and 5 to 6 of both variants, around the variant's size.
    void Play(ElementContent* element, bool circle, engine::Vec3 maskTarget);
    void SetShadeAlpha(float a);
};
