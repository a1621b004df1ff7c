/*
 * Plays the ring puzzle, in which four numbered discs move between joined rings and a turntable
 * until each is home. JuadeIsCanMove decides by ring id alone and is tested as a table.
 * RingDiscTest opens the panel from the scene and uses Lay to replace the seeded start with a
 * known one, so moves can be traced. Solving the puzzle brings out the souvenir and sends off the
 * boat, but the task ends only when the souvenir is taken.
 */
#include "cities/SY/TC_Game_14PLP_SY.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/SY/AT_Task_14Bolt_SY.h"
#include "cities/SY/TC_Game_14PLP_LunPan_SY.h"
#include "cities/SY/TC_Game_14PLP_YuanHuanDi_SY.h"
#include "tests/cities/SY/SYSceneFixture.h"

namespace {

using syscene::SYSceneTest;

const std::string kPanel = "TC_Game_14PLP_SY";
const std::string kMain = kPanel + "/main/";

TEST(RingMoves, JoinedRingsAreNeighboursAndTheTurntableMeetsOneEnd) {
    struct Case {
        int from, to;
        bool joined;
    };
    // The turntable's ring changes its id as it turns: 10 joins only ring 1 and 20 joins only ring
    // 5. {3, 3} is joined because the siding shares id 3 with a ring of the row. Pairs are listed
    // in both directions, since a move may go either way.
    const std::vector<Case> cases = {
        {2, 3, true},   {3, 2, true},   {3, 3, true},    {2, 4, false},  {1, 5, false},
        {1, 10, true},  {10, 1, true},  {5, 20, true},   {20, 5, true},  {5, 10, false},
        {1, 20, false}, {10, 2, false}, {10, 20, false}, {20, 4, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TC_Game_14PLP_SY::JuadeIsCanMove(c.from, c.to), c.joined)
            << c.from << " to " << c.to;
}

class RingDiscTest : public SYSceneTest {
protected:
    void Open(uint64_t seed = 1) {
        // Slot 14 is in the scene only if slot 12's souvenir was taken before the load.
        Finished({12});
        LoadSY(seed);
        game_ = Get<TC_Game_14PLP_SY>(kPanel);
        task_ = Get<AT_Task_14Bolt_SY>("task_14");
        ASSERT_TRUE(game_ && task_);
        Tap("task_14/SY_LanZhuang");
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kPanel + "/main"));
    }
    // Takes the index in yuanhuan, not the ring id: index 2 is ring_2 with id 3, index 5 is the
    // siding and index 6 is the turntable's ring.
    TC_Game_14PLP_YuanHuanDi_SY* Ring(int i) { return game_->yuanhuan.at(i).Get(); }
    void TapRing(const std::string& name) { ASSERT_TRUE(PressAt(kMain + name)) << name; }
    std::vector<int> Discs() {
        std::vector<int> out;
        for (const auto& h : game_->yuanhuan) out.push_back(h->num);
        return out;
    }
    // Lays the discs out as given (by ring index) and refreshes the marks.
    void Lay(const std::vector<int>& discs) {
        // Disc n uses sprite_Num[n - 1]. An empty ring is -1 and gets no sprite.
        for (size_t i = 0; i < discs.size(); ++i)
            Ring(static_cast<int>(i))
                ->FlashSpriteAndSpriteNum(discs[i] > 0 ? game_->sprite_Num[discs[i] - 1] : nullptr,
                                          discs[i]);
    }

    TC_Game_14PLP_SY* game_ = nullptr;
    AT_Task_14Bolt_SY* task_ = nullptr;
};

TEST_F(RingDiscTest, NoStartPutsDiscOneHomeAndTheSparesStartEmpty) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        Open(seed);
        const std::vector<int> discs = Discs();
        // Disc 1 starting away from ring_0 is enough to keep any start from being solved already.
        EXPECT_NE(discs[0], 1);
        for (size_t i = 4; i < discs.size(); ++i) EXPECT_EQ(discs[i], -1);
        EXPECT_FALSE(game_->IsSolved());
    }
}

TEST_F(RingDiscTest, ADiscMovesOnlyToAnEmptyJoinedRing) {
    Open();
    Lay({2, 1, 3, 4, -1, -1, -1});  // ring_0..ring_5, then the turntable's ring
    TapRing("ring_4");
    EXPECT_FALSE(game_->nowClickYuanHuan) << "an empty ring selects nothing";
    TapRing("ring_1");
    TapRing("ring_1");
    EXPECT_FALSE(game_->nowClickYuanHuan) << "a second tap deselects";
    TapRing("ring_2");  // disc 3 on ring id 3
    // The refused move leaves disc 3 selected, so the tap on ring_5 moves it without selecting it
    // again.
    TapRing("ring_4");  // id 5: not joined
    EXPECT_EQ(Ring(2)->num, 3);
    EXPECT_TRUE(log_.Contains("不能过去给个Tips"));
    TapRing("ring_5");  // the siding, id 3 too
    EXPECT_EQ(Ring(5)->num, 3);
    EXPECT_EQ(Ring(2)->num, -1);
}

TEST_F(RingDiscTest, TheTurntableCarriesADiscFromRingOneToRingFive) {
    Open();
    Lay({2, 1, 3, 4, -1, -1, -1});
    TapRing("ring_0");
    // With disc 2 selected on ring_0, a tap on the turntable's ring moves it there, as id 1 meets
    // id 10.
    TapRing("lunpan/di");
    ASSERT_EQ(Ring(6)->num, 2) << "ring 1 joins the turntable at rest";
    ASSERT_TRUE(PressAt(kMain + "lunpan/btn"));
    EXPECT_EQ(Ring(6)->yuanhuanID, 20) << "the id changes as the turn starts";
    EXPECT_FALSE(PressAt(kMain + "lunpan/di")) << "not during the turn";
    // By 0.7 s the turn is over and the turntable's ring takes taps again.
    StepSeconds(0.7);
    TapRing("lunpan/di");
    TapRing("ring_0");
    EXPECT_EQ(Ring(0)->num, -1) << "turned, the turntable no longer meets ring 1";
    TapRing("ring_4");  // the refused move kept the selection
    EXPECT_EQ(Ring(4)->num, 2);
}

TEST_F(RingDiscTest, TheFourthDiscHomeWinsAndTheBoatSails) {
    Open();
    // One move short of solved: home is disc i + 1 on ring_i, and disc 1 waits on the turntable,
    // which meets ring_0 at rest.
    Lay({-1, 2, 3, 4, -1, -1, 1});
    // The position is copied before the winning move, to compare with after the sailing.
    const engine::Vec3 boatAt = task_->obj_Chaun->Position();
    TapRing("lunpan/di");
    TapRing("ring_0");
    ASSERT_TRUE(game_->IsSolved());
    EXPECT_TRUE(Success()->IsOpen());
    EXPECT_FALSE(ShownAt(kMain + "btn_Adv"));
    // The souvenir is ready after this wait. The boat is checked only 5.5 s later.
    StepSeconds(3.6);
    EXPECT_TRUE(task_->finishElement->isInit);
    EXPECT_TRUE(ShownAt("task_14/souvenir_14"));
    StepSeconds(5.5);
    EXPECT_NE(task_->obj_Chaun->Position().x, boatAt.x);
    EXPECT_FALSE(task_->isTaskEnd) << "the task ends when the souvenir is taken";
    Tap("task_14/souvenir_14");
    EXPECT_TRUE(task_->isTaskGet);
}

TEST_F(RingDiscTest, TheSkipShowsAtEveryOpeningUntilSolved) {
    Open();
    EXPECT_TRUE(ShownAt(kMain + "btn_Adv"));
    game_->CloseWindow();
    StepSeconds(0.5);
    Tap("task_14/SY_LanZhuang");
    StepSeconds(0.5);
    ASSERT_TRUE(ShownAt(kMain + "btn_Adv"));
    // The ad's result has to be set before the press that asks for the ad.
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kMain + "btn_Adv"));
    ASSERT_TRUE(StepUntil([&] { return game_->IsSolved(); }, 2));
    // The skip leaves the discs in the solved layout, so IsSolved holds just as after a played
    // win.
    EXPECT_EQ(Discs(), (std::vector<int>{1, 2, 3, 4, -1, -1, -1}));
}

}  // namespace
