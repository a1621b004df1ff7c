#include "cities/NX/AT_TwoKindRequest_NX.h"

namespace {

// The shown counter of each item: the items from `split` on (up to a list
// far longer than any scene's) count for the other kind.
std::vector<int> ItemCounters(int split, bool lowFirst) {
    constexpr int kItems = 32;
    std::vector<int> out(kItems);
    for (int i = 0; i < kItems; ++i) {
        const bool low = i < split;
        out[i] = low == lowFirst ? 0 : 1;
    }
    return out;
}

}  // namespace

void AT_TwoKindRequest_NX::Describe(engine::Fields<AT_TwoKindRequest_NX>& f) {
    f.Base<AT_CountedRequestTask>();
}

AT_TwoKindRequest_NX::AT_TwoKindRequest_NX(const Kinds& kinds)
    : AT_CountedRequestTask(kinds.firstText, kinds.firstText + 2,
                            kinds.lowFirst ? std::vector<int>{kinds.needLow, kinds.needHigh}
                                           : std::vector<int>{kinds.needHigh, kinds.needLow},
                            ItemCounters(kinds.split, kinds.lowFirst), kinds.defaults),
      lowFirst_(kinds.lowFirst) {}

int& AT_TwoKindRequest_NX::Counter(int k) {
    const bool low = (k == 0) == lowFirst_;
    return count_ele[low ? 0 : 1];
}
