#pragma once

#include "engine/content/FieldKinds.h"
#include "level/IElmement.h"

// A hidden item (special product) at one hiding place of a city scene. A tap
// sends it into the collection bar; `collectItemCount` is the quantity it
// gives.
class CollectElement : public IElmement {
public:
    static void Describe(engine::Fields<CollectElement>& f);

    // The element's own set-up first, then the tap wiring when isAutoInit.
    void OnCreate() override;

    // The tap runs ClickCollectElment and nothing else.
    virtual void Init_CollectItem();
    virtual void SetCollectItemShow(int itemCount);
    virtual void ClickCollectElment();

    int collectItemSpecialID = 0;  // relative product id, 0..7
    int collectItemCount = 0;
    bool isAutoInit = false;
};
