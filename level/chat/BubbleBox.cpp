/*
 * Resizes a bubble's background around its text while holding its lower edge and arrow in place.
 * The first fit stores the authored measures, and later fits start from those and not from the
 * last result.
 */
#include "level/chat/BubbleBox.h"

#include <algorithm>

#include "engine/core/Node.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

using engine::UiRect;
using engine::Vec2;

namespace {

// The lower edge of a rect against its anchors' reference point.
float Bottom(const UiRect& r) {
    // With y 0, pivot 0.5 and height 80 the edge is at -40.
    return r.AnchoredPosition().y - r.Pivot().y * r.Size().y;
}

}  // namespace

void BubbleBox::Fit(engine::Text* text, UiRect* arrow) {
    UiRect* box = text ? text->GetUiRect() : nullptr;
    UiRect* background = box ? box->ParentRect() : nullptr;
    if (!background) return;
    // Must be read before the first resize, or a grown background would become the new minimum.
    if (!authored_)
        authored_ = Authored{background->Size(), Bottom(*background),
                             arrow ? arrow->AnchoredPosition().y - Bottom(*background) : 0};

    // The width first: the lines' height depends on where they wrap.
    if (auto* fitter = text->GetNode()->GetComponent<engine::SizeFitter>();
        fitter && fitter->Enabled())
        fitter->Apply();
    box->SetSize(UiRect::Axis::Vertical, text->PreferredSize().y);

    const Vec2 inner = box->Size();
    // With 260 x 80 authored, a 300 x 120 text gives 320 x 140.
    const Vec2 size{std::max(authored_->size.x, inner.x + 2 * kPadding),
                    std::max(authored_->size.y, inner.y + 2 * kPadding)};
    background->SetSize(size);
    const Vec2 at = background->AnchoredPosition();
    // Bottom solved for y: an edge at -40, pivot 0.5 and height 140 give -40 + 70 = 30.
    background->SetAnchoredPosition({at.x, authored_->bottom + background->Pivot().y * size.y});
    if (arrow)
        arrow->SetAnchoredPosition(
            {arrow->AnchoredPosition().x, Bottom(*background) + authored_->arrowAbove});
}
