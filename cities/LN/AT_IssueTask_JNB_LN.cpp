/*
 * Offers its task only after another slot is finished, and first turns that slot's giver into an
 * extra item to find.
 */
#include "cities/LN/AT_IssueTask_JNB_LN.h"

#include "cities/LN/LNSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "level/NodeSteps.h"

void AT_IssueTask_JNB_LN::Describe(engine::Fields<AT_IssueTask_JNB_LN>& f) {
    f.Base<AT_IssueTask>();
    f.Field("jcb_TriggerElement", &AT_IssueTask_JNB_LN::jcb_TriggerElement);
}

void AT_IssueTask_JNB_LN::InitTask() {
    if (!lnsteps::SlotFinished(kNeededSlot)) {
        engine::Log::Info("AT_IssueTask_JNB_LN: 第" + std::to_string(kNeededSlot) +
                          "个任务未完成，不发布");
        // Leaving before the base call keeps the task from being offered, and the figure stays a
        // giver.
        return;
    }
    if (AT_TriggerElement* giver = jcb_TriggerElement.Get()) {
        // The node is fetched first because only the giver component is destroyed; the new item
        // goes on the same node.
        engine::Node* figure = giver->GetNode();
        // Its marks belong to the giver it stops being.
        giver->HideAllMark();
        engine::Destroy(giver);
        auto* item = figure->AddComponent<AT_TaskItem>();
        dialogTxt = nodesteps::Text(kNameText);
        item->taskItemName = dialogTxt;
        item->taskNameLocalizationID = kNameText;
        // Must come before the base InitTask, so that it finds the new item in the list.
        ATelements.push_back(item);
    } else {
        engine::Log::Error("AT_IssueTask_JNB_LN: 没有设置jcb_TriggerElement");
    }
    AT_IssueTask::InitTask();
}

QV_COMPONENT(AT_IssueTask_JNB_LN);
