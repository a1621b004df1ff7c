#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The mason's lost tools: two chisels (items 0-1), three hammers (2-4) and
// two drill rods (5 and up); lines of ten.
class AT_IssueTask_HASD_YCL : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_HASD_YCL>& f);

    // Texts 800 to 803.
    AT_IssueTask_HASD_YCL();

    int zaozi = 0;
    int chuizi = 0;
    int qianzi = 0;

protected:
    int& Counter(int k) override { return k == 0 ? zaozi : k == 1 ? chuizi : qianzi; }
    int CounterOfItem(int itemIndex) const override;
    int LineLength() const override { return 10; }
};
