/*
 * Sends a bird along a path once, after a random wait, and turns a tap on it into a finished task.
 * Two chains run side by side: OnStart arms a timer that leads to Fly, and InitTask binds the tap
 * that leads to ClickBird. They meet in the qingluan node, whose position at the moment of the tap
 * decides where the souvenir appears.
 */
#include "cities/DH/AT_TaskBase_QL_DH.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"

void AT_TaskBase_QL_DH::Describe(engine::Fields<AT_TaskBase_QL_DH>& f) {
    using T = AT_TaskBase_QL_DH;
    f.Base<AT_TaskBase>();
    f.Field("qingluan", &T::qingluan);
    f.Field("flyPathPos", &T::flyPathPos);
    f.Field("_eleContent", &T::_eleContent);
    f.Field("aTBaseMananger", &T::aTBaseMananger);
}

using engine::Log;
using engine::Node;

void AT_TaskBase_QL_DH::OnStart() {
    // The + 1 makes the top value reachable: the draw runs from 30 up to, but not including, 61.
    const int wait = engine::Random::Int(kMinWait, kMaxWait + 1);
    PXUtils::TimeTween(static_cast<float>(wait), {}, engine::Guard(this, [this] { Fly(); }))
        .SetTarget(this);
}

void AT_TaskBase_QL_DH::Fly() {
    Node* bird = qingluan.Get();
    if (!bird) {
        Log::Error("青鸾不存在，无法飞行");
        return;
    }
    std::vector<engine::Vec3> points;
    // Empty waypoints are skipped, so a gap shortens the path instead of cancelling the flight: A,
    // null, C flies from A to C.
    for (const engine::Handle<Node>& p : flyPathPos)
        if (Node* n = p.Get()) points.push_back(n->Position());
    if (points.empty()) {
        Log::Error("青鸾没有飞行路径");
        return;
    }
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->PlayLevelAudio("Audio_QingLuan_DH");
    engine::tween::PathOptions path;
    path.shape = engine::tween::PathShape::Linear;
    path.resolution = 10;
    // The flight ends 7 s later, when the task or the bird may be gone, so the callback keeps
    // handles and asks them again.
    engine::Handle<AT_TaskBase_QL_DH> self(this);
    engine::Handle<Node> birdHandle(bird);
    tween = engine::tween::PathMove(bird, std::move(points), kFlyTime, path)
                .SetEase(engine::Ease::Linear)
                .OnComplete([self, birdHandle] {
                    if (AT_TaskBase_QL_DH* task = self.Get()) task->tween.Kill();
                    PXUtils::Hide(birdHandle.Get());
                });
}

void AT_TaskBase_QL_DH::InitTask() {
    AT_TaskBase::InitTask();
    ::ElementContent* target = _eleContent.Get();
    if (!target) {
        Log::Error("青鸾没有点击区域");
        return;
    }
    // Bound, not a fresh function, so a second start does not add it twice.
    target->AddL_ClickAction(engine::Action::Bind(this, &AT_TaskBase_QL_DH::ClickBird));
}

bool AT_TaskBase_QL_DH::IsSlotFinished() const {
    // The task manager's record comes first, and a missing entry there counts as unfinished. The
    // level's list is read only without a manager, and slot 5 then needs at least six entries.
    if (ATBaseMananger* mgr = aTBaseMananger.Get()) return mgr->isAcieveFinish.At(kSlot, false);
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return false;
    std::vector<bool>& done = level->GetATAchieveIsCompleteInfo();
    return static_cast<size_t>(kSlot) < done.size() && done[kSlot];
}

void AT_TaskBase_QL_DH::ClickBird() {
    // Hidden before the finished check, so a tap on an already finished slot also removes the
    // target but gives nothing.
    if (::ElementContent* target = _eleContent.Get()) PXUtils::Hide(target->GetNode());
    if (IsSlotFinished()) return;
    AT_CollectElement* souvenir = finishElement.Get();
    if (!souvenir) {
        Log::Error("青鸾任务没有纪念品");
        return;
    }
    // Should the bar be full, the souvenir waits where the bird was caught.
    if (Node* bird = qingluan.Get()) souvenir->GetNode()->SetPosition(bird->Position());
    souvenir->Show();
    TaskGot();
}

QV_COMPONENT(AT_TaskBase_QL_DH);
