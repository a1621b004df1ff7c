/*
 * Plays the workshop's first step, three rows of four tiles that have to end up in the same order.
 * For each row an array gives, per tile, the place it stands on, and the board is solved when the
 * three arrays are equal. Two taps in one row swap two tiles, which changes both the array and the
 * positions on screen, so the tests check the two together.
 */
#include "cities/BJ/TC_Game2_JTLHZ_BJ.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/random/RandomGenerator.h"
#include "tests/cities/BJ/BJWorkshopFixture.h"

namespace {

using bjworkshop::kShop;
using bjworkshop::kTiles;
using Order = std::array<int, 4>;

class TilesTest : public bjworkshop::WorkshopTest {
protected:
    void Open() {
        Load();
        Give("task_1");
        ASSERT_TRUE(TapShown(kShop));
        ASSERT_TRUE(ShownAt(kTiles + "rows"));
    }
    static std::string TilePath(int r, int i) {
        return kTiles + "rows/row_" + std::to_string(r) + "/tile_" + std::to_string(r) + "_" +
               std::to_string(i);
    }
    bool Press(int r, int i) { return PressAt(TilePath(r, i)); }
    // Returns the panel's own array, so a later swap shows through the reference. With 2, 0, 3, 1
    // in it, tile 0 stands on place 2 and tile 1 on place 0.
    std::array<int, 4>& Check(int r) {
        return r == 0 ? hz_->checkArrayOne : r == 1 ? hz_->checkArrayTwo : hz_->checkArrayThree;
    }
    float X(int r, int i) { return At(TilePath(r, i))->LocalPosition().x; }
    float Scale(int r, int i) { return At(TilePath(r, i))->LocalScale().x; }
};

TEST_F(TilesTest, AnyCommonOrderOfTheThreeRowsCountsAsSolved) {
    Open();
    struct Case {
        Order one, two, three;
        bool solved;
    };
    for (const Case& c : std::vector<Case>{{{0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}, true},
                                           {{2, 0, 3, 1}, {2, 0, 3, 1}, {2, 0, 3, 1}, true},
                                           {{2, 0, 3, 1}, {2, 0, 3, 1}, {2, 0, 1, 3}, false},
                                           {{1, 0, 2, 3}, {0, 1, 2, 3}, {0, 1, 2, 3}, false}}) {
        // Written straight into the arrays without moving any tile, since JudgeResult is tested
        // here on the arrays alone.
        hz_->checkArrayOne = c.one;
        hz_->checkArrayTwo = c.two;
        hz_->checkArrayThree = c.three;
        EXPECT_EQ(hz_->JudgeResult(), c.solved) << c.one[0] << c.one[1] << c.three[2];
    }
}

TEST_F(TilesTest, ASetUpNeverStartsSolvedAndEveryTileStandsOnItsPlace) {
    Open();
    // Each set-up records the places the tiles stand on then.
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        engine::Random::SetSeed(seed);
        hz_->InitGame();
        ASSERT_FALSE(hz_->JudgeResult()) << "seed " << seed;
        for (int r = 0; r < 3; ++r) {
            const auto& places = r == 0   ? hz_->lineOnePos
                                 : r == 1 ? hz_->lineTwoPos
                                          : hz_->lineThreePos;
            for (int i = 0; i < 4; ++i)
                ASSERT_FLOAT_EQ(X(r, i), places[static_cast<size_t>(Check(r)[i])].x)
                    << "seed " << seed << " row " << r << " tile " << i;
        }
    }
}

TEST_F(TilesTest, TapsSelectAndSwapOnlyWithinARow) {
    Open();
    // Copies, because Check refers to the live arrays and the comparisons below would otherwise
    // compare an array with itself.
    const Order before0 = Check(0), before1 = Check(1);
    ASSERT_TRUE(Press(1, 0));
    EXPECT_FLOAT_EQ(Scale(1, 0), 1.3f);
    ASSERT_TRUE(Press(0, 1));
    EXPECT_FLOAT_EQ(Scale(1, 0), 1.0f) << "the row-two pick is dropped";
    EXPECT_FLOAT_EQ(Scale(0, 1), 1.3f);
    EXPECT_EQ(Check(0), before0);
    EXPECT_EQ(Check(1), before1) << "no swap across rows";
    ASSERT_TRUE(Press(0, 1));
    EXPECT_FLOAT_EQ(Scale(0, 1), 1.0f);
    EXPECT_EQ(Check(0), before0) << "the picked tile itself only drops the pick";
    Press(2, 3);
    EXPECT_FLOAT_EQ(Scale(2, 3), 1.5f);
    // Positions and entries are both read before the swap. They are compared right after the
    // second tap with no time stepped, so the swap has to be immediate.
    const float x0 = X(2, 0), x3 = X(2, 3);
    const int c0 = Check(2)[0], c3 = Check(2)[3];
    Press(2, 0);
    EXPECT_FLOAT_EQ(X(2, 0), x3);
    EXPECT_FLOAT_EQ(X(2, 3), x0);
    EXPECT_EQ(Check(2)[0], c3);
    EXPECT_EQ(Check(2)[3], c0);
}

TEST_F(TilesTest, SortingRowsTwoAndThreeLikeRowOneWinsTheStep) {
    Open();
    for (int r = 1; r < 3; ++r)
        for (int i = 0; i < 4 && !hz_->isSolved; ++i) {
            if (Check(r)[i] == Check(0)[i]) continue;
            // Tiles before i already match row one and a row holds four different places, so the
            // wanted place is found further right. With row one at 2, 0, 3, 1 and this row at 0,
            // 2, 3, 1, tile 0 needs place 2, j stops at 1, and one swap sorts the row.
            int j = i + 1;
            while (Check(r)[j] != Check(0)[i]) ++j;
            Press(r, i);
            Press(r, j);
        }
    EXPECT_TRUE(hz_->JudgeResult());
    EXPECT_TRUE(shop_->tcOver[0]);
    EXPECT_TRUE(Success()->IsOpen());
    EXPECT_TRUE(ShownAt(kTiles + "gameover"));
    // With the board unsolved these two taps would swap tiles 0 and 1 of row two.
    Press(1, 0);
    Press(1, 1);
    EXPECT_EQ(Check(1), Check(0)) << "a solved board takes no swaps";
    AfterWin();
    EXPECT_FALSE(ShownAt(kTiles));
}

}  // namespace
