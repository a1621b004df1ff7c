#pragma once

#include <string>
#include <vector>

#include "data/BaseCFG.h"
#include "engine/json/Fields.h"

// One good an order asks for.
class OrderCFGItem {
public:
    static void Describe(engine::Fields<OrderCFGItem>& f);

    int _orderItemID = 0;        // absolute special-product id
    std::string _orderItemName;  // authoring label only
    int _orderItemCoutn = 0;
};

// One order kind.
class OrderCFG {
public:
    static void Describe(engine::Fields<OrderCFG>& f);

    int _orderID = 0;          // = its position in _allOrderCfgs
    int _orderLevel = 0;       // city id
    int _minRemuneration = 0;  // inclusive
    int _maxRemuneration = 0;  // exclusive
    std::vector<OrderCFGItem> _orderItems;
    int _orderType = 0;  // 0 single city, 1 mixed
};

// The order kinds of one order level.
class OrderCFGListItem {
public:
    static void Describe(engine::Fields<OrderCFGListItem>& f);

    std::vector<OrderCFG> _levelOrder;
    std::vector<OrderCFG> _singleOrders;
    std::vector<OrderCFG> _mixOrders;
};

class OrderCFGDataAsset : public BaseCFG {
public:
    static void Describe(engine::Fields<OrderCFGDataAsset>& f);

    // The kind of that id; null and false past the rows.
    bool TryGetOrdercfg(int id, const OrderCFG*& cfg) const {
        const bool ok = id >= 0 && static_cast<size_t>(id) < _allOrderCfgs.size();
        cfg = ok ? &_allOrderCfgs[static_cast<size_t>(id)] : nullptr;
        return ok;
    }

    std::vector<OrderCFGListItem> _allLevelOrder;  // position = order level
    std::vector<OrderCFG> _allOrderCfgs;           // position = _orderID
};
