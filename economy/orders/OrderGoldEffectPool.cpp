/*
 * Lends out coin items and takes them back, cloning the template only when no free coin is left.
 * GetOneEffect moves a coin from _unUsingList to _usingList and under the matching parent node;
 * the coin's own tween later calls Recycle, which reverses this. Both lists hold handles, so a
 * coin destroyed elsewhere can be noticed and dropped.
 */
#include "economy/orders/OrderGoldEffectPool.h"

#include <algorithm>

#include "economy/orders/OrderGoldEffectItem.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Log.h"

void OrderGoldEffectPool::Describe(engine::Fields<OrderGoldEffectPool>& f) {
    using F = OrderGoldEffectPool;
    f.Field("_goldEffectObj", &F::_goldEffectObj);
    f.Field("_usingTrna", &F::_usingTrna);
    f.Field("_unUsingTran", &F::_unUsingTran);
}

namespace {

// Without a parent the coin stays where it hangs, and only its local position is reset.
void Under(OrderGoldEffectItem* item, engine::Node* parent) {
    engine::Node* n = item->GetNode();
    if (parent) n->SetParent(parent, false);
    n->SetLocalPosition({0, 0, 0});
}

// Removes the item and every dead handle in one pass; passing null removes just the dead ones.
void Drop(std::vector<engine::Handle<OrderGoldEffectItem>>& list, OrderGoldEffectItem* item) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [item](const engine::Handle<OrderGoldEffectItem>& h) {
                                  return !h || h.Get() == item;
                              }),
               list.end());
}

}  // namespace

OrderGoldEffectItem* OrderGoldEffectPool::BuildOneEffect() {
    OrderGoldEffectItem* source = _goldEffectObj.Get();
    if (!source) {
        engine::Log::Error("OrderGoldEffectPool: 没有金币模板");
        return nullptr;
    }
    engine::Node* copy = engine::SceneFile::Clone(source->GetNode(), _usingTrna.Get());
    OrderGoldEffectItem* item = copy ? copy->GetComponent<OrderGoldEffectItem>() : nullptr;
    if (!item) return nullptr;
    item->Init(this);
    Under(item, _usingTrna.Get());
    // A new coin goes straight to the using list, since it is handed out at once and never waits
    // as a free one.
    _usingList.emplace_back(item);
    return item;
}

OrderGoldEffectItem* OrderGoldEffectPool::GetOneEffect() {
    // Dead handles go first, so the front one taken below points to a live coin.
    Drop(_unUsingList, nullptr);
    if (_unUsingList.empty()) return BuildOneEffect();
    OrderGoldEffectItem* item = _unUsingList.front().Get();
    _unUsingList.erase(_unUsingList.begin());
    _usingList.emplace_back(item);
    Under(item, _usingTrna.Get());
    item->Hide();
    return item;
}

void OrderGoldEffectPool::Recycle(OrderGoldEffectItem* item) {
    if (!item) return;
    Drop(_usingList, item);
    Under(item, _unUsingTran.Get());
    _unUsingList.emplace_back(item);
    item->Hide();
    item->_isOver = false;
}

QV_COMPONENT(OrderGoldEffectPool);
