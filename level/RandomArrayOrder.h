#pragma once

#include <iterator>
#include <utility>

#include "engine/random/RandomGenerator.h"

// Shuffles `a` in place from the back: for m from its length down to 2, a[m-1]
// swaps with a[j], j drawn uniformly from [0, m). Every order is equally
// likely, and an element may stay where it was.
template <class Array>
void RandomArrayOrder(Array& a, engine::RandomGenerator& rng) {
    using std::swap;
    for (int m = static_cast<int>(std::size(a)); m >= 2; --m) swap(a[m - 1], a[rng.Int(m)]);
}

// The same with a fresh generator seeded from the clock source, so the
// process-wide draws are left alone and `--seed` (which fixes the clock
// source) fixes the order too.
template <class Array>
void RandomArrayOrder(Array& a) {
    engine::RandomGenerator rng = engine::RandomGenerator::FromClock();
    RandomArrayOrder(a, rng);
}
