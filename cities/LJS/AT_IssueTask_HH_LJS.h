#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "level/LevelTypes.h"
#include "level/tasks/AT_PersonChainTask.h"

// The lost embroidered shoe: items 0..3 are four people in the chain's
// order (AT_TaskItem_HH_LJS). Each person tapped in turn says where the shoe
// went and points the hint on to the next; the fourth hands it over and the
// task completes at once.
class AT_IssueTask_HH_LJS : public AT_PersonChainTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_HH_LJS>& f);

    static constexpr int kPersons = 4;
    static constexpr int kFirstLineText = 305;

    AT_IssueTask_HH_LJS();

    // The request stands alone in the giver's bubble.
    std::string GetChatStr() override { return {}; }

protected:
    ChatOffset TriggerChatOffset() const override { return ChatOffset::mid; }
};
