/*
 * Flies a coin between two points with one tween and hands it back to its pool on arrival. The
 * pool calls Init once after cloning; PlayEffect then starts each flight.
 */
#include "economy/orders/OrderGoldEffectItem.h"

#include "economy/orders/OrderGoldEffectPool.h"
#include "engine/content/ComponentTypes.h"
#include "engine/tween/NodeTweens.h"

void OrderGoldEffectItem::Describe(engine::Fields<OrderGoldEffectItem>& f) {
    f.Field("_mainObj", &OrderGoldEffectItem::_mainObj);
}

void OrderGoldEffectItem::Init(OrderGoldEffectPool* pool) {
    _pool = pool;
    Hide();
    _isOver = false;
}

void OrderGoldEffectItem::Show() {
    if (engine::Node* coin = _mainObj.Get()) coin->SetActive(true);
}

void OrderGoldEffectItem::Hide() {
    if (engine::Node* coin = _mainObj.Get()) coin->SetActive(false);
    GetNode()->SetLocalPosition({0, 0, 0});
}

void OrderGoldEffectItem::PlayEffect(engine::Vec3 startPos, engine::Vec3 endPos) {
    // The coin is moved while hidden, so it does not show at its previous place. Hide also zeroes
    // the local position, so it must come before SetPosition.
    Hide();
    GetNode()->SetPosition(startPos);
    Show();
    // An earlier flight has to stop, or two tweens would pull the node towards different ends.
    fly_.Kill();
    fly_ = engine::tween::MoveTo(GetNode(), endPos, kFlySeconds).SetTarget(this).OnComplete([this] {
        _isOver = true;
        if (OrderGoldEffectPool* pool = _pool.Get()) pool->Recycle(this);
    });
}

QV_COMPONENT(OrderGoldEffectItem);
