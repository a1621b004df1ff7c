/*
 * Checks the helper that shows a pooled bubble for a set time and reports its end through a
 * callback. A look decides the layer, the line cut and the hold; the bubble has to be back in its
 * pool before the callback runs, so a caller may ask for another one there. With no pool the
 * callback still runs, so waiting callers never hang.
 */
#include "level/chat/TimedBubble.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/pools/PoolManager.h"
#include "level/chat/NormalChatModel.h"
#include "tests/level/chat/ChatSceneFixture.h"

namespace {

class TimedBubbleTest : public chattest::ChatSceneTest {
protected:
    void SetUp() override {
        ChatSceneTest::SetUp();
        LoadCity();
    }
};

TEST_F(TimedBubbleTest, EachLookPicksItsLayerCutAndHoldThenTheBubbleGoesBackBeforeTheEnd) {
    struct Case {
        timedbubble::Look look;
        std::string shown;
        double endsAfter;  // 0.035 s layout, 0.25 s fade-in, the hold, 0.15 s fade-out
    };
    // Limit 4 with cutting on gives lines of 5, 4 and 1 characters. The ends add up as 0.035 +
    // 0.25 + 2 + 0.15 = 2.435 and 0.035 + 0.25 + 0.5 + 0.15 = 0.935.
    const std::vector<Case> cases{
        {{2, true, 4, 0, ChatOffset::mid, true}, "01234\n5678\n9", 2.435},
        {{0.5, false, 4, 1, ChatOffset::left, false}, "0123456789", 0.935},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        bool ended = false;
        bool freeAtEnd = false;
        NormalChatModel* b = timedbubble::Show({1, 2, 0}, "0123456789", c.look, [&] {
            ended = true;
            // Still 1 in the second pass, because the bubble freed by the first is taken again
            // instead of a new one being added.
            freeAtEnd = FreeCount("NormalChatModel") == 1;
        });
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->GetNode()->Parent(), c.look.top ? top_ : mid_);
        EXPECT_EQ(b->txt_Content->GetText(), c.shown);
        EXPECT_FLOAT_EQ(b->chatStrDuringTime, c.look.holdSeconds);
        StepSeconds(c.endsAfter - 0.1);
        EXPECT_FALSE(ended);
        EXPECT_TRUE(b->GetNode()->ActiveSelf());
        StepSeconds(0.2);
        EXPECT_TRUE(ended);
        EXPECT_TRUE(freeAtEnd) << "back in the pool before the caller hears";
        EXPECT_FALSE(b->GetNode()->ActiveSelf());
    }
}

TEST_F(TimedBubbleTest, WithoutAPoolTheCallerHearsTheEndAtOnce) {
    PoolManager::Instance()->chatModel = {};
    bool ended = false;
    // No time is stepped before the check, so the callback has to run inside Show itself.
    EXPECT_EQ(timedbubble::Show({0, 0, 0}, "x", {}, [&] { ended = true; }), nullptr);
    EXPECT_TRUE(ended);
}

}  // namespace
