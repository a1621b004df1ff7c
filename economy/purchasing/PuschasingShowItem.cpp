/*
 * Shows or hides a good's picture by switching the image's node, leaving this component's own
 * state alone.
 */
#include "economy/purchasing/PuschasingShowItem.h"

#include "engine/content/ComponentTypes.h"
#include "foundation/SrpiteLoadAsyncExtension.h"

void PuschasingShowItem::Describe(engine::Fields<PuschasingShowItem>& f) {
    f.Field("_sourcesImg", &PuschasingShowItem::_sourcesImg);
}

void PuschasingShowItem::ShowItem(int itemID) {
    engine::Image* img = _sourcesImg.Get();
    if (!img) return;
    SrpiteLoadAsyncExtension::SetSpecialtySpriteAsync(img, itemID);
    // Activated right after the sprite request, without waiting for the asynchronous load to
    // finish.
    img->GetNode()->SetActive(true);
}

void PuschasingShowItem::HideItem() {
    if (engine::Image* img = _sourcesImg.Get()) img->GetNode()->SetActive(false);
}

QV_COMPONENT(PuschasingShowItem);
