/*
 * Binds the order tables to JSON, from the asset through levels and orders down to the requested
 * goods. TryGetOrdercfg reads only the flat list.
 */
#include "data/OrderCFG.h"

void OrderCFGItem::Describe(engine::Fields<OrderCFGItem>& f) {
    f.Field("_orderItemID", &OrderCFGItem::_orderItemID);
    f.Field("_orderItemName", &OrderCFGItem::_orderItemName);
    f.Field("_orderItemCoutn", &OrderCFGItem::_orderItemCoutn);
}

void OrderCFG::Describe(engine::Fields<OrderCFG>& f) {
    f.Field("_orderID", &OrderCFG::_orderID);
    f.Field("_orderLevel", &OrderCFG::_orderLevel);
    f.Field("_minRemuneration", &OrderCFG::_minRemuneration);
    f.Field("_maxRemuneration", &OrderCFG::_maxRemuneration);
    // Each good is a nested object bound by OrderCFGItem's own Describe.
    f.Field("_orderItems", &OrderCFG::_orderItems);
    f.Field("_orderType", &OrderCFG::_orderType);
}

void OrderCFGListItem::Describe(engine::Fields<OrderCFGListItem>& f) {
    f.Field("_levelOrder", &OrderCFGListItem::_levelOrder);
    f.Field("_singleOrders", &OrderCFGListItem::_singleOrders);
    f.Field("_mixOrders", &OrderCFGListItem::_mixOrders);
}

void OrderCFGDataAsset::Describe(engine::Fields<OrderCFGDataAsset>& f) {
    // The level lists hold whole orders, not ids, so an order found here is a separate object from
    // the one in _allOrderCfgs, and changing one does not change the other.
    f.Field("_allLevelOrder", &OrderCFGDataAsset::_allLevelOrder);
    f.Field("_allOrderCfgs", &OrderCFGDataAsset::_allOrderCfgs);
}
