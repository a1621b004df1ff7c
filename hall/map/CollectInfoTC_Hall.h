#pragma once

#include "engine/ui/Image.h"
#include "level/cards/ProductInfoCard.h"

// The hall's special-product info card, opened from the city map's level
// choice. Sends "tc_xq_n_hall" with the absolute id on open; a locked
// product's picture is dimmed. Layout: the product card's (ProductInfoCard).
class CollectInfoTC_Hall : public ProductInfoCard {
public:
    static void Describe(engine::Fields<CollectInfoTC_Hall>& f);

    // `specialID` is the absolute product id, `cfg` its row (may be null:
    // empty texts).
    void OpenWindow(int specialID, bool isLock, const SpecialtyCFG* cfg);

    engine::Handle<engine::Image> img_Collect_Normal;
};
