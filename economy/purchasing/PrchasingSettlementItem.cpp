/*
 * Drives one slot with a good's picture and count, switching it on when filled and off when
 * hidden, so the same slot can serve different goods in turn.
 */
#include "economy/purchasing/PrchasingSettlementItem.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "foundation/SrpiteLoadAsyncExtension.h"

void PrchasingSettlementItem::Describe(engine::Fields<PrchasingSettlementItem>& f) {
    f.Field("_sourcesImg", &PrchasingSettlementItem::_sourcesImg);
    f.Field("_itemcount", &PrchasingSettlementItem::_itemcount);
}

// Picture and text are each optional: an unset handle is skipped and the other is still filled.
void PrchasingSettlementItem::SetItem(int itemID, int count) {
    GetNode()->SetActive(true);
    if (engine::Image* img = _sourcesImg.Get())
        SrpiteLoadAsyncExtension::SetSpecialtySpriteAsync(img, itemID);
    if (engine::Text* text = _itemcount.Get()) text->SetText(std::to_string(count));
}

void PrchasingSettlementItem::HideItem() {
    GetNode()->SetActive(false);
}

QV_COMPONENT(PrchasingSettlementItem);
