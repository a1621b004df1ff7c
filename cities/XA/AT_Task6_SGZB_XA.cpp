/*
 * Runs a lucky draw with one winning result out of the balls in qiu. TriggerTask shows the draw
 * and waits for a tap, which hides it and calls ShowEnd. ShowEnd picks the result at once and
 * keeps it in ranCount; two timers then read it, one to show the ball and one to end the task.
 */
#include "cities/XA/AT_Task6_SGZB_XA.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/PXUtils.h"
#include "level/ElementContent.h"
#include "level/NodeSteps.h"

void AT_Task6_SGZB_XA::Describe(engine::Fields<AT_Task6_SGZB_XA>& f) {
    using T = AT_Task6_SGZB_XA;
    f.Base<AT_IssueTask>();
    f.Field("Ele", &T::Ele);
    f.Field("ske", &T::ske);
    f.Field("qiu", &T::qiu);
    f.Field("ranCount", &T::ranCount);
}

void AT_Task6_SGZB_XA::TriggerTask() {
    AT_TaskBase::TriggerTask();
    IElmement* draw = Ele.Get();
    // Without a draw object there is nothing to tap, so the task is triggered but no draw begins.
    if (!draw) return;
    nodesteps::SetShown(draw, true);
    if (::ElementContent* content = draw->ElementContent())
        content->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this] {
            // Hidden before ShowEnd, so that a second tap can't start another draw and change
            // ranCount under the timers.
            nodesteps::SetShown(Ele, false);
            ShowEnd();
        })));
}

void AT_Task6_SGZB_XA::ShowEnd() {
    // Used as an index into qiu, so the list needs a ball for each result.
    ranCount = engine::Random::Int(0, kBalls);
    if (engine::SkeletonPlayer* s = ske.Get())
        for (int i = 0; i < 3; ++i) s->AddAnimation(0, kShake, false);
    PXUtils::TimeTween(kBallSeconds, {},
                       engine::Guard(this, [this] { nodesteps::SetShown(qiu, ranCount, true); }))
        .SetTarget(this);
    // Both timers start together, so the ball is on view for 1 s before the result. With ranCount
    // 2, ball 2 shows at 3.5 s and the task fails at 4.5 s.
    PXUtils::TimeTween(kResultSeconds, {},
                       engine::Guard(this,
                                     [this] {
                                         if (ranCount == 0)
                                             CompleteTask({0, 0, 0});
                                         else
                                             TaskManualFail();
                                     }))
        .SetTarget(this);
}

QV_COMPONENT(AT_Task6_SGZB_XA);
