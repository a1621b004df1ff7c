/*
 * Flies small figures from a start to an end point, reusing a limited set of copies. InitPool
 * fills the idle stack, GetOneEffect takes a figure through Get() and builds its tween, and the
 * tween's last step runs the landing callback and then PutOneEffect. The queue of flying figures
 * is kept in start order, which both taking over and returning rely on.
 */
#include "economy/recruitment/RecruitmentWindow_New_EffectPool.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"

void RecruitmentWindow_New_EffectPool::Describe(
    engine::Fields<RecruitmentWindow_New_EffectPool>& f) {
    using P = RecruitmentWindow_New_EffectPool;
    f.Field("_effect", &P::_effect);
    f.Field("_useTransform", &P::_useTransform);
    f.Field("_unUseTrnasform", &P::_unUseTrnasform);
    f.Field("_maxPoolCount", &P::_maxPoolCount, engine::Count());
}

namespace {

// Idle figures are hidden by zero scale, not by deactivating them; a null parent leaves the node
// where it is.
void Park(engine::Node* node, engine::Node* parent) {
    if (parent) node->SetParent(parent, false);
    node->SetLocalScale({0, 0, 0});
}

}  // namespace

void RecruitmentWindow_New_EffectPool::InitPool() {
    // A full idle stack is only parked again. Otherwise the idle copies are destroyed and cloned
    // anew, so a short stack is not topped up.
    if (static_cast<int>(_unUseStack.size()) >= _maxPoolCount) {
        for (auto& item : _unUseStack)
            if (item) Park(item->GetNode(), _unUseTrnasform.Get());
        return;
    }
    for (auto& item : _unUseStack)
        if (item) engine::Destroy(item->GetNode());
    _unUseStack.clear();
    RecruitmentWindow_New_PoolItem* templ = _effect.Get();
    if (!templ) {
        engine::Log::Error("RecruitmentWindow_New_EffectPool: 没有飞行小人模板");
        return;
    }
    for (int i = 0; i < _maxPoolCount; ++i) {
        engine::Node* copy = engine::SceneFile::Clone(templ->GetNode(), _unUseTrnasform.Get());
        auto* item = copy ? copy->GetComponent<RecruitmentWindow_New_PoolItem>() : nullptr;
        if (!item) continue;
        copy->SetActive(true);
        item->StopAni();
        Park(copy, nullptr);
        _unUseStack.push_back(item);
    }
}

// Empty handles are dropped during the search. With A, B and C flying and none idle, A is taken,
// its tween is killed so its landing callback does not run, and it rejoins at the back: B, C, A.
RecruitmentWindow_New_PoolItem* RecruitmentWindow_New_EffectPool::Get() {
    RecruitmentWindow_New_PoolItem* item = nullptr;
    while (!item && !_unUseStack.empty()) {
        item = _unUseStack.back().Get();
        _unUseStack.pop_back();
    }
    while (!item && !_useQueue.empty()) {
        item = _useQueue.front().Get();
        _useQueue.pop_front();
        if (item && item->_startSeq.IsActive()) item->_startSeq.Kill();
    }
    if (!item) return nullptr;
    Park(item->GetNode(), _useTransform.Get());
    _useQueue.push_back(item);
    return item;
}

void RecruitmentWindow_New_EffectPool::GetOneEffect(engine::Vec3 start, engine::Vec3 end,
                                                    std::function<void()> onLanded) {
    // An offset of (40, -30) turns start (100, 200) into a first stop at (140, 170), from which
    // the flight to the end begins.
    const engine::Vec3 offset{static_cast<float>(engine::Random::Int(0, 100)),
                              static_cast<float>(engine::Random::Int(-99, 1)), 0};
    RecruitmentWindow_New_PoolItem* item = Get();
    if (!item) {
        // Nothing to fly: the redraw the landing brings still happens.
        engine::Log::Warning("RecruitmentWindow_New_EffectPool: 没有可用的飞行小人");
        if (onLanded) onLanded();
        return;
    }
    engine::Node* figure = item->GetNode();
    figure->SetLocalPosition(start);
    // A figure taken over in flight may be half faded with its label showing, so alpha and label
    // are reset.
    if (engine::UiGroup* group = item->_CanvasGroup.Get()) group->SetAlpha(1);
    figure->SetLocalScale({0, 0, 0});
    engine::Node* label = item->_text ? item->_text->GetNode() : nullptr;
    if (label) {
        label->SetLocalScale({0, 0, 0});
        label->SetLocalPosition({0, 0, 0});
    }
    namespace tw = engine::tween;
    engine::Sequence seq = tw::NewSequence()
                               .Append(tw::ScaleTo(figure, 1, kPopTime))
                               .Join(tw::LocalMoveTo(figure, start + offset, kSpreadTime));
    // Without a label an equal pause replaces its shrinking. Each flight thus lasts 0.35 + 0.35 +
    // 0.6 + 0.25 = 1.55 s, and figures land in the order they started.
    if (label)
        seq.Join(tw::ScaleTo(label, 1, kSpreadTime).SetEase(engine::Ease::OutBack))
            .Join(tw::LocalMoveY(label, kLabelRise, kSpreadTime).SetEase(engine::Ease::OutBack))
            .Append(tw::ScaleTo(label, 0, kSpreadTime).SetEase(engine::Ease::OutBack));
    else
        seq.AppendInterval(kSpreadTime);
    seq.Append(tw::LocalMoveTo(figure, end, kFlyTime).SetEase(engine::Ease::InBack))
        .AppendOrInterval(tw::FadeGroup(item->_CanvasGroup.Get(), 0, kFadeTime), kFadeTime)
        .AppendCallback([this, landed = std::move(onLanded)] {
            if (landed) landed();
            PutOneEffect();
        })
        .SetTarget(item);
    item->_startSeq = seq;
    LogCounts("GetOneEffect");
}

// Takes the front of the queue rather than a named figure, which matches the one landing because
// flights are equally long. An empty handle is dropped and does not reach the idle stack.
void RecruitmentWindow_New_EffectPool::PutOneEffect() {
    if (_useQueue.empty()) return;
    RecruitmentWindow_New_PoolItem* item = _useQueue.front().Get();
    _useQueue.pop_front();
    if (item) {
        _unUseStack.push_back(item);
        item->StopAni();
        Park(item->GetNode(), _unUseTrnasform.Get());
    }
    LogCounts("PutOneEffect");
}

void RecruitmentWindow_New_EffectPool::LogCounts(const char* what) const {
    engine::Log::Info(std::string(what) + " 未使用:" + std::to_string(_unUseStack.size()) +
                      " 已使用:" + std::to_string(_useQueue.size()));
}

QV_COMPONENT(RecruitmentWindow_New_EffectPool);
