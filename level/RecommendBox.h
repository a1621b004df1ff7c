#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

// The recommend box beside the bar. Least form for now: it accepts the
// level's calls and shows nothing; the order-driven product list and its
// hints come with the recommend box.
class RecommendBox : public engine::Behaviour {
public:
    static void Describe(engine::Fields<RecommendBox>&) {}

    void Init();
    // `id` is the relative product id, `count` the item's quantity.
    void ReciveSpecialItem(int id, int count);
    // The answer of the hint ad (type 12).
    void AdvCallBack(bool isSuc);
};
