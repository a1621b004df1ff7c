/*
 * Builds tweens over single widget values by handing To a target, a getter, a setter, an end value
 * and a duration. The one-axis position tweens share AnchoredAxisTo; the others call To directly.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/ValueTween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace engine::tween {

namespace {

// Animates x or y alone, as chosen by the flag, which both lambdas capture by value because they
// outlive this call.
Tween AnchoredAxisTo(UiRect* rect, bool y, float to, float duration) {
    if (!rect) return {};
    return To(
        rect, [y](const UiRect& r) { return y ? r.AnchoredPosition().y : r.AnchoredPosition().x; },
        [y](UiRect& r, float v) {
            // The position is read afresh at each step so that only one axis changes: from (10,
            // 20), an x value of 35 writes (35, 20). An x tween and a y tween can therefore run on
            // the same rect together.
            Vec2 p = r.AnchoredPosition();
            (y ? p.y : p.x) = v;
            r.SetAnchoredPosition(p);
        },
        to, duration);
}

}  // namespace

Tween FadeGroup(UiGroup* group, float to, float duration) {
    return To(
        group, [](const UiGroup& g) { return g.Alpha(); },
        [](UiGroup& g, float a) { g.SetAlpha(a); }, to, duration);
}

Tween FadeGraphic(Graphic* graphic, float to, float duration) {
    if (!graphic) return {};
    return To(
        graphic, [](const Graphic& g) { return g.Alpha(); },
        [](Graphic& g, float a) { g.SetAlpha(a); }, to, duration);
}

Tween ColorTo(Graphic* graphic, Color to, float duration) {
    if (!graphic) return {};
    return To(
        graphic, [](const Graphic& g) { return g.GetColor(); },
        [](Graphic& g, Color c) { g.SetColor(c); }, to, duration);
}

Tween FillTo(Image* image, float to, float duration) {
    if (!image) return {};
    return To(
        image, [](const Image& i) { return i.FillAmount(); },
        [](Image& i, float v) { i.SetFillAmount(v); }, to, duration);
}

Tween SizeDeltaTo(UiRect* rect, Vec2 to, float duration) {
    if (!rect) return {};
    return To(
        rect, [](const UiRect& r) { return r.SizeDelta(); },
        [](UiRect& r, Vec2 v) { r.SetSizeDelta(v); }, to, duration);
}

// Each step writes both axes, so it competes with an AnchoredXTo or AnchoredYTo running on the
// same rect.
Tween AnchoredTo(UiRect* rect, Vec2 to, float duration) {
    if (!rect) return {};
    return To(
        rect, [](const UiRect& r) { return r.AnchoredPosition(); },
        [](UiRect& r, Vec2 v) { r.SetAnchoredPosition(v); }, to, duration);
}

Tween AnchoredXTo(UiRect* rect, float to, float duration) {
    return AnchoredAxisTo(rect, false, to, duration);
}

Tween AnchoredYTo(UiRect* rect, float to, float duration) {
    return AnchoredAxisTo(rect, true, to, duration);
}

}  // namespace engine::tween
