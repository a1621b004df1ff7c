/*
 * Fills one entry of the find bar and animates it. InitItem hides the optional parts and then
 * shows those it was given data for, so it can be run again with other data. FindEffect1 reveals
 * the found mark and pulses the item, while the two FindEffect2 methods raise and lower it and
 * share isOnUp to know which way it last went. Every part is tested before use, so an item without
 * one of them simply does without it.
 */
#include "theater/TheaterFindItem.h"

#include <algorithm>

#include "engine/content/ComponentTypes.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/PXUtils.h"

void TheaterFindItem::Describe(engine::Fields<TheaterFindItem>& f) {
    using F = TheaterFindItem;
    f.Field("main", &F::main).OrFind("main");
    f.Field("img_found", &F::img_found).OrFind("main/img_found");
    f.Field("img_element", &F::img_element).OrFind("main/img_element");
    f.Field("nameText", &F::nameText).OrFind("main/txt_Name");
    f.Field("numsText", &F::numsText).OrFind("main/txt_Nums");
}

namespace tw = engine::tween;

void TheaterFindItem::InitItem(const engine::SpritePtr& sprite, const std::string& name,
                               const std::string& nums) {
    if (img_element) PXUtils::Hide(img_element.Get());
    if (nameText) PXUtils::Hide(nameText.Get());
    if (numsText) PXUtils::Hide(numsText.Get());
    // The mark is shrunk to nothing instead of hidden, because FindEffect1 reveals it by scaling
    // it up to 1.
    if (img_found) img_found->SetLocalScale({0, 0, 0});
    if (sprite && img_element) {
        PXUtils::Show(img_element.Get());
        SetElementSprite(sprite);
        const engine::Vec2 size = sprite->Size();
        const float larger = std::max(size.x, size.y);
        if (larger > 0) {
            // Scales the longer side to 0.7 and keeps the proportions: a sprite of 2 by 1.4 gives
            // k = 0.35, so 0.7 by 0.49. The test above avoids a division by zero for an empty
            // sprite.
            const float k = 0.7f / larger;
            img_element->GetNode()->SetLocalScale({k, k, k});
        }
        img_element->SetNativeSize();
    }
    if (!name.empty() && nameText) {
        PXUtils::Show(nameText.Get());
        SetNameText(name);
    }
    if (!nums.empty() && numsText) {
        PXUtils::Show(numsText.Get());
        SetNumsText(nums);
    }
}

void TheaterFindItem::FindEffect1() {
    engine::Node* mark = img_found.Get();
    if (mark) tw::ScaleTo(mark, 1, 0.2f).SetEase(engine::Ease::Linear);
    // The 0.2 s wait matches the growth of the mark, so the pulse begins when the mark is full.
    if (engine::Node* n = main.Get())
        tw::NewSequence()
            .SetTarget(this)
            .AppendInterval(0.2f)
            .Append(tw::ScaleTo(n, 1.1f, 0.1f))
            .Append(tw::ScaleTo(n, 1, 0.1f));
}

void TheaterFindItem::FindEffect2_Up() {
    engine::Node* n = main.Get();
    if (!n) return;
    if (isOnUp) {
        // An item that is already up dips to its origin and rises again, so a repeated call is
        // still visible. The targets are absolute, so main must rest at local position 0.
        tw::NewSequence()
            .SetTarget(this)
            .Append(tw::LocalMoveTo(n, {0, 0, 0}, 0.1f).SetEase(engine::Ease::Linear))
            .Append(tw::LocalMoveTo(n, {0, kRaise, 0}, 0.2f).SetEase(engine::Ease::Linear));
    } else {
        tw::LocalMoveTo(n, {0, kRaise, 0}, 0.2f).SetEase(engine::Ease::Linear);
    }
    // Set at once, not when the tween ends, so a Down call during the rise is already accepted.
    isOnUp = true;
}

void TheaterFindItem::FindEffect2_Down() {
    if (!isOnUp) return;
    if (engine::Node* n = main.Get())
        tw::LocalMoveTo(n, {0, 0, 0}, 0.1f).SetEase(engine::Ease::Linear);
    isOnUp = false;
}

void TheaterFindItem::SetNumsText(const std::string& s) {
    if (numsText) numsText->SetText(s);
}

void TheaterFindItem::SetElementSprite(const engine::SpritePtr& sprite) {
    if (img_element) img_element->SetSprite(sprite);
}

void TheaterFindItem::SetNameText(const std::string& s) {
    if (nameText) nameText->SetText(s);
}

QV_COMPONENT(TheaterFindItem);
