// The stone ring (slot 6, gameID 2), played on the shipped scene: stones
// step into the free centre, back to the free place, or along the ring; the
// ring is solved when every stone is home with the centre free.
#include "cities/TT/AT_Game2_GHS_TT.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cities/TT/AT_BaseTask_GHS_TT.h"
#include "tests/cities/TT/TTFieldsFixture.h"

namespace {

using Panel = AT_Game2_GHS_TT;
const std::string kPanel = "AT_Game2_GHS_TT/main/";

class TTStoneRing : public ttfields_test::TTFieldsTest {
protected:
    void Start(std::initializer_list<int> finished = {}) {
        Visit(finished);
        ring_ = Get<Panel>("AT_Game2_GHS_TT");
        ASSERT_TRUE(ring_);
    }
    bool Open() {
        Tap("TT_ShiHuan");
        StepSeconds(0.5);
        return ShownAt(kPanel + "stone_0");
    }
    static std::string Stone(int k) { return kPanel + "stone_" + std::to_string(k); }
    static engine::Vec3 StoneAt(int k) { return At(Stone(k))->LocalPosition(); }
    // A tap on stone k, and the step's time.
    void Step(int k) {
        ASSERT_TRUE(PressAt(Stone(k)));
        StepSeconds(Panel::kMoveSeconds + 0.05);
    }
    int OnPlace(int p) const { return ring_->stroageOfIdxs.at(p); }
    static bool Near(engine::Vec3 a, engine::Vec3 b) {
        return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
    }
    // The tap guide's swap of the stones on neighbouring places p and q.
    void Swap(int p, int q) {
        const int x = OnPlace(p), y = OnPlace(q);
        Step(x);
        Step(y);
        Step(x);
    }

    Panel* ring_ = nullptr;
};

TEST_F(TTStoneRing, TheDealKeepsStoneZeroHomeAndShufflesTheOthers) {
    Start();
    ASSERT_EQ(ring_->stroageOfIdxs.size(), 6u);
    EXPECT_EQ(OnPlace(0), 0);
    std::vector<int> rest(ring_->stroageOfIdxs.begin() + 1, ring_->stroageOfIdxs.end());
    std::sort(rest.begin(), rest.end());
    EXPECT_EQ(rest, (std::vector<int>{1, 2, 3, 4, 5}));
    for (int p = 0; p < 6; ++p) EXPECT_TRUE(Near(StoneAt(OnPlace(p)), ring_->poss[p])) << p;
    EXPECT_EQ(ring_->centerIdx, -1);
    EXPECT_FALSE(ring_->isCompleted);
}

TEST_F(TTStoneRing, SwapsByTheCentreSolveTheDealOnlyOnceTheCentreIsFree) {
    Start();
    ASSERT_TRUE(Open());
    // Bubble sort over places 1..5 by neighbour swaps, as the tap guide says.
    bool any = false;
    for (int pass = 0; pass < 5; ++pass)
        for (int p = 1; p < 5; ++p)
            if (OnPlace(p) > OnPlace(p + 1)) {
                // The last swap's final step solves it; no earlier one may.
                EXPECT_FALSE(Success()->IsOpen());
                Swap(p, p + 1);
                any = true;
            }
    if (!any) {  // dealt solved: a stone out to the centre and back
        Step(1);
        Step(1);
    }
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 0.5));
    EXPECT_TRUE(ring_->isCompleted);
    EXPECT_EQ(ring_->centerIdx, -1);
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(Near(StoneAt(k), ring_->poss[k])) << k;
    EXPECT_FALSE(ShownAt(kPanel + "btn_Skip"));
    EXPECT_FALSE(ShownAt("souvenir_6/main")) << "the souvenir waits for the pop-up";
    ASSERT_TRUE(StepUntil([&] { return !Success()->IsOpen(); }, 6));
    EXPECT_TRUE(ShownAt("souvenir_6/main"));
    EXPECT_TRUE(ShownAt(Stone(0))) << "the panel stays open";
    ring_->CloseWindow();
    StepSeconds(0.5);
    Tap("souvenir_6");
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(6));
}

TEST_F(TTStoneRing, TheFinalStepSolvesWhenItEndsNotWhenTapped) {
    Start();
    ASSERT_TRUE(Open());
    // Put the deal home by the skip's own placing, then take stone 3 out.
    ring_->AutoFindHole();
    Step(3);
    EXPECT_EQ(ring_->centerIdx, 3);
    EXPECT_FALSE(Success()->IsOpen()) << "five home and the centre taken is not solved";
    ASSERT_TRUE(PressAt(Stone(3)));
    StepSeconds(Panel::kMoveSeconds - 0.1);
    EXPECT_FALSE(ring_->isCompleted);
    StepSeconds(0.2);
    EXPECT_TRUE(ring_->isCompleted);
}

TEST_F(TTStoneRing, WithTheCentreTakenOnlyAStoneBesideTheFreePlaceMoves) {
    Start();
    ASSERT_TRUE(Open());
    Step(0);  // place 0 is free now
    ASSERT_EQ(ring_->centerIdx, 0);
    const int between = OnPlace(3);
    const engine::Vec3 at = StoneAt(between);
    Step(between);
    EXPECT_EQ(OnPlace(3), between) << "places 2 and 4 are taken";
    EXPECT_TRUE(Near(StoneAt(between), at));
    const int beside = OnPlace(5);
    Step(beside);  // its next place, 0, is the free one
    EXPECT_EQ(OnPlace(0), beside);
    EXPECT_EQ(OnPlace(5), -1);
    EXPECT_TRUE(Near(StoneAt(beside), ring_->poss[0]));
    const int before = OnPlace(4);
    Step(before);  // its next place, 5, is free now
    EXPECT_EQ(OnPlace(5), before);
    Step(0);  // the centre stone back to the free place
    EXPECT_EQ(OnPlace(4), 0);
    EXPECT_EQ(ring_->centerIdx, -1);
}

TEST_F(TTStoneRing, AStoneTappedWhileItMovesDoesNotMoveAgain) {
    Start();
    ASSERT_TRUE(Open());
    ASSERT_TRUE(PressAt(Stone(0)));
    StepSeconds(0.2);
    ASSERT_TRUE(PressAt(Stone(0)));
    ASSERT_TRUE(PressAt(Stone(OnPlace(1))));
    StepSeconds(0.3);
    EXPECT_EQ(ring_->centerIdx, 0);
    EXPECT_TRUE(Near(StoneAt(0), Panel::kCentre)) << "it went on into the centre";
    EXPECT_EQ(OnPlace(0), -1);
    for (int p = 1; p < 6; ++p) EXPECT_TRUE(Near(StoneAt(OnPlace(p)), ring_->poss[p])) << p;
}

TEST_F(TTStoneRing, AWatchedAdPutsEveryStoneHomeAndAFailedOneChangesNothing) {
    Start();
    ASSERT_TRUE(Open());
    ASSERT_TRUE(ShownAt(kPanel + "btn_Skip"));
    Step(0);
    const std::vector<int> before = ring_->stroageOfIdxs;
    NextAd(engine::AdResult::Failed);
    ASSERT_TRUE(PressAt(kPanel + "btn_Skip"));
    StepSeconds(0.5);
    EXPECT_EQ(ring_->stroageOfIdxs, before);
    EXPECT_FALSE(ring_->isCompleted);
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kPanel + "btn_Skip"));
    StepSeconds(0.5);
    EXPECT_TRUE(ring_->isCompleted);
    EXPECT_EQ(ring_->stroageOfIdxs, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(Near(StoneAt(k), ring_->poss[k])) << k;
    EXPECT_TRUE(Success()->IsOpen());
    EXPECT_FALSE(ShownAt(kPanel + "btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return !Success()->IsOpen(); }, 6));
    EXPECT_TRUE(ShownAt("souvenir_6/main"));
}

TEST_F(TTStoneRing, AVisitAfterTheSlotWasFinishedLeavesTheStonesAtRest) {
    Start({6});
    EXPECT_TRUE(ring_->isCompleted);
    ASSERT_TRUE(Open()) << "the entry still opens the panel";
    const engine::Vec3 at = StoneAt(1);
    ASSERT_TRUE(PressAt(Stone(1)));
    StepSeconds(0.5);
    EXPECT_TRUE(Near(StoneAt(1), at));
    EXPECT_EQ(ring_->centerIdx, -1);
    EXPECT_FALSE(ShownAt(kPanel + "btn_Skip"));
}

}  // namespace
