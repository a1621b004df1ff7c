/*
 * Handles two chains of taps, neither of which waits for the other. A tap on npc1 runs Walk, whose
 * tween ends in Arrived, where npc2, the box and the giver change. A tap on the giver accepts the
 * task and opens the panel. Both endings, CompleteTask and CloseTask, put npc2's line back if
 * Arrived replaced it.
 */
#include "cities/HKPB/AT_Issue_PHTMX_HKPB.h"

#include "cities/HKPB/HKPBSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/bar/PassCollectBox.h"

void AT_Issue_PHTMX_HKPB::Describe(engine::Fields<AT_Issue_PHTMX_HKPB>& f) {
    using T = AT_Issue_PHTMX_HKPB;
    f.Base<AT_IssueTask>();
    f.Field("npc1", &T::npc1);
    f.Field("npc2", &T::npc2);
    f.Field("box", &T::box);
    f.Field("chat_npc2", &T::chat_npc2);
}

void AT_Issue_PHTMX_HKPB::InitTask() {
    AT_IssueTask::InitTask();
    AT_TaskItem* walker = npc1.Get();
    if (!walker) return;
    // Saved before any walk, because Arrived sets the figure back here in one step, without a
    // tween.
    npc1Home_ = walker->GetNode()->LocalPosition();
    if (::ElementContent* content = walker->ElementContent())
        content->SetL_ClickAction(engine::Action::Bind(this, &AT_Issue_PHTMX_HKPB::Walk));
}

void AT_Issue_PHTMX_HKPB::Walk() {
    AT_TaskItem* walker = npc1.Get();
    if (!walker) return;
    // Once only: the box stays off after the walk.
    hkpbsteps::SetBox(walker->ElementContent(), false);
    engine::tween::LocalMoveTo(walker->GetNode(), kWalkTo, kWalkSeconds)
        .SetTarget(walker)
        .OnComplete(engine::Guard(this, [this] { Arrived(); }));
}

void AT_Issue_PHTMX_HKPB::Arrived() {
    if (AT_TaskItem* walker = npc1.Get()) walker->GetNode()->SetLocalPosition(npc1Home_);
    if (AT_TaskItem* other = npc2.Get()) {
        if (::ElementContent* content = other->ElementContent()) {
            engine::Node* pictures = content->GetNode();
            // The swap needs both pictures; with fewer than two children the figure keeps the one
            // it has.
            if (pictures->ChildCount() > 1) {
                pictures->GetChild(0)->SetActive(false);
                pictures->GetChild(1)->SetActive(true);
            }
        }
        // The old line is saved before it is overwritten, and is also the fallback passed for text
        // 2207. ClickChat comes last so that npc2 speaks the new line.
        chat_npc2 = other->chatStr;
        npc2LineSaved_ = true;
        other->chatStr = nodesteps::TextOr(kNpc2Line, other->chatStr);
        other->ClickChat();
    }
    nodesteps::SetShown(box, true);
    if (AT_TriggerElement* giver = triggerEle.Get()) {
        engine::Node* n = giver->GetNode();
        engine::tween::ScaleTo(n, kGiverScale, kWalkSeconds).SetTarget(giver);
        engine::tween::LocalMoveY(n, kGiverY, kWalkSeconds).SetTarget(giver);
    }
}

void AT_Issue_PHTMX_HKPB::ClickTriggerEle() {
    if (isChatAni) return;
    if (isTaskTrigger) {
        hkpbsteps::OpenPanel(kGameID);
        return;
    }
    // The bar is asked before anything changes: with no bar, or a refusal, isTaskTrigger stays
    // false and a later tap can try again.
    PassCollectBox* bar = LevelSceneMananger::CurrentCollectBox();
    if (!bar || !bar->ClickATTask(this, GetTaskCountInfo(false))) {
        isChatAni = true;  // the refusal holds the giver's taps 2.8 s
        FailToCLick();
        return;
    }
    // No request bubble, no trigger event, no items: the quiz is the task.
    isTaskTrigger = true;
    if (AT_TriggerElement* giver = triggerEle.Get()) giver->TriggerGame();
    hkpbsteps::OpenPanel(kGameID);
}

// Putting chat_npc2 back whatever happened would erase npc2's line when the
// task ends without a walk: it goes back only where the walk saved it.
void AT_Issue_PHTMX_HKPB::RestoreNpc2Line() {
    // The flag is not cleared, so completing and then closing the task just writes the same saved
    // line twice.
    if (!npc2LineSaved_) return;
    if (AT_TaskItem* other = npc2.Get()) other->chatStr = chat_npc2;
}

void AT_Issue_PHTMX_HKPB::CompleteTask(engine::Vec3 position) {
    AT_IssueTask::CompleteTask(position);
    RestoreNpc2Line();
}

void AT_Issue_PHTMX_HKPB::CloseTask() {
    AT_IssueTask::CloseTask();
    RestoreNpc2Line();
}

QV_COMPONENT(AT_Issue_PHTMX_HKPB);
