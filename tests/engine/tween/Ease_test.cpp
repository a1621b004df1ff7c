/*
 * Pins the easing curves to known values and shows which curve a tween uses. A table gives each
 * ease its value at half time, a second test checks the in and out forms against each other, and
 * the last one runs real tweens through the fixture's Tick.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"
#include "engine/tween/ValueTween.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using namespace engine;

struct EaseCase {
    Ease ease;
    const char* name;
    float half;  // value at t = 0.5
};

const EaseCase kEases[] = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InSine, "InSine", 0.292893f},
    {Ease::OutSine, "OutSine", 0.707107f},
    {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},
    {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::InQuart, "InQuart", 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.5f},
    {Ease::InExpo, "InExpo", 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.5f},
    {Ease::InBack, "InBack", -0.0876975f},
    {Ease::OutBack, "OutBack", 1.0876975f},
    {Ease::InOutBack, "InOutBack", 0.5f},
    {Ease::InElastic, "InElastic", -0.015625f},
    {Ease::OutElastic, "OutElastic", 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.5f},
    {Ease::InBounce, "InBounce", 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.5f},
};

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndPassesItsMidValue) {
    for (const EaseCase& c : kEases) {
        SCOPED_TRACE(c.name);
        // The ends are compared exactly, so a tween lands on its target. The plain InExpo formula
        // would give 2^-10, about 0.001, at t = 0 and fail here.
        EXPECT_EQ(EvaluateEase(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(EvaluateEase(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.half, 1e-5f);
        // Outside the unit range the curves hold their ends.
        EXPECT_EQ(EvaluateEase(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(EvaluateEase(c.ease, 2.0f), 1.0f);
    }
}

// An out curve is its in curve turned by half a turn: in(t) = 1 - out(1 - t). For the quad pair at
// 0.3, in gives 0.09 and out(0.7) gives 0.91.
TEST(Ease, InAndOutMirrorEachOther) {
    const Ease pairs[][2] = {
        {Ease::InSine, Ease::OutSine},       {Ease::InQuad, Ease::OutQuad},
        {Ease::InCubic, Ease::OutCubic},     {Ease::InQuart, Ease::OutQuart},
        {Ease::InExpo, Ease::OutExpo},       {Ease::InBack, Ease::OutBack},
        {Ease::InElastic, Ease::OutElastic}, {Ease::InBounce, Ease::OutBounce}};
    for (auto& p : pairs)
        for (float t : {0.1f, 0.3f, 0.8f})
            EXPECT_NEAR(EvaluateEase(p[0], t), 1.0f - EvaluateEase(p[1], 1.0f - t), 1e-5f)
                << static_cast<int>(p[0]) << " at " << t;
}

class EaseTweenTest : public qvtest::TweenTest {};

TEST_F(EaseTweenTest, TweensUseOutQuadUnlessAnEaseOrCurveIsNamed) {
    float plain = 0, named = 0, curve = 0;
    tween::To([&] { return plain; }, [&](float v) { plain = v; }, 1.0f, 1.0f);
    tween::To([&] { return named; }, [&](float v) { named = v; }, 1.0f, 1.0f).SetEase(Ease::InQuad);
    tween::To([&] { return curve; }, [&](float v) { curve = v; }, 1.0f, 1.0f).SetEase([](float t) {
        return t * t * t;
    });
    // Half time separates the three: the default gives 1 - 0.5^2 = 0.75, InQuad 0.25 and the
    // custom cube 0.125.
    Tick(0.5f);
    EXPECT_FLOAT_EQ(plain, 0.75f);
    EXPECT_FLOAT_EQ(named, 0.25f);
    EXPECT_FLOAT_EQ(curve, 0.125f);
}

}  // namespace
