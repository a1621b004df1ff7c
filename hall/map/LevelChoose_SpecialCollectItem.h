#pragma once

#include "engine/content/FieldKinds.h"
#include "level/cards/LevelChoose_BaseItem.h"

class CollectInfoTC_Hall;
class SpecialtyCFG;

// A special-product cell of the level choice window: its picture loads by
// absolute id; the button opens the product's card.
class LevelChoose_SpecialCollectItem : public LevelChoose_BaseItem {
public:
    static void Describe(engine::Fields<LevelChoose_SpecialCollectItem>& f);

    // `id` is the absolute product id; the sprite is not used. A locked (not
    // yet collected) cell moves behind the collected ones, darkened.
    void Init(engine::SpritePtr sprite, bool isLock, int id) override;
    void InitBtn(CollectInfoTC_Hall* info);

    int collectID = -1;
    const SpecialtyCFG* cfg = nullptr;
    bool isLockSpe = false;
};
