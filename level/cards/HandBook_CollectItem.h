#pragma once

#include "engine/content/FieldKinds.h"
#include "level/cards/LevelChoose_BaseItem.h"

class SpecialtyCFG;

// A special-product cell of the level handbook; its button opens the
// product's info card.
class HandBook_CollectItem : public LevelChoose_BaseItem {
public:
    static void Describe(engine::Fields<HandBook_CollectItem>& f);

    // `id` is the absolute product id; a locked cell moves to the end of its
    // row, darkened.
    void Init(engine::SpritePtr sprite, bool isLock, int id) override;
    // The button's only action becomes opening the product card.
    void InitBtn();

    int collectID = -1;  // absolute product id
    const SpecialtyCFG* cfg = nullptr;
    bool isLockSpe = false;
};
