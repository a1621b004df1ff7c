#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One good of a city in the receipt window: its picture and count.
class PrchasingSettlementItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PrchasingSettlementItem>& f);

    void SetItem(int itemID, int count);
    void HideItem();

    engine::Handle<engine::Image> _sourcesImg;
    engine::Handle<engine::Text> _itemcount;
};
