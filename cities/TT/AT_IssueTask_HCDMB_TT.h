#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The five-colour rice: one each of the dye plants, asked for as purple
// vine, yellow flower, maple leaf, red-blue grass and rice, in lines of
// eight. The items lie as yellow flower (0), purple vine (1), rice (2),
// maple leaf (3), red-blue grass (4); any further item counts toward the
// total but for no kind.
class AT_IssueTask_HCDMB_TT : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_HCDMB_TT>& f);

    // Texts 1207 to 1212.
    AT_IssueTask_HCDMB_TT();

    int zft = 0;  // purple vine
    int hh = 0;   // yellow flower
    int fy = 0;   // maple leaf
    int hl = 0;   // red-blue grass
    int lm = 0;   // rice

protected:
    int& Counter(int k) override;
};
