/*
 * Plays the picture swap by taps: nine pieces are dealt onto a board and trade places in pairs
 * until piece k lies at position k. Load sets swap_ and opener_ and has to precede the helpers
 * that read them; the opener in the scene lifts a cover, shows the panel and later has the
 * souvenir beside it. The board's order is read from the pieces themselves, so the tests need not
 * know what a seed deals.
 */
#include "cities/HRB/TC_Game2_SDMT_HRB.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "cities/HRB/AT_OpenXDMT_HRB.h"
#include "cities/HRB/TC_Game2_Tu_HRB.h"
#include "tests/cities/HRB/HRBSceneFixture.h"

namespace {

const std::string kPanel = "TC_Game2_SDMT_HRB/main/";

class PictureSwapTest : public hrbscene::HRBSceneTest {
protected:
    void Load(std::initializer_list<int> finished = {}, uint64_t seed = 1) {
        Finished(finished);
        LoadHRB(seed);
        swap_ = Get<TC_Game2_SDMT_HRB>("TC_Game2_SDMT_HRB");
        opener_ = Get<AT_OpenXDMT_HRB>("HRB_XiaoDianMen");
        ASSERT_TRUE(swap_ && opener_);
    }
    void OpenPanel() {
        Tap("HRB_XiaoDianMen");
        StepSeconds(0.4);
        ASSERT_TRUE(ShownAt(kPanel + "board/tu_0"));
    }
    bool TapPiece(int k) { return PressAt(kPanel + "board/tu_" + std::to_string(k)); }
    // The entry at position k is the picture lying there, so a whole board reads 0 to 8; -1 marks
    // an empty slot.
    std::vector<int> Order() const {
        std::vector<int> out;
        for (const auto& p : swap_->pintus) out.push_back(p ? p->index : -1);
        return out;
    }
    bool Marked(int k) const {
        const auto& mark = swap_->pintus[k]->obj_CLickEddect;
        return mark && mark->ActiveSelf();
    }
    // Puts pieces home one swap at a time until `left` pieces are wrong.
    void SortUntil(int left) {
        // Positions before k are already home, so piece k lies further on. A swap brings one piece
        // home, or two if they had each other's place. With `left` at 2 it stops at exactly two
        // wrong pieces, because one piece alone can never be wrong: {1, 2, 0} has three wrong, and
        // swapping positions 0 and 2 gives {0, 2, 1} with two.
        for (int k = 0; k < TC_Game2_SDMT_HRB::kPieces; ++k) {
            std::vector<int> now = Order();
            int wrong = 0;
            for (int i = 0; i < TC_Game2_SDMT_HRB::kPieces; ++i) wrong += now[i] != i;
            if (wrong <= left) return;
            if (now[k] == k) continue;
            int from = k + 1;
            while (now[from] != k) ++from;
            ASSERT_TRUE(TapPiece(k));
            ASSERT_TRUE(TapPiece(from));
        }
    }
    float CoverY() const { return opener_->trans_Zhedang->LocalPosition().y; }

    TC_Game2_SDMT_HRB* swap_ = nullptr;
    AT_OpenXDMT_HRB* opener_ = nullptr;
};

class DealTest : public PictureSwapTest, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(DealTest, TheLastPositionAlwaysStartsWithPictureSix) {
    Load({}, GetParam());
    OpenPanel();
    std::vector<int> order = Order();
    // Picture 6 at position 8 also means that no deal starts out whole.
    EXPECT_EQ(order[8], 6);
    std::vector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    swap_->CloseWindow();
    StepSeconds(0.4);
    OpenPanel();
    EXPECT_EQ(Order(), order) << "the pieces keep over a reopening";
}

INSTANTIATE_TEST_SUITE_P(Seeds, DealTest, ::testing::Values(1u, 2u, 7u, 1234u));

TEST_F(PictureSwapTest, APieceTappedTwiceIsOnlySelectedAndUnselected) {
    Load();
    OpenPanel();
    std::vector<int> order = Order();
    TapPiece(3);
    EXPECT_TRUE(Marked(3));
    TapPiece(3);
    EXPECT_FALSE(Marked(3));
    TapPiece(3);
    // The selection of piece 3 was undone, so a third tap selects it again and this one makes the
    // swap.
    TapPiece(8);
    EXPECT_FALSE(Marked(3));
    EXPECT_FALSE(Marked(8));
    std::swap(order[3], order[8]);
    EXPECT_EQ(Order(), order);
}

TEST_F(PictureSwapTest, TheSwapThatMakesThePictureWholeWinsAndTheSouvenirShowsByTheOpener) {
    Load();
    OpenPanel();
    // Leaves a single swap to make, so that the win can be tied to that swap and not to an earlier
    // one.
    SortUntil(2);
    ASSERT_FALSE(Success()->IsOpen());
    std::vector<int> now = Order();
    std::vector<int> wrong;
    for (int k = 0; k < TC_Game2_SDMT_HRB::kPieces; ++k)
        if (now[k] != k) wrong.push_back(k);
    ASSERT_EQ(wrong.size(), 2u);
    TapPiece(wrong[0]);
    TapPiece(wrong[1]);
    EXPECT_TRUE(swap_->IsSolved());
    EXPECT_TRUE(Success()->IsOpen()) << "at once";
    // Whether the tap is still taken is left open; if it is, it must not break up the finished
    // picture.
    EXPECT_FALSE(TapPiece(0) && !swap_->IsSolved());
    EXPECT_FALSE(ShownAt("souvenir_10/main"));
    // Time for the pop-up and the panel to go. The souvenir is then looked for in the scene,
    // outside the panel's path.
    StepSeconds(3.8);
    EXPECT_FALSE(ShownAt(kPanel + "board/tu_0"));
    ASSERT_TRUE(ShownAt("souvenir_10/main"));
    Tap("souvenir_10");
    EXPECT_TRUE(Taken(10));
}

TEST_F(PictureSwapTest, AWatchedAdLaysThePictureWhole) {
    Load();
    OpenPanel();
    StepSeconds(0.4);
    ASSERT_TRUE(ShownAt(kPanel + "btn_Skip"));
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kPanel + "btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return swap_->IsSolved(); }, 2));
    EXPECT_EQ(Order(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_FALSE(ShownAt(kPanel + "btn_Skip"));
    StepSeconds(3.8);
    EXPECT_TRUE(ShownAt("souvenir_10/main"));
}

TEST_F(PictureSwapTest, TheOpenerLiftsTheCoverAndClosingThePanelLowersIt) {
    Load();
    OpenPanel();
    // The cover is still moving when OpenPanel returns, so its height is read only after this
    // wait.
    StepSeconds(1.2);
    EXPECT_NEAR(CoverY(), AT_OpenXDMT_HRB::kLiftedY, 0.01);
    ASSERT_TRUE(PressAt(kPanel + "btn_Close"));
    StepSeconds(2.1);
    EXPECT_NEAR(CoverY(), 0, 0.01);
    // With the cover down the door must take taps again, or the panel could not be reopened.
    EXPECT_TRUE(Get<::ElementContent>("HRB_XiaoDianMen/main/content")->Box2D()->Enabled());
}

// No tap is made here: the lifted cover and the disabled box must come from loading alone.
TEST_F(PictureSwapTest, OnceTheSouvenirWasTakenTheCoverStaysLiftedWithoutATapTarget) {
    Load({10});
    EXPECT_NEAR(CoverY(), AT_OpenXDMT_HRB::kLiftedY, 0.01);
    EXPECT_FALSE(Get<::ElementContent>("HRB_XiaoDianMen/main/content")->Box2D()->Enabled());
}

}  // namespace
