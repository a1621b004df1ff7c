/*
 * Sizes an image to its shown sprite and lets an optional filter narrow its pointer hits.
 */
#include "engine/ui/Image.h"

#include "engine/ui/UiGeometry.h"
#include "engine/ui/UiRect.h"

namespace engine {

void Image::Describe(Fields<Image>& f) {
    f.Base<Graphic>();
    f.Field("sprite", &Image::sprite_);
    f.Field("type", &Image::type_);
    f.Field("fillMethod", &Image::fillMethod_);
    f.Field("fillOrigin", &Image::fillOrigin_);
    f.Field("fillAmount", &Image::fillAmount_);
    f.Field("fillClockwise", &Image::fillClockwise_);
    f.Field("material", &Image::material_);
}

void Image::SetFillAmount(float a) {
    // Loaded values pass through here as well, so a stored 1.5 becomes 1.
    fillAmount_ = Clamp01(a);
}

void Image::SetNativeSize() {
    const SpritePtr& s = ActiveSprite();
    UiRect* r = GetUiRect();
    if (!s || !r || s->PixelsPerUnit() <= 0) return;
    Rect px = s->PixelRect();
    // A sprite 200 pixels wide at 50 pixels per unit gets a factor of 2 and a width of 400.
    float k = kReferencePixelsPerUnit / s->PixelsPerUnit();
    // Native size keeps the anchors: point anchors make it the size delta.
    r->SetSize({px.width * k, px.height * k});
}

bool Image::IsRaycastLocationValid(Vec2 screen, const Camera* camera) const {
    if (!hitFilter_) return true;
    UiRect* r = GetUiRect();
    Vec2 local;
    // The filter expects local coordinates; without a rect, or when the conversion fails, the hit
    // is refused.
    if (!r || !ScreenPointToLocalInRect(*r, screen, camera, local)) return false;
    return hitFilter_(local);
}

}  // namespace engine
