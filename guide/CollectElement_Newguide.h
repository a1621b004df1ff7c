#pragma once

#include "engine/content/FieldKinds.h"
#include "level/bar/CollectElement.h"

// A hidden item that the guide may collect for the player.
class CollectElement_Newguide : public CollectElement {
public:
    static void Describe(engine::Fields<CollectElement_Newguide>& f);

    // Collects only a shown item; the bar refuses when no slot is free.
    void ClickCollectElment() override;
};
