#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "engine/random/RandomGenerator.h"

// Macao's one list shuffle, used by the piano keys, the family tree's places
// and the undercover draw. For each index i in turn, j is drawn from the
// whole list [0, n) and elements i and j swap: every element can end at
// every position, the last one included. Each call takes a fresh generator
// seeded from the clock source (so `--seed` fixes it, and the process-wide
// draws are left alone).
class MacaoExtention {
public:
    template <class T>
    static void RandomList(std::vector<T>& targetList, engine::RandomGenerator& rng) {
        using std::swap;
        const int n = static_cast<int>(targetList.size());
        for (int i = 0; i < n; ++i) {
            const int j = rng.Int(n);
            if (j != i)
                swap(targetList[static_cast<size_t>(i)], targetList[static_cast<size_t>(j)]);
        }
    }
    template <class T>
    static void RandomList(std::vector<T>& targetList) {
        engine::RandomGenerator rng = engine::RandomGenerator::FromClock();
        RandomList(targetList, rng);
    }
};
