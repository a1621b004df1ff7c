/*
 * The strike count is drawn at load; the trigger then reads the hint texts and shows the bell,
 * whose click opens the panel. InitATItem gives the items the hint, and both endings, completion
 * and failure, go through EndSteps to hide the bell and put the first item's own line back.
 */
#include "cities/HHL/AT_6_HHL.h"

#include "cities/HHL/HHLSteps.h"
#include "data/CFGMananger.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/random/RandomGenerator.h"
#include "level/NodeSteps.h"

void AT_6_HHL::Describe(engine::Fields<AT_6_HHL>& f) {
    f.Base<AT_IssueTask>();
    f.Field("ele_Zhong", &AT_6_HHL::ele_Zhong);
}

AT_6_HHL::AT_6_HHL() = default;

std::string AT_6_HHL::HintLine() const {
    // With the default texts and a count of 5 this gives "你应该敲5下".
    return infos[0] + std::to_string(rightCount) + infos[1];
}

void AT_6_HHL::InitTask() {
    AT_IssueTask::InitTask();
    rightCount = engine::Random::Int(3, 10);
}

void AT_6_HHL::TriggerTask() {
    AT_TaskBase::TriggerTask();
    if (CFGMananger* cfg = CFGMananger::Instance()) {
        std::vector<std::string> texts = cfg->GetDynamicTextFT(kFirstText, kLastText).texts;
        // A missing or empty text leaves the default in place, so the hint keeps both halves.
        for (size_t i = 0; i < infos.size() && i < texts.size(); ++i)
            if (!texts[i].empty()) infos[i] = texts[i];
    }
    if (::ElementContent* bell = ele_Zhong.Get()) {
        nodesteps::SetShown(bell, true);
        bell->SetL_ClickAction(engine::Action::From([] { hhlsteps::OpenPanel(kGameID); }));
    }
}

void AT_6_HHL::InitATItem() {
    // Kept before the loop puts the hint on the items, because EndSteps needs the old line.
    if (AT_TaskItem* first = ItemAt(0)) chatInfo = first->chatStr;
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = ItemAt(i);
        if (!item) continue;
        nodesteps::SetLocalZ(item->GetNode(), -4);
        item->Init_Chat(1, true, HintLine());
    }
}

void AT_6_HHL::EndSteps() {
    nodesteps::SetShown(ele_Zhong, false);
    if (AT_TaskItem* first = ItemAt(0)) first->Init_Chat(0, true, chatInfo);
}

void AT_6_HHL::TaskManualFail() {
    // Read before the base call, so a state change made there cannot hide that the task was still
    // running.
    const bool over = IsTaskOver();
    AT_TaskBase::TaskManualFail();
    if (!over) EndSteps();
}

void AT_6_HHL::CompleteTask(engine::Vec3 position) {
    if (IsTaskOver()) return;
    EndSteps();
    AT_IssueTask::CompleteTask(position);
}

QV_COMPONENT(AT_6_HHL);
