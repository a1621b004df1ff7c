#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The bronze models: two each of the inlaid frontlet, the chime bells and
// the goose lamp. The request names the frontlet first, but items 0-1 are
// the bells, 2-3 the frontlet and 4 and up the lamp.
class AT_IssueTask_HHHHZ_TWG : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_HHHHZ_TWG>& f);

    // Texts 600 to 603.
    AT_IssueTask_HHHHZ_TWG();

    int danglu = 0;
    int bianzhong = 0;
    int yuyangong = 0;

protected:
    int& Counter(int k) override;
    int CounterOfItem(int itemIndex) const override;
};
