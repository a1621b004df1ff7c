/*
 * Plays the workshop's third step, in which ten areas flash one at a time and a tap on the
 * flashing one fills it. tweenIndex holds the areas still to fill in flashing order, and an area
 * leaves it when filled; the game is won when it is empty. Start waits for the countdown to end,
 * whereas Open returns while it is still running.
 */
#include "cities/BJ/TC_Game2_JTLDL_BJ.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/cities/BJ/BJWorkshopFixture.h"

namespace {

using bjworkshop::kEnamel;
using bjworkshop::kShop;

class EnamelTest : public bjworkshop::WorkshopTest {
protected:
    void Open() {
        Load();
        Give("task_1");
        // Marks the first two steps as done, so that the tap on the shop opens this panel without
        // the other two being played.
        shop_->tcOver = {true, true};
        ASSERT_TRUE(TapShown(kShop));
        ASSERT_TRUE(ShownAt(kEnamel + "areas"));
    }
    void Start() {
        Open();
        ASSERT_TRUE(StepUntil([&] { return dl_->isStartGame; }, 8)) << "after the countdown";
        StepFrames(1);
    }
    // The one area flashing, -1 for none, -2 for more than one.
    int Flashing() {
        int found = -1;
        // Once a second area is found the result stays at -2, however many more follow.
        for (int i = 0; i < 10; ++i)
            if (dl_->IsFlashing(i)) found = found == -1 ? i : -2;
        return found;
    }
    bool Press(int i) { return PressAt(kEnamel + "areas/area_" + std::to_string(i)); }
    float Alpha(int i) { return dl_->images[static_cast<size_t>(i)]->Alpha(); }
};

TEST_F(EnamelTest, AreasFlashOneAtATimeInTheirOrderEach48Seconds) {
    Start();
    std::vector<int> seen{Flashing()};
    for (int change = 0; change < 10; ++change) {
        // StepUntil stops at the first step that shows a change, so each round starts close to
        // that change and the error does not add up over ten rounds. The flash must therefore move
        // between 4.7 and 4.9 s.
        StepSeconds(4.7);
        EXPECT_EQ(Flashing(), seen.back()) << "still within its 4.8 s";
        // A frame's length past the 4.8 s at most.
        EXPECT_TRUE(StepUntil([&] { return Flashing() != seen.back(); }, 0.2));
        seen.push_back(Flashing());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 5, 4, 2, 8, 7, 9, 3, 6, 0}));
    // Area 0 is left out because the order has wrapped round and it is flashing again.
    for (int i = 1; i < 10; ++i) EXPECT_FLOAT_EQ(Alpha(i), 0) << "a stopped area goes dark";
}

TEST_F(EnamelTest, ARightTapFillsAndAWrongOneMovesTheFlashOnWithin005Seconds) {
    Start();
    ASSERT_EQ(Flashing(), 0);
    ASSERT_TRUE(Press(0));
    EXPECT_FLOAT_EQ(Alpha(0), 1);
    StepSeconds(0.1);
    EXPECT_EQ(Flashing(), 1);
    EXPECT_EQ(dl_->tweenIndex, (std::vector<int>{1, 5, 4, 2, 8, 7, 9, 3, 6}));
    // Area 1 is flashing, so 9 is wrong: the flash goes on to 5, and 1 stays in the list for a
    // later round.
    ASSERT_TRUE(Press(9));
    StepSeconds(0.1);
    EXPECT_EQ(Flashing(), 5) << "a wrong tap moves on";
    EXPECT_EQ(dl_->tweenIndex.size(), 9u) << "and fills nothing";
    // No area has this number, so it has to count as a wrong tap, moving the flash from 5 to 4,
    // and must not be used as an index.
    dl_->Z_ClickNums(12);  // a tap area wired past the areas
    StepSeconds(0.1);
    EXPECT_EQ(Flashing(), 4);
    EXPECT_FLOAT_EQ(Alpha(0), 1) << "filled for good";
}

TEST_F(EnamelTest, FillingTheLastAreaWinsAndCompletesTheShop) {
    Start();
    for (int n = 0; n < 10; ++n) {
        const int area = Flashing();
        ASSERT_GE(area, 0) << n;
        ASSERT_TRUE(Press(area));
        StepSeconds(0.1);
    }
    EXPECT_TRUE(dl_->tweenIndex.empty());
    EXPECT_TRUE(Success()->IsOpen()) << "won within 0.05 s of the last fill";
    EXPECT_FALSE(ShownAt(kShop + "/main/content"));
    EXPECT_FALSE(dl_->buttonImages[0]->RaycastTarget());
    AfterWin();
    EXPECT_FALSE(ShownAt(kEnamel));
    EXPECT_TRUE(shop_->IsTaskOver());
}

TEST_F(EnamelTest, ClosingHoldsTheFlashAndReopeningResumesWithoutACountdown) {
    Start();
    ASSERT_TRUE(Press(Flashing()));
    StepSeconds(0.1);
    ASSERT_TRUE(PressAt(kEnamel + "btn_Close"));
    StepSeconds(0.5);
    const int index = dl_->_index;
    // More than two flash periods of 4.8 s, so a flash still running behind the closed panel would
    // have moved _index.
    StepSeconds(10);
    EXPECT_FALSE(dl_->isStartGame);
    EXPECT_EQ(dl_->_index, index) << "no flash change while closed";
    ASSERT_TRUE(TapShown(kShop));
    EXPECT_TRUE(dl_->isStartGame) << "at once, no countdown";
    EXPECT_EQ(dl_->tweenIndex.size(), 9u);
    EXPECT_FLOAT_EQ(Alpha(0), 1);
}

TEST_F(EnamelTest, ATimeOutDuringTheFirstCountdownLeavesTheGameUnstarted) {
    Open();
    StepSeconds(0.4);
    shop_->TaskTimeOut();
    StepSeconds(6);
    EXPECT_FALSE(dl_->isGameInit);
    EXPECT_FALSE(dl_->isStartGame);
    EXPECT_FALSE(ShownAt(kEnamel));
    EXPECT_FALSE(ShownAt(kShop + "/main/content"));
}

TEST_F(EnamelTest, AWatchedSkipFillsEveryAreaAndCompletesTheShop) {
    Start();
    StepSeconds(0.4);
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kEnamel + "btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return dl_->isOver; }, 2));
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(Alpha(i), 1) << i;
    EXPECT_EQ(Flashing(), -1);
    // The skip goes through the success pop-up here, so the test waits for it to open and then to
    // close before the shop counts as done.
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 1));
    AfterWin();
    EXPECT_TRUE(shop_->IsTaskOver());
    EXPECT_FALSE(ShownAt(kShop + "/main/content"));
}

}  // namespace
