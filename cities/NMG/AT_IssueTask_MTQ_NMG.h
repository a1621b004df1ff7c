#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The band leader's list: five members, one of each, each with its counter
// in the request.
class AT_IssueTask_MTQ_NMG : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_MTQ_NMG>& f);

    // Texts 420 to 424: the request with the first name, then four names.
    AT_IssueTask_MTQ_NMG();

    // In the request's order.
    int gz = 0;  // guzheng
    int eh = 0;  // erhu
    int dz = 0;  // bamboo flute
    int zc = 0;  // lead singer
    int gs = 0;  // drummer

protected:
    int& Counter(int k) override;
};
