#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The study's missing treasures: paper, brush and ink, one item each, item i
// counted under the i-th name of the request; lines of ten.
class AT_IssueTask_LCY_YCL : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_LCY_YCL>& f);

    // Texts 829 to 832.
    AT_IssueTask_LCY_YCL();

    void OnCreate() override;

    std::vector<int> item;  // found per task item, as long as ATelements

protected:
    // A list of `kinds` goods, one item each, named in item order.
    AT_IssueTask_LCY_YCL(int firstText, int lastText, int kinds, std::vector<std::string> defaults);

    int& Counter(int k) override;
    int LineLength() const override { return 10; }

private:
    int missing_ = 0;  // stands in for a good the layout has no item for
};
