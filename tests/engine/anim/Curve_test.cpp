/*
 * Checks curve evaluation with no keys, on keys, beyond the outer keys and between them, and then
 * the order keys are kept in. A key is written as time, value, in tangent, out tangent, and a
 * segment starts with its left key's out tangent.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/anim/Curve.h"
#include "engine/json/Fields.h"

namespace {

using namespace engine;

TEST(Curve, EmptyIsOneEverywhere) {
    Curve c;
    for (float t : {-5.0f, 0.0f, 0.5f, 1.0f, 100.0f}) EXPECT_EQ(c.Evaluate(t), 1.0f) << t;
}

TEST(Curve, KeysAreHitExactlyAndOutsideIsClamped) {
    // Steep, uneven tangents: a wrong basis would miss the keys.
    Curve c({{0, 0, 0, 5}, {1, 2, -3, 7}, {3, -1, 4, 0}});
    EXPECT_EQ(c.Evaluate(0), 0.0f);
    EXPECT_EQ(c.Evaluate(1), 2.0f);
    EXPECT_EQ(c.Evaluate(3), -1.0f);
    EXPECT_EQ(c.Evaluate(-10), 0.0f);
    EXPECT_EQ(c.Evaluate(10), -1.0f);
    EXPECT_EQ(Curve({{2, 7, 1, 1}}).Evaluate(-1), 7.0f);
    EXPECT_EQ(Curve({{2, 7, 1, 1}}).Evaluate(9), 7.0f);
}

TEST(Curve, HermiteSegmentsBetweenKeys) {
    struct Case {
        const char* what;
        Curve curve;
        float t, expected;
    };
    // Put into the Hermite sum, an infinite tangent would give infinity or NaN; the last case
    // expects the left key's value to hold right up to the next key.
    const float inf = std::numeric_limits<float>::infinity();
    // Flat tangents reduce a segment to 3s^2 - 2s^3 of its rise: s = 0.25 gives 0.1875 - 0.03125 =
    // 0.15625, and s = 0.5 gives half, so easing from 2 to 4 passes 3.
    const std::vector<Case> cases = {
        // s = 0.5 over dt = 2: h10 * dt * m0 + h01 * v1 = 0.125 * 2 * 1 + 0.5 * 1.
        {"tangents scale with the segment", Curve({{0, 0, 0, 1}, {2, 1, 0, 0}}), 1.0f, 0.75f},
        {"flat tangents give smoothstep", Curve({{0, 0, 0, 0}, {1, 1, 0, 0}}), 0.25f, 0.15625f},
        {"linear", Curve::Linear(0, 10, 4, 30), 1.0f, 15.0f},
        {"linear, late segment", Curve::Linear(1, 0, 2, -1), 1.5f, -0.5f},
        {"ease in-out midpoint", Curve::EaseInOut(0, 2, 1, 4), 0.5f, 3.0f},
        {"ease in-out quarter", Curve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        {"an infinite tangent is a step", Curve({{0, 1, 0, inf}, {1, 5, 0, 0}}), 0.99f, 1.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.curve.Evaluate(c.t), c.expected) << c.what;
}

TEST(Curve, KeysAreKeptInTimeOrderFromCodeAndFromData) {
    Curve c;
    c.AddKey({1, 5, 0, 0});
    c.AddKey({0, 1, 0, 0});
    c.AddKey({1, 6, 0, 0});  // same time: replaces
    ASSERT_EQ(c.Keys().size(), 2u);
    EXPECT_EQ(c.Evaluate(0), 1.0f);
    EXPECT_EQ(c.Evaluate(1), 6.0f);

    Curve read;
    ASSERT_TRUE(
        FromJson(R"({"keys":[{"time":2,"value":4},{"time":0,"value":1,"outTangent":1}]})", read)
            .ok);
    ASSERT_EQ(read.Keys().size(), 2u);
    // The data lists time 2 first, so reading must sort just as AddKey does.
    EXPECT_EQ(read.Keys()[0].time, 0.0f);
    EXPECT_EQ(read.Evaluate(2), 4.0f);
    EXPECT_EQ(read.Evaluate(-1), 1.0f);
}

}  // namespace
