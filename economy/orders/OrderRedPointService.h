#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "level/windows/RedPointServiceBase.h"

class OrderCFG;
class OrderCFGDataAsset;
class OrderDataAsset;
class WareHourseDataAsset;

// The order desk's dot: an order saved as deliverable, or one the
// warehouse covers now (before the board was ever opened in this run).
class OrderRedPointService : public RedPointServiceBase {
public:
    static void Describe(engine::Fields<OrderRedPointService>& f);

    bool CheckPoint() override;

    OrderDataAsset* _orderData = nullptr;
    const OrderCFGDataAsset* _orderCfg = nullptr;
    WareHourseDataAsset* _wareHourseDataAsset = nullptr;
    std::vector<int> _orderIDs;
    std::vector<int> _orderCounts;
    const OrderCFG* _cfgItem = nullptr;
};
