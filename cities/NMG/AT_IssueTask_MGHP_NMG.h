#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The leather painter's shopping list: five tools, one of each, each with
// its counter in the request.
class AT_IssueTask_MGHP_NMG : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_MGHP_NMG>& f);

    // Texts 412 to 417: the request, four names and the closing full stop.
    AT_IssueTask_MGHP_NMG();

    // In the request's order.
    int np = 0;   // cowhide
    int yc = 0;   // oil paints
    int sz = 0;   // brushes
    int cz = 0;   // hammer
    int pdd = 0;  // leather-carving knife

protected:
    int& Counter(int k) override;
};
