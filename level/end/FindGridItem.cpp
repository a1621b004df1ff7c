/*
 * Shows one find target on a tile, scaled to a common size, and later marks it as found. InitGrid
 * and SetGrid both resolve their images through FindPictures first, so neither depends on a
 * creation hook. The find bar reads isFound to ignore repeated taps.
 */
#include "level/end/FindGridItem.h"

#include <algorithm>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/tween/NodeTweens.h"
#include "level/chat/ChatElement.h"

void FindGridItem::Describe(engine::Fields<FindGridItem>& f) {
    f.Field("img_Element", &FindGridItem::img_Element);
    f.Field("img_Found", &FindGridItem::img_Found);
    f.Field("isFound", &FindGridItem::isFound);
}

namespace tw = engine::tween;

// Fills only references that are still empty, so authored ones win. The fallback goes by child
// order, so reordering the template's children would pick the wrong image.
void FindGridItem::FindPictures() {
    engine::Node* holder = GetNode()->ChildCount() > 0 ? GetNode()->GetChild(0) : nullptr;
    if (!holder) return;
    if (!img_Found && holder->ChildCount() > 1)
        img_Found = holder->GetChild(1)->GetComponent<engine::Image>();
    if (!img_Element && holder->ChildCount() > 2)
        img_Element = holder->GetChild(2)->GetComponent<engine::Image>();
}

void FindGridItem::InitGrid(ChatElement* target, bool isReduceColor) {
    FindPictures();
    engine::Image* img = img_Element.Get();
    if (!img) {
        engine::Log::Error("FindGridItem \"" + Name() + "\": 没有目标图片");
        return;
    }
    engine::SpritePtr sprite = target ? target->ElementSprite() : nullptr;
    img->GetNode()->SetActive(true);
    img->SetSprite(sprite);
    if (sprite) {
        const engine::Vec2 size = sprite->Size();
        const float side = std::max(size.x, size.y);
        // A 1.4 by 0.7 picture gets scale 0.5, which makes its longer side 0.7. A picture of size
        // zero keeps the old scale instead of dividing by zero.
        if (side > 0) {
            const float s = kPictureSide / side;
            img->GetNode()->SetLocalScale({s, s, s});
        }
        img->SetNativeSize();
    }
    // The hard grade shows only the outline.
    img->SetColor(isReduceColor ? engine::Color{0, 0, 0, 0.5f} : engine::Color::White());
}

void FindGridItem::SetGrid() {
    FindPictures();
    isFound = true;
    if (engine::Image* img = img_Element.Get()) img->SetColor(engine::Color::White());
    if (engine::Image* mark = img_Found.Get())
        tw::ScaleTo(mark->GetNode(), 1.0f, 0.2f).SetEase(engine::Ease::Linear);
    // The delay equals the mark's growth time, so the tile pulses after the mark is full size: up
    // to 1.1 and back, done 0.4 s after the call.
    tw::ScaleTo(GetNode(), 1.1f, 0.1f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(2, engine::LoopMode::Yoyo)
        .SetDelay(0.2f);
}

QV_COMPONENT(FindGridItem);
