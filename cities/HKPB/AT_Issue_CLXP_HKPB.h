#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The sun-protection shopping list: sunglasses, a hat, sunscreen, a parasol
// and a fan, one each, their counts written into the giver's line (texts
// 2200 to 2204 between the counts), broken every eight counted characters
// and shown in the middle. Item 0 is the fan, 1 the parasol, 2 the
// sunglasses, 3 the sunscreen, 4 the hat.
class AT_Issue_CLXP_HKPB : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_Issue_CLXP_HKPB>& f);

    static constexpr int kFirstText = 2200;
    static constexpr int kLastText = 2204;

    AT_Issue_CLXP_HKPB();

    int mj = 0;   // sunglasses
    int mz = 0;   // hats
    int fss = 0;  // sunscreen
    int tys = 0;  // parasols
    int sz = 0;   // fans

protected:
    int& Counter(int k) override;
};
