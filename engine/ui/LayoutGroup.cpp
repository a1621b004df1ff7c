/*
 * Measures and places a node's children on behalf of the concrete layouts. LayoutNow collects the
 * children, takes the padding off the rect's size and hands both to Arrange; PreferredSize goes
 * the other way, adding the padding to what ContentSize reports. Layouts that form a single line
 * share LineSize and ArrangeLine. A group is registered with the UI system while it is enabled.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Padding::Describe(Fields<Padding>& f) {
    f.Field("left", &Padding::left);
    f.Field("right", &Padding::right);
    f.Field("top", &Padding::top);
    f.Field("bottom", &Padding::bottom);
}

void LayoutGroup::Describe(Fields<LayoutGroup>& f) {
    f.Field("padding", &LayoutGroup::padding_);
    f.Field("childAlignment", &LayoutGroup::align_);
}

void LayoutGroup::OnAttached() {
    if (!GetNode()->GetComponent<UiRect>()) GetNode()->AddComponent<UiRect>();
}

void LayoutGroup::OnEnable() {
    if (Engine* e = Engine::Current()) e->Service<UiSystem>().AddLayout(this);
}

void LayoutGroup::OnDisable() {
    if (Engine* e = Engine::Current())
        if (UiSystem* ui = e->FindService<UiSystem>()) ui->RemoveLayout(this);
}

std::vector<UiRect*> LayoutGroup::LaidOutChildren() const {
    std::vector<UiRect*> out;
    const Node* n = GetNode();
    for (int i = 0; i < n->ChildCount(); ++i) {
        Node* c = n->GetChild(i);
        // Skipped children take no slot, so they leave no gap in the line or grid.
        if (!c->ActiveSelf() || c->IsDestroying()) continue;
        if (UiRect* r = c->GetComponent<UiRect>()) out.push_back(r);
    }
    return out;
}

void LayoutGroup::LayoutNow() {
    UiRect* rect = GetNode()->GetComponent<UiRect>();
    if (!rect) return;
    Vec2 size = rect->Size();
    Vec2 inner{size.x - padding_.left - padding_.right, size.y - padding_.top - padding_.bottom};
    Arrange(LaidOutChildren(), inner);
}

Vec2 LayoutGroup::PreferredSize() const {
    Vec2 c = ContentSize(LaidOutChildren());
    return {c.x + padding_.left + padding_.right, c.y + padding_.top + padding_.bottom};
}

Vec2 LayoutGroup::LineSize(const std::vector<UiRect*>& children, bool horizontal, float spacing) {
    float along = 0, across = 0;
    for (UiRect* r : children) {
        Vec2 s = r->Size();
        along += horizontal ? s.x : s.y;
        across = std::max(across, horizontal ? s.y : s.x);
    }
    // The check for empty matters: the size is unsigned, so subtracting 1 from 0 would wrap to a
    // huge count.
    if (!children.empty()) along += spacing * static_cast<float>(children.size() - 1);
    return horizontal ? Vec2{along, across} : Vec2{across, along};
}

void LayoutGroup::ArrangeLine(const std::vector<UiRect*>& children, Vec2 inner, bool horizontal,
                              float spacing) {
    Vec2 total = LineSize(children, horizontal, spacing);
    // Children longer than the rect make the free space negative: 140 in 100, centred, starts 20
    // before the padded edge and overflows equally at both ends.
    Vec2 f = AlignFactors(align_);
    Vec2 start{padding_.left, padding_.top};
    if (horizontal)
        start.x += (inner.x - total.x) * f.x;
    else
        start.y += (inner.y - total.y) * f.y;
    float cursor = horizontal ? start.x : start.y;
    for (UiRect* r : children) {
        Vec2 s = r->Size();
        // Across the line each child is aligned by its own size, so centred children of different
        // widths share one centre line.
        Vec2 inset;
        if (horizontal)
            inset = {cursor, padding_.top + (inner.y - s.y) * f.y};
        else
            inset = {padding_.left + (inner.x - s.x) * f.x, cursor};
        r->PlaceFromTopLeft(inset, s);
        cursor += (horizontal ? s.x : s.y) + spacing;
    }
}

}  // namespace engine
