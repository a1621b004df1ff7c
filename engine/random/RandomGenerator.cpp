/*
 * Draws numbers from a 64-bit state that NextBits advances by one step per call; the integer,
 * float and double methods shape those 32-bit draws. Seeding with the same value repeats the same
 * sequence. The shared generator is seeded from random_device on first use, while FromClock takes
 * its seed from a replaceable clock.
 */
#include "engine/random/RandomGenerator.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <utility>

namespace engine {

namespace {

constexpr uint64_t kMultiplier = 6364136223846793005ULL;
// Fixed stream; only the state varies with the seed.
constexpr uint64_t kIncrement = 1442695040888963407ULL;

uint64_t DefaultClock() {
    using namespace std::chrono;
    return static_cast<uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

RandomGenerator::ClockSource& ClockSourceSlot() {
    static RandomGenerator::ClockSource source;
    return source;
}

}  // namespace

void RandomGenerator::Seed(uint64_t seed) {
    // Clearing the state removes all trace of earlier draws; the step after the addition mixes the
    // seed in before the first result.
    state_ = 0;
    NextBits();
    state_ += seed;
    NextBits();
}

uint32_t RandomGenerator::NextBits() {
    uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<uint32_t>(old >> 59u);
    // Rotates right by the state's top five bits. The mask matters when rot is 0: a shift by 32
    // would be undefined, while a shift by 0 returns the value unchanged.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int RandomGenerator::Int(int min, int max) {
    // max itself is never returned unless it equals min; an empty or reversed range gives min
    // without using a draw.
    if (max <= min) return min;
    // The width of any int range fits 32 unsigned bits.
    const auto range = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Rejecting the lowest (2^32 mod range) draws leaves every value equally likely.
    const uint32_t threshold = (0u - range) % range;
    // For Int(0, 10) the threshold is 6, so draws 0 to 5 are repeated. The number of draws per
    // call can therefore vary.
    uint32_t r;
    do {
        r = NextBits();
    } while (r < threshold);
    return static_cast<int>(static_cast<int64_t>(min) + r % range);
}

float RandomGenerator::Float(float min, float max) {
    return FloatFromBits(NextBits(), min, max);
}

double RandomGenerator::Double() {
    // Drawn in its own statement because the evaluation order of function arguments is
    // unspecified.
    uint32_t high = NextBits();
    return DoubleFromBits(high, NextBits());
}

float RandomGenerator::UnitFromBits(uint32_t bits) {
    // 24 bits over 2^24 - 1 steps: both 0 and 1 are reachable and exact.
    return static_cast<float>(bits >> 8) / 16777215.0f;
}

float RandomGenerator::FloatFromBits(uint32_t bits, float min, float max) {
    const float u = UnitFromBits(bits);
    if (u >= 1.0f) return max;
    float v = min + (max - min) * u;
    // Rounding must not step outside the bounds.
    return std::clamp(v, std::min(min, max), std::max(min, max));
}

double RandomGenerator::DoubleFromBits(uint32_t high, uint32_t low) {
    // Keeps the top 53 bits and divides by 2^53, so 1 is never reached; high 0x80000000 with low 0
    // gives 0.5.
    const uint64_t bits = ((static_cast<uint64_t>(high) << 32) | low) >> 11;
    return static_cast<double>(bits) * (1.0 / 9007199254740992.0);
}

RandomGenerator RandomGenerator::FromClock() {
    return RandomGenerator(ClockSeed());
}

void RandomGenerator::SetClockSource(ClockSource source) {
    ClockSourceSlot() = std::move(source);
}

uint64_t RandomGenerator::ClockSeed() {
    const ClockSource& source = ClockSourceSlot();
    // An empty source falls back to the steady clock.
    return source ? source() : DefaultClock();
}

RandomGenerator& Random::Generator() {
    static RandomGenerator generator([] {
        std::random_device device;
        return (static_cast<uint64_t>(device()) << 32) | device();
    }());
    return generator;
}

}  // namespace engine
