/*
 * Gives a graphic its rect and looks up its canvas and group alpha on each call, storing neither.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"

namespace engine {

void Graphic::Describe(Fields<Graphic>& f) {
    f.Field("color", &Graphic::color_);
    f.Field("raycastTarget", &Graphic::raycastTarget_);
}

void Graphic::OnAttached() {
    if (!GetNode()->GetComponent<UiRect>()) GetNode()->AddComponent<UiRect>();
}

// A colour alpha of 0.5 under groups that combine to 0.5 gives 0.25.
float Graphic::EffectiveAlpha() const {
    return color_.a * UiGroup::Combined(GetNode()).alpha;
}

UiRect* Graphic::GetUiRect() const {
    return GetNode()->GetComponent<UiRect>();
}

Canvas* Graphic::GetCanvas() const {
    return Canvas::NearestOf(GetNode());
}

}  // namespace engine
