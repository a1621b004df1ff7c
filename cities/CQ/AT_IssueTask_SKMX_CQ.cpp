/*
 * Runs the children through two staggered passes, a hop and a walk, and ends by revealing the task
 * items. OnTriggerGranted starts the hops and AfterTriggerChat the walks; in both, each index gets
 * its own delay, so no child waits for another to finish. A walk goes to the door, then inside,
 * then to InsideHole, where the last index alone triggers the reveal.
 */
#include "cities/CQ/AT_IssueTask_SKMX_CQ.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/PXUtils.h"
#include "level/NodeSteps.h"

namespace tw = engine::tween;
using nodesteps::At;

void AT_IssueTask_SKMX_CQ::Describe(engine::Fields<AT_IssueTask_SKMX_CQ>& f) {
    using T = AT_IssueTask_SKMX_CQ;
    f.Base<AT_IssueTask>();
    f.Field("childrens", &T::childrens);
    f.Field("zhanliPeos", &T::zhanliPeos);
    f.Field("zouluPeos", &T::zouluPeos);
    f.Field("doorPos", &T::doorPos);
    f.Field("doorInsidePos", &T::doorInsidePos);
}

void AT_IssueTask_SKMX_CQ::OnTriggerGranted() {
    for (int i = 0; i < kChildren; ++i) StartJump(i);
}

void AT_IssueTask_SKMX_CQ::AfterTriggerChat(ATTriggerChatModel* /*bubble*/) {
    for (int i = 0; i < kChildren; ++i) StartWalk(i);
}

void AT_IssueTask_SKMX_CQ::StartJump(int i) {
    PXUtils::TimeTween(static_cast<float>(i), {}, engine::Guard(this, [this, i] { JumpJump(i); }))
        .SetTarget(this);
}

void AT_IssueTask_SKMX_CQ::JumpJump(int index) {
    engine::Node* child = At(childrens, index);
    if (!child) return;
    // The height is read as the hop starts and is where the child lands again. A hop lasts 0.8 +
    // 0.8 = 1.6 s, so with starts 1 s apart neighbours overlap by 0.6 s.
    const float y = child->Position().y;
    tw::NewSequence()
        .Append(tw::MoveY(child, y + kHop, kHopSeconds))
        .Append(tw::MoveY(child, y, kHopSeconds))
        .SetTarget(child);
}

void AT_IssueTask_SKMX_CQ::StartWalk(int index) {
    PXUtils::TimeTween(static_cast<float>(index) * kWalkGap, {},
                       engine::Guard(this, [this, index] { WalkToHole(index); }))
        .SetTarget(this);
}

void AT_IssueTask_SKMX_CQ::WalkToHole(int index) {
    engine::Node* child = At(childrens, index);
    engine::Node* door = doorPos.Get();
    engine::Node* inside = doorInsidePos.Get();
    if (!child || !door || !inside) {
        engine::Log::Error("AT_IssueTask_SKMX_CQ: 没有设置孩子或洞口");
        // The step still ends in InsideHole, so a missing node on the last child does not keep the
        // items hidden.
        InsideHole(index);
        return;
    }
    nodesteps::SetShown(zhanliPeos, index, false);
    nodesteps::SetShown(zouluPeos, index, true);
    // A hop may still be running, and its vertical move would pull against the walk.
    tw::KillTweens(child);
    engine::Handle<engine::Node> into(inside);
    // Speed-based moves cannot sit in a sequence: the second starts when the
    // first ends.
    tw::MoveTo(child, door->Position(), kToDoorSpeed)
        .SetSpeedBased()
        .SetEase(engine::Ease::Linear)
        .OnComplete(engine::Guard(this, [this, index, into] {
            engine::Node* c = At(childrens, index);
            engine::Node* in = into.Get();
            if (!c || !in) return;
            tw::MoveTo(c, in->Position(), kInsideSpeed)
                .SetSpeedBased()
                .SetEase(engine::Ease::Linear)
                .OnComplete(engine::Guard(this, [this, index] { InsideHole(index); }));
        }));
}

void AT_IssueTask_SKMX_CQ::InsideHole(int index) {
    nodesteps::SetShown(childrens, index, false);
    // Indexes 0 to 2 only hide their own child; index 3 stands for the whole group.
    if (index != kChildren - 1) return;
    for (int i = 0; i < kChildren; ++i) {
        AT_TaskItem* item = ItemAt(i);
        if (!item) continue;
        nodesteps::SetShown(item, true);
        item->isShowTipsEffect = true;
    }
}

QV_COMPONENT(AT_IssueTask_SKMX_CQ);
