#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One good that did not fit into the warehouse, in the overflow window.
class RemainingItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<RemainingItem>& f);

    void SetData(int _count, int _idd);
    void ShowItem();
    void HideItem();
    // Count 0: a hidden row left from a longer list adds nothing.
    void Init() { _count = 0; }

    engine::Handle<engine::Image> _bgImg;
    engine::Handle<engine::Image> _sourceImg;
    engine::Handle<engine::Text> _itemcoung;
    int _id = 0;
    int _count = 0;
};
