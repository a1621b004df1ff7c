/*
 * Binds the fee-multiple table to JSON in three nested steps: table, order level, weighted item.
 */
#include "data/OrderProbabilityCFG.h"

void OrderProbilityItem::Describe(engine::Fields<OrderProbilityItem>& f) {
    // No rule here enforces that a level's weights sum to 1, so an edit to one weight must
    // rebalance the others.
    f.Field("_OrderProbability", &OrderProbilityItem::_OrderProbability);
    f.Field("_OrderMultiple", &OrderProbilityItem::_OrderMultiple);
    f.Field("_OrderTime", &OrderProbilityItem::_OrderTime);
}

void OrderProbabilityCFG::Describe(engine::Fields<OrderProbabilityCFG>& f) {
    f.Field("_orderLevle", &OrderProbabilityCFG::_orderLevle);
    f.Field("_probilityItems", &OrderProbabilityCFG::_probilityItems);
}

void OrderProbabilityCFGDataAsset::Describe(engine::Fields<OrderProbabilityCFGDataAsset>& f) {
    f.Field("_probabilityCfgs", &OrderProbabilityCFGDataAsset::_probabilityCfgs);
}
