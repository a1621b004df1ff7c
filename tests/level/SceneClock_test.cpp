/*
 * Covers both halves of sceneclock: parsing a strict HH:MM:SS text into seconds since midnight,
 * and passing a time to whichever clock registered last. Registration ties a callback to a node,
 * so the second test steps through replacement, unregistering and destruction in that order.
 */
#include "level/SceneClock.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "tests/support/TestEngine.h"

namespace {

TEST(SceneClockParse, ReadsOnlyAWholeTimeOfDay) {
    struct Case {
        std::string text;
        std::optional<int> seconds;
    };
    // 08:58:00 gives 32280 seconds and 23:59:59 the highest value, 86399; a field out of range, a
    // missing digit, another separator or a trailing space gives no value.
    const std::vector<Case> cases = {
        {"00:00:00", 0},     {"08:58:00", 8 * 3600 + 58 * 60},
        {"23:59:59", 86399}, {"24:00:00", {}},
        {"12:60:00", {}},    {"12:00:60", {}},
        {"8:58:00", {}},     {"08:58", {}},
        {"08-58-00", {}},    {"08:58:00 ", {}},
        {"0a:00:00", {}},    {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(sceneclock::ParseTimeOfDay(c.text), c.seconds) << c.text;
}

class SceneClockTest : public qvtest::EngineTest {};

TEST_F(SceneClockTest, ServesTheLatestClockWhileItLives) {
    EXPECT_FALSE(sceneclock::SetTimeOfDay(100)) << "no clock yet";

    engine::Node* first = engine::Node::Create("first");
    engine::Node* second = engine::Node::Create("second");
    std::vector<int> a, b;
    sceneclock::Register(*first, [&](int s) { a.push_back(s); });
    EXPECT_TRUE(sceneclock::SetTimeOfDay(100));
    sceneclock::Register(*second, [&](int s) { b.push_back(s); });
    EXPECT_TRUE(sceneclock::SetTimeOfDay(200));
    EXPECT_FALSE(sceneclock::SetTimeOfDay(86400)) << "past the day";
    EXPECT_FALSE(sceneclock::SetTimeOfDay(-1));
    EXPECT_EQ(a, std::vector<int>{100});
    // The first clock heard nothing after it was replaced, and the rejected 86400 and -1 reached
    // neither callback.
    EXPECT_EQ(b, std::vector<int>{200});

    // A clock that was replaced cannot drop its successor.
    sceneclock::Unregister(*first);
    EXPECT_TRUE(sceneclock::SetTimeOfDay(300));
    // The node is destroyed without unregistering, so the clock has to notice by itself that its
    // owner is gone.
    E().DestroyImmediate(second);
    EXPECT_FALSE(sceneclock::SetTimeOfDay(400)) << "its clock is gone";
    EXPECT_EQ(b, (std::vector<int>{200, 300}));
    E().DestroyImmediate(first);
}

}  // namespace
