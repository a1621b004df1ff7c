/*
 * Hides a set of items at load and, once the task is given, lets taps on matching spots reveal
 * them by chance. InitATItem takes the items and wires the spots; from then on ClickTrigger
 * carries the work, playing the effect, drawing the chance and starting the delayed reveal. Index
 * i ties trigers, anis and the task's items together, so the three lists have to keep the same
 * order.
 */
#include "cities/AH/AT_IssueTask_LAGP_AH.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"

namespace tw = engine::tween;

void AT_IssueTask_LAGP_AH::Describe(engine::Fields<AT_IssueTask_LAGP_AH>& f) {
    using T = AT_IssueTask_LAGP_AH;
    f.Base<AT_IssueTask>();
    f.Field("trigers", &T::trigers);
    f.Field("anis", &T::anis);
}

void AT_IssueTask_LAGP_AH::InitLAGP() {
    for (auto& item : ATelements) nodesteps::SetShown(item, false);
}

void AT_IssueTask_LAGP_AH::InitATItem() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = TakeFindItem(i);
        if (!item) continue;
        // The hint glow leaves a hidden item out until it is revealed.
        item->isShowTipsEffect = false;
        nodesteps::SetShown(anis, i, false);
    }
    InitAllTrigger();
}

void AT_IssueTask_LAGP_AH::InitAllTrigger() {
    for (int i = 0; i < static_cast<int>(trigers.size()); ++i)
        if (::ElementContent* spot = trigers[static_cast<size_t>(i)].Get())
            spot->SetL_ClickAction(
                engine::Action::From(engine::Guard(this, [this, i] { ClickTrigger(i); })));
}

void AT_IssueTask_LAGP_AH::PlayEffect(int index) {
    engine::Node* effect = nodesteps::At(anis, index);
    if (!effect) return;
    // A quick second tap restarts the effect from scale 0.2 instead of leaving two tweens driving
    // the same node.
    tw::KillTweens(effect);
    effect->SetActive(true);
    effect->SetLocalScale({0.2f, 0.2f, 1});
    tw::ScaleTo(effect, 1.0f, 0.4f).OnComplete(engine::Guard(effect, [effect] {
        effect->SetActive(false);
    }));
}

void AT_IssueTask_LAGP_AH::ClickTrigger(int index) {
    if (!IsTaskLive()) return;
    PlayEffect(index);
    // Int leaves its upper bound out, so the draw is 0 to 9 and only 0 goes on to the reveal.
    if (engine::Random::Int(0, kChance) != 0) return;
    // Shut before the delay starts, so further taps within the 0.8 s cannot queue a second reveal.
    if (::ElementContent* spot = nodesteps::At(trigers, index)) spot->SetClickState(false);
    PXUtils::TimeTween(
        kRevealSeconds, {},
        engine::Guard(this,
                      [this, index] {
                          AT_TaskItem* item = ItemAt(index);
                          // Checked again because the task may have ended during the delay.
                          if (!item || !IsTaskLive()) return;
                          nodesteps::SetShown(item, true);
                          item->isShowTipsEffect = true;
                          if (LevelSceneMananger* level = LevelSceneMananger::Instance())
                              level->OpenFindEffect(achievementID);
                      }))
        .SetTarget(this);
}

QV_COMPONENT(AT_IssueTask_LAGP_AH);
