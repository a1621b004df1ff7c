#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "economy/recruitment/RecruitmentWindow_New_PoolItem.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

// The figures that fly from the interview and renew buttons to the staff
// bar. A fixed number of copies of the template are reused: when all are in
// flight, the oldest one is taken over and its landing is skipped.
class RecruitmentWindow_New_EffectPool : public engine::Behaviour {
public:
    static void Describe(engine::Fields<RecruitmentWindow_New_EffectPool>& f);

    static constexpr float kPopTime = 0.3f;
    static constexpr float kSpreadTime = 0.35f;
    static constexpr float kLabelRise = 30;
    static constexpr float kFlyTime = 0.6f;
    static constexpr float kFadeTime = 0.25f;

    // On every opening of the window.
    void InitPool();
    // An idle figure, or the oldest in flight stopped; null when the pool
    // holds none at all.
    RecruitmentWindow_New_PoolItem* Get();
    // `start` and `end` are local positions in the figures' parent space;
    // `onLanded` runs when the figure arrives (never for a figure taken over
    // in flight).
    void GetOneEffect(engine::Vec3 start, engine::Vec3 end, std::function<void()> onLanded);
    // Returns the oldest figure in flight to the idle ones.
    void PutOneEffect();

    engine::Handle<RecruitmentWindow_New_PoolItem> _effect;
    engine::Handle<engine::Node> _useTransform;
    engine::Handle<engine::Node> _unUseTrnasform;
    std::deque<engine::Handle<RecruitmentWindow_New_PoolItem>> _useQueue;     // oldest first
    std::vector<engine::Handle<RecruitmentWindow_New_PoolItem>> _unUseStack;  // last in, first out
    int _maxPoolCount = 0;

private:
    void LogCounts(const char* what) const;
};
