/*
 * Scales a tip pop-up in and out, with one sequence per direction. Starting either direction kills
 * the other first, so the two never pull the node's scale opposite ways, and the caller's action
 * runs once the scaling completes.
 */
#include "economy/orders/OrderTipsInfoAni.h"

#include <string>
#include <utility>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiRect.h"

void OrderTipsInfoAni::Describe(engine::Fields<OrderTipsInfoAni>& f) {
    (void)f;
}

void OrderTipsInfoAni::Bron() {
    GetNode()->SetLocalScale({0, 0, 0});
}

void OrderTipsInfoAni::InitPos(engine::Vec3 pos) {
    engine::Log::Info("OrderTipsInfoAni: " + std::to_string(pos.x) + ", " + std::to_string(pos.y) +
                      ", " + std::to_string(pos.z));
    // Scale zero comes before the move, so the tip never shows at full size in its new place
    // before growing.
    GetNode()->SetLocalScale({0, 0, 0});
    if (engine::UiRect* rect = GetRect())
        rect->SetAnchoredPosition3D(pos);
    else
        GetNode()->SetLocalPosition(pos);
}

void OrderTipsInfoAni::PlayShow(engine::Vec3 pos, Action actionA) {
    if (_seq_back.IsActive()) _seq_back.Kill();
    if (!_seq.IsActive()) _seq = engine::tween::NewSequence().SetTarget(this);
    // Placing the node is a step of the sequence, so it happens when that step runs and not when
    // PlayShow is called.
    _seq.AppendCallback([this, pos] { InitPos(pos); })
        .Append(engine::tween::ScaleTo(GetNode(), 1, kScaleSeconds).SetEase(engine::Ease::OutBack))
        .OnComplete([actionA = std::move(actionA)] {
            if (actionA) actionA();
        });
}

void OrderTipsInfoAni::PlayBack(Action action) {
    if (_seq.IsActive()) _seq.Kill();
    if (!_seq_back.IsActive()) _seq_back = engine::tween::NewSequence().SetTarget(this);
    _seq_back
        .Append(engine::tween::ScaleTo(GetNode(), 0, kScaleSeconds).SetEase(engine::Ease::InBack))
        .OnComplete([action = std::move(action)] {
            if (action) action();
        });
}

QV_COMPONENT(OrderTipsInfoAni);
