/*
 * Plays the workshop's second step, nine tiles that turn a quarter per tap and have to stand
 * upright, which is direction 0. The angle read from the scene is turned into a direction from 0
 * to 3, and a tile takes no new tap until its turn has ended, so the tests step 0.35 s after each
 * one.
 */
#include "cities/BJ/TC_Game2_JTLPT_BJ.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cities/BJ/BJWorkshopFixture.h"

namespace {

using bjworkshop::kShop;
using bjworkshop::kWires;

// Needs no scene, as DirectionOf is static. An angle of 359.99 rounds to a fourth quarter, which
// has to wrap to 0, and -180.2 is the same as 179.8, which gives 2.
TEST(TC_Game2_JTLPT_BJ, ATurnedAngleCountsByTheNearestQuarterTurn) {
    struct Case {
        float z;
        int direction;
    };
    for (const Case& c : std::vector<Case>{{0, 0},
                                           {90, 1},
                                           {180, 2},
                                           {270, 3},
                                           {89.99f, 1},
                                           {90.4f, 1},
                                           {359.99f, 0},
                                           {0.01f, 0},
                                           {-90, 3},
                                           {-180.2f, 2},
                                           {44, 0},
                                           {46, 1}})
        EXPECT_EQ(TC_Game2_JTLPT_BJ::DirectionOf(c.z), c.direction) << c.z;
}

class WiresTest : public bjworkshop::WorkshopTest {
protected:
    void Open() {
        Load();
        Give("task_1");
        shop_->tcOver[0] = true;
        ASSERT_TRUE(TapShown(kShop));
        ASSERT_TRUE(ShownAt(kWires + "tiles"));
    }
    bool Press(int i) { return PressAt(kWires + "tiles/tile_" + std::to_string(i)); }
    float Z(int i) { return At(kWires + "tiles/tile_" + std::to_string(i))->LocalEulerAngles().z; }
};

TEST_F(WiresTest, ATurningTileTakesNoTapsAndFourTurnsBringItBack) {
    Open();
    // The search relies on a new board having at least one tile that is not upright.
    int tile = 0;
    while (pt_->directionArray[static_cast<size_t>(tile)] == 0) ++tile;  // one not upright
    const int start = TC_Game2_JTLPT_BJ::DirectionOf(Z(tile));
    for (int turn = 1; turn <= 4; ++turn) {
        ASSERT_TRUE(Press(tile));
        EXPECT_FALSE(Press(tile)) << "disabled while it turns";
        StepSeconds(0.35);
        // A tap lowers the direction by one, and the added 4 keeps the sum from going negative:
        // from 1 it goes 0, 3, 2, 1.
        EXPECT_EQ(pt_->directionArray[static_cast<size_t>(tile)], (start + 4 - turn) % 4) << turn;
        if (pt_->isSolved) return;  // the last tile set upright
    }
    EXPECT_EQ(TC_Game2_JTLPT_BJ::DirectionOf(Z(tile)), start);
}

TEST_F(WiresTest, EveryTileUprightWinsTheStepAndTheGiverSpeaksTheEnamelLine) {
    Open();
    for (int i = 0; i < 9; ++i)
        while (!pt_->isSolved && TC_Game2_JTLPT_BJ::DirectionOf(Z(i)) != 0) {
            ASSERT_TRUE(Press(i));
            StepSeconds(0.35);
        }
    ASSERT_TRUE(pt_->isSolved);
    EXPECT_TRUE(shop_->tcOver[1]);
    EXPECT_TRUE(Success()->IsOpen());
    AfterWin();
    EXPECT_FALSE(ShownAt(kWires));
    EXPECT_NE(shop_->GetNowChatStr().find("点蓝"), std::string::npos) << shop_->GetNowChatStr();
    // Both earlier steps are done, so the enamel panel, gameID 4, is next.
    EXPECT_EQ(shop_->NextGameID(), 4);
}

}  // namespace
