#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_CountedRequestTask.h"

// A Ningxia giver asking for two kinds at once: items below `split` count
// for count_ele[0], the others for count_ele[1]. The plain members name the
// kind of the higher items first; the bubble is cut at eight characters.
class AT_TwoKindRequest_NX : public AT_CountedRequestTask {
public:
    static void Describe(engine::Fields<AT_TwoKindRequest_NX>& f);

    std::array<int, 2> count_ele{0, 0};

protected:
    struct Kinds {
        int firstText;
        int needLow;   // items below split
        int needHigh;  // items from split on
        int split;
        bool lowFirst;  // the low items' count is shown first
        std::vector<std::string> defaults;
    };
    explicit AT_TwoKindRequest_NX(const Kinds& kinds);

    int& Counter(int k) override;

private:
    bool lowFirst_;
};
