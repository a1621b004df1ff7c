#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The fruit list: two pomegranates (items 0-1), three green grapes (2-4),
// a walnut (5), two pears (6-7) and three figs (8-10), each with its own
// count in the request; the bubble's tail points left.
class AT_IssueTask_ADLSC_HYS : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_ADLSC_HYS>& f);

    // Texts 1100 to 1105.
    AT_IssueTask_ADLSC_HYS();

    int shiliu = 0;
    int putao = 0;
    int hetao = 0;
    int li = 0;
    int wuhuaguo = 0;

protected:
    int& Counter(int k) override;
    ChatOffset TriggerChatOffset() const override { return ChatOffset::left; }
};
