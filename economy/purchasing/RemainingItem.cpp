/*
 * Fills one row with a good's picture and count, and shows or hides the row. SetData turns the row
 * on by itself; HideItem leaves _count untouched, so Init() is what clears it.
 */
#include "economy/purchasing/RemainingItem.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "foundation/SrpiteLoadAsyncExtension.h"

void RemainingItem::Describe(engine::Fields<RemainingItem>& f) {
    f.Field("_bgImg", &RemainingItem::_bgImg);
    f.Field("_sourceImg", &RemainingItem::_sourceImg);
    f.Field("_itemcoung", &RemainingItem::_itemcoung);
}

void RemainingItem::SetData(int _count_, int _idd) {
    _count = _count_;
    _id = _idd;
    ShowItem();
    // An empty image handle skips the picture, but the count below is still written.
    if (engine::Image* img = _sourceImg.Get())
        SrpiteLoadAsyncExtension::SetSpecialtySpriteAsync(img, _id);
    if (engine::Text* text = _itemcoung.Get()) text->SetText(std::to_string(_count));
}

void RemainingItem::ShowItem() {
    GetNode()->SetActive(true);
}

void RemainingItem::HideItem() {
    GetNode()->SetActive(false);
}

QV_COMPONENT(RemainingItem);
