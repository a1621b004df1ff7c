#pragma once

#include "cities/HYS/AT_IssueTask_XJDT_HYS.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The lost instruments: two rawaps (items 0-1), two kalongs (2-3) and two
// daps (4 and up), the request cut into lines of twelve.
class AT_IssueTask_SMYP_HYS : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_SMYP_HYS>& f);

    // Texts 1113 to 1116.
    AT_IssueTask_SMYP_HYS();

    int rewapu = 0;
    int kalongqin = 0;
    int dapu = 0;
    // Authored but unused.
    engine::Handle<AT_IssueTask_XJDT_HYS> aT_IssueTask_XJDT_HYS;

protected:
    int& Counter(int k) override { return k == 0 ? rewapu : k == 1 ? kalongqin : dapu; }
    int CounterOfItem(int itemIndex) const override;
    int LineLength() const override { return 12; }
};
