#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The Shouguang vegetables: three tomatoes (items 0 to 2), three sweet
// peppers (3 to 5) and two cucumbers (6 and 7), counted in the request
// (texts 2312 to 2315), the bubble on the left.
class AT_IssueTask_SGSCL_SD : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_SGSCL_SD>& f);

    AT_IssueTask_SGSCL_SD();

    int fanqie = 0;
    int tianjiao = 0;
    int huanggua = 0;

protected:
    int& Counter(int k) override;
    ChatOffset TriggerChatOffset() const override { return ChatOffset::left; }
};
