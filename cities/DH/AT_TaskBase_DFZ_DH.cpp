/*
 * Moves two geckos along their paths by taps and shows the souvenir once both are gone. ClimbL and
 * ClimbR hand their own counter, path and node to the shared Climb. The sides meet only in
 * arriveCount, so they can be finished in either order. The click area is hidden at a climbing tap
 * and shown again when the move ends, which keeps one gecko's moves from overlapping.
 */
#include "cities/DH/AT_TaskBase_DFZ_DH.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"

void AT_TaskBase_DFZ_DH::Describe(engine::Fields<AT_TaskBase_DFZ_DH>& f) {
    using T = AT_TaskBase_DFZ_DH;
    f.Base<AT_TaskBase>();
    f.Field("_eleContents", &T::_eleContents);
    f.Field("pathL", &T::pathL);
    f.Field("pathR", &T::pathR);
    f.Field("bihuL", &T::bihuL);
    f.Field("bihuR", &T::bihuR);
    f.Field("dongkou", &T::dongkou);
    f.Field("armatures", &T::armatures);
}

using engine::Log;
using engine::Node;

::ElementContent* AT_TaskBase_DFZ_DH::Target(int side) const {
    if (side < 0 || static_cast<size_t>(side) >= _eleContents.size()) return nullptr;
    return _eleContents[side].Get();
}

void AT_TaskBase_DFZ_DH::OnStart() {
    if (::ElementContent* left = Target(0))
        left->AddL_ClickAction(engine::Action::Bind(this, &AT_TaskBase_DFZ_DH::ClimbL));
    else
        Log::Error("壁虎任务缺少左侧点击区域");
    if (::ElementContent* right = Target(1))
        right->AddL_ClickAction(engine::Action::Bind(this, &AT_TaskBase_DFZ_DH::ClimbR));
    else
        Log::Error("壁虎任务缺少右侧点击区域");

    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return;
    // The finished check is handed to the level manager instead of running here, and it looks up
    // Instance again when called rather than keeping the level pointer.
    level->AddLevelCommomHandel(engine::Guard(this, [this] {
        LevelSceneMananger* lv = LevelSceneMananger::Instance();
        if (!lv) return;
        std::vector<bool>& done = lv->GetATAchieveIsCompleteInfo();
        // The size test must come first: with 14 entries or fewer, index 14 would be read past the
        // end.
        if (static_cast<size_t>(kSlot) < done.size() && done[kSlot]) HideFinishedGroup();
    }));
}

void AT_TaskBase_DFZ_DH::HideFinishedGroup() {
    PXUtils::Hide(dongkou.Get());
    PXUtils::Hide(bihuL.Get());
    PXUtils::Hide(bihuR.Get());
    for (int side = 0; side < 2; ++side)
        if (::ElementContent* t = Target(side)) PXUtils::Hide(t->GetNode());
}

void AT_TaskBase_DFZ_DH::CloseTask() {
    AT_TaskBase::CloseTask();
}

void AT_TaskBase_DFZ_DH::ClimbL() {
    Climb(0, clickTimesL, pathL, bihuL.Get());
}
void AT_TaskBase_DFZ_DH::ClimbR() {
    Climb(1, clickTimesR, pathR, bihuR.Get());
}

void AT_TaskBase_DFZ_DH::Climb(int side, int& clickTimes,
                               const std::vector<engine::Handle<Node>>& path, Node* gecko) {
    if (!gecko) {
        Log::Error("壁虎不存在:" + std::to_string(side));
        return;
    }
    // A gecko that has left answers no more taps, even if its target was
    // authored outside it.
    if (clickTimes > kStops) return;
    clickTimes += 1;
    // With kStops at 3, taps 1 to 3 use path entries 0 to 2. Tap 4 raises the counter to 4, hides
    // the gecko and adds one arrival; later taps stop at the test above, so each side adds at most
    // 1 to arriveCount.
    if (clickTimes > kStops) {
        gecko->SetActive(false);
        arriveCount += 1;
        if (arriveCount == 2) {
            PXUtils::Hide(dongkou.Get());
            if (AT_CollectElement* souvenir = finishElement.Get()) souvenir->Show();
        }
        return;
    }
    Node* stop = static_cast<size_t>(clickTimes - 1) < path.size()
                     ? path[static_cast<size_t>(clickTimes - 1)].Get()
                     : nullptr;
    // The tap is already counted and the click area not yet hidden, so the next tap moves on to
    // the following stop instead of being stuck here.
    if (!stop) {
        Log::Error("壁虎路径点缺失:" + std::to_string(side) + " 第" + std::to_string(clickTimes));
        return;
    }
    ::ElementContent* target = Target(side);
    // The completion callback runs after the 0.5 second move, so it captures a handle and asks for
    // the node again then, not a raw pointer.
    engine::Handle<Node> targetNode(target ? target->GetNode() : nullptr);
    engine::ArmaturePlayer* armature =
        static_cast<size_t>(side) < armatures.size() ? armatures[side].Get() : nullptr;
    // The target goes off at the tap itself rather than when the sequence
    // starts a frame later, so a second tap cannot land before the move.
    PXUtils::Hide(targetNode.Get());
    if (armature) armature->Play("newAnimation", 1);
    engine::tween::NewSequence()
        .Append(engine::tween::MoveTo(gecko, stop->Position(), kClimbTime))
        .OnComplete([targetNode] { PXUtils::Show(targetNode.Get()); })
        .SetTarget(gecko);
}

QV_COMPONENT(AT_TaskBase_DFZ_DH);
