#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// A small PCG32 generator with the engine's own mapping from raw draws to
// ranges, so a seed gives the same numbers on every platform and standard
// library. Main thread only, like everything that draws from it.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed = 0) { Seed(seed); }

    void Seed(uint64_t seed);
    uint32_t NextBits();

    // [min, max), the upper bound excluded; max <= min gives min.
    int Int(int min, int max);
    // [0, n); n <= 0 gives 0.
    int Int(int n) { return Int(0, n); }
    // [min, max], both ends included (bounds in either order).
    float Float(float min, float max);
    // [0, 1], both ends included.
    float Unit() { return UnitFromBits(NextBits()); }
    // [0, 1), 53 bits of resolution.
    double Double();

    // The mappings from raw draws, public so their ends can be checked.
    static float UnitFromBits(uint32_t bits);
    static float FloatFromBits(uint32_t bits, float min, float max);
    static double DoubleFromBits(uint32_t high, uint32_t low);

    // A generator seeded from the clock source: two made within one tick of
    // the source repeat the same sequence.
    static RandomGenerator FromClock();
    // Replaces the clock source (milliseconds by default); an empty function
    // puts the default back. Tests set it so fresh generators are predictable.
    using ClockSource = std::function<uint64_t()>;
    static void SetClockSource(ClockSource source);
    static uint64_t ClockSeed();

private:
    uint64_t state_ = 0;
};

// The game's process-wide generator. Seeded once from the system's entropy
// unless SetSeed fixes it (tests, scripted runs).
class Random {
public:
    static void SetSeed(uint64_t seed) { Generator().Seed(seed); }
    // [min, max), the upper bound excluded; max <= min gives min.
    static int Int(int min, int max) { return Generator().Int(min, max); }
    // [min, max], both ends included.
    static float Float(float min, float max) { return Generator().Float(min, max); }
    // [0, 1], both ends included.
    static float Unit() { return Generator().Unit(); }

    static RandomGenerator& Generator();
};

}  // namespace engine
