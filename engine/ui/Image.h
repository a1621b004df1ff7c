#pragma once

#include <functional>
#include <string>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite drawn in its rect, tinted by the colour. A filled image shows
// only a part of the sprite, by the fill amount along the fill method.
class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // A UI unit is one sprite pixel of a sprite made at this many pixels per unit.
    static constexpr float kReferencePixelsPerUnit = 100;

    static void Describe(Fields<Image>& f);
    void OnAfterDeserialize() { SetFillAmount(fillAmount_); }

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr s) { sprite_ = std::move(s); }
    // Shown instead of the sprite while set (the sprite is kept).
    const SpritePtr& OverrideSprite() const { return override_; }
    void SetOverrideSprite(SpritePtr s) { override_ = std::move(s); }
    const SpritePtr& ActiveSprite() const { return override_ ? override_ : sprite_; }
    // Sizes the rect to the shown sprite; nothing without one.
    void SetNativeSize();

    Type GetType() const { return type_; }
    void SetType(Type t) { type_ = t; }
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m) { fillMethod_ = m; }
    // Where the fill starts: for Horizontal 0 left, 1 right; Vertical 0
    // bottom, 1 top; the radial ones a corner or edge counted 0-3 from the
    // bottom(-left), going clockwise.
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o) { fillOrigin_ = o; }
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float a);  // clamped to 0..1
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on) { fillClockwise_ = on; }

    // The material by name; empty for the default one.
    const std::string& MaterialName() const { return material_; }
    void SetMaterialName(std::string name) { material_ = std::move(name); }
    bool HasDefaultMaterial() const { return material_.empty(); }

    // Narrows the hit area: called with a point inside the rect, in the rect's
    // local space; false lets the hit pass through (polygon areas).
    using HitFilter = std::function<bool(Vec2 local)>;
    void SetHitFilter(HitFilter f) { hitFilter_ = std::move(f); }
    bool IsRaycastLocationValid(Vec2 screen, const Camera* camera) const override;

private:
    SpritePtr sprite_;
    SpritePtr override_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    std::string material_;
    HitFilter hitFilter_;
};

}  // namespace engine
