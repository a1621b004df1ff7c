#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The seafood: three prawns (items 0 to 2), two abalones (3 and 4) and two
// sea cucumbers (5 and 6), each kind's count after its name in the request
// (texts 2308 to 2311), the bubble on the left.
class AT_IssueTask_LFYZS_SD : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_LFYZS_SD>& f);

    AT_IssueTask_LFYZS_SD();

    int duixia = 0;
    int baoyu = 0;
    int haishen = 0;

protected:
    int& Counter(int k) override;
    ChatOffset TriggerChatOffset() const override { return ChatOffset::left; }
};
