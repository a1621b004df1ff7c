/*
 * Adds a moving giver to a staged find task: it goes to a new place after a stage and to a last
 * one on completion.
 */
#include "cities/NX/AT_IssueTask_DJJB_NX.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "level/NodeSteps.h"

void AT_IssueTask_DJJB_NX::Describe(engine::Fields<AT_IssueTask_DJJB_NX>& f) {
    f.Base<AT_StagedFindTask_NX>();
    f.Field("pos", &AT_IssueTask_DJJB_NX::pos);
}

AT_IssueTask_DJJB_NX::AT_IssueTask_DJJB_NX()
    : AT_StagedFindTask_NX({2, 3, 2, 2}, kFirstText,
                           {"因为种种原因他们不得不一起面对敌人。",
                            "虽然打败了敌人，但男主重伤，女主细心照顾，两人渐生情愫。",
                            "最后他们幸福的在一起了，还得到了一把传世好剑！"}) {}

// Copies the world position of entry place in pos; if that or the giver is missing, it logs and
// the giver stays put.
void AT_IssueTask_DJJB_NX::MoveGiver(int place) {
    engine::Node* to = nodesteps::At(pos, place);
    AT_TriggerElement* giver = triggerEle.Get();
    if (!to || !giver) {
        engine::Log::Error("AT_IssueTask_DJJB_NX: 缺少发布人位置" + std::to_string(place));
        return;
    }
    giver->GetNode()->SetPosition(to->Position());
}

void AT_IssueTask_DJJB_NX::AfterStage(int stage) {
    MoveGiver(stage);
}

void AT_IssueTask_DJJB_NX::CompleteTask(engine::Vec3 position) {
    // A repeated call must not move the giver again.
    if (IsTaskOver()) return;
    MoveGiver(3);
    AT_StagedFindTask_NX::CompleteTask(position);
}

QV_COMPONENT(AT_IssueTask_DJJB_NX);
