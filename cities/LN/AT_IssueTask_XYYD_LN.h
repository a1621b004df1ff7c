#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_CountedRequestTask.h"

// The herb list: two of each of six herbs; item i is a specimen of herb
// i / 2. The request names the six herbs, each followed by its own count,
// and is rebuilt after every find, in lines of ten counted characters.
class AT_IssueTask_XYYD_LN : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_XYYD_LN>& f);

    static constexpr int kFirstText = 2500;
    static constexpr int kLastText = 2505;
    static constexpr int kHerbs = 6;

    AT_IssueTask_XYYD_LN();

    int renshen = 0;
    int xixin = 0;
    int wuweizi = 0;
    int tianma = 0;
    int shanzha = 0;
    int jindenglong = 0;

protected:
    int& Counter(int k) override;
    int CounterOfItem(int itemIndex) const override;
    int LineLength() const override { return 10; }
};
