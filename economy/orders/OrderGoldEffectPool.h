#pragma once

#include <vector>

#include "economy/orders/OrderGoldEffectItem.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

// The coins that fly from a delivered order to the board's gold text: made
// on demand from the template and kept for the window's life.
class OrderGoldEffectPool : public engine::Behaviour {
public:
    static void Describe(engine::Fields<OrderGoldEffectPool>& f);

    OrderGoldEffectItem* GetOneEffect();
    void Recycle(OrderGoldEffectItem* item);
    OrderGoldEffectItem* BuildOneEffect();

    engine::Handle<OrderGoldEffectItem> _goldEffectObj;
    engine::Handle<engine::Node> _usingTrna;
    engine::Handle<engine::Node> _unUsingTran;
    std::vector<engine::Handle<OrderGoldEffectItem>> _usingList;
    std::vector<engine::Handle<OrderGoldEffectItem>> _unUsingList;
};
