#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_IssueTask.h"
#include "level/tasks/AT_TriggerElement.h"

// The former giver, offered once slot 9 is finished: the frame's find,
// with the figure that gave slot 9's task (jcb_TriggerElement) turned at
// load from a giver into one more item.
class AT_IssueTask_JNB_LN : public AT_IssueTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_JNB_LN>& f);

    static constexpr int kNeededSlot = 9;
    static constexpr int kNameText = 2526;

    void InitTask() override;

    engine::Handle<AT_TriggerElement> jcb_TriggerElement;
    std::string dialogTxt;
};
