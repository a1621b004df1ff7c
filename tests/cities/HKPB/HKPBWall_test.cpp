// The Hukou waterfall's wall patterns (slot 3, panel 3) on the shipped
// scene: the blocks' looks, the mixed wall, the turns to state 0, the lock
// from the win to the souvenir, and the skip's finished picture.
#include <gtest/gtest.h>

#include <string>

#include "cities/HKPB/AT_Issue_HT_HKPB.h"
#include "cities/HKPB/Game3_Block_Item_HKPB.h"
#include "cities/HKPB/TC_Game3_HeTu_HKPB.h"
#include "engine/ui/Image.h"
#include "level/LevelCommonEffectMgr.h"
#include "tests/cities/HKPB/HKPBSceneFixture.h"

namespace {

using hkpbscene::kPanels;
using hkpbscene::kWallPanel;
using Wall = TC_Game3_HeTu_HKPB;

// Plays the wall by taps and reads pattern_idxs for the state of each of the four patterns, where
// 0 is the solved state. SetUp visits the city before looking up task_ and panel_, which belong to
// the loaded scene.
class HKPBWallTest : public hkpbscene::HKPBSceneTest {
protected:
    void SetUp() override {
        HKPBSceneTest::SetUp();
        Visit();
        task_ = TaskAt<AT_Issue_HT_HKPB>(3);
        panel_ = PanelOf<Wall>("TC_Game3_HeTu_HKPB");
        ASSERT_TRUE(task_ && panel_);
    }
    // Kept apart from Accept because the wall can be opened and looked at before the task is
    // taken, and some tests need just that state.
    void Open() {
        Tap("hkpb_wall");
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kWallPanel));
    }
    void Accept() {
        Open();
        Ask(kWallPanel + "giver_3", 0.5);
        ASSERT_TRUE(task_->isTaskTrigger);
    }
    static std::string Pattern(int i) {
        return kWallPanel + "patterns/pattern_" + std::to_string(i);
    }
    Game3_Block_Item_HKPB* Block(int b) {
        return Get<Game3_Block_Item_HKPB>(kWallPanel + "content/block_" + std::to_string(b));
    }
    // Every pattern turned to state 0 by taps (state 2 takes one, state 1
    // two); the win comes with the last.
    void TurnAllHome() {
        for (int i = 0; i < 4; ++i) {
            const int s = panel_->pattern_idxs[static_cast<size_t>(i)];
            // A tap moves a state on by one and wraps after 2, so state 1 needs (3 - 1) % 3 = 2
            // taps and state 2 needs 1. The outer % 3 matters for state 0: without it a solved
            // pattern would get three taps, a full turn. The state is read into s before the loop
            // since the taps change it.
            for (int t = 0; t < (3 - s) % 3; ++t) {
                EXPECT_FALSE(panel_->isOver) << "won before the last tap";
                ASSERT_TRUE(PressAt(Pattern(i)));
            }
            EXPECT_EQ(panel_->pattern_idxs[static_cast<size_t>(i)], 0);
        }
    }
    int BlocksShown() {
        int n = 0;
        for (int b = 0; b < Wall::kBlocks; ++b)
            n += ShownAt(kWallPanel + "content/block_" + std::to_string(b));
        // Adds each block's visibility as 0 or 1, so a result equal to kBlocks means that no block
        // of the grid is hidden.
        return n;
    }
    bool CloseUsable() const {
        return !panel_->IsCloseLocked() && ShownAt(kWallPanel + "btn_Close");
    }

    AT_Issue_HT_HKPB* task_ = nullptr;
    Wall* panel_ = nullptr;
};

TEST_F(HKPBWallTest, ABlockShowsItsPatternsPictureOrTheMixedOneWhileTwoDrawIt) {
    Open();
    Game3_Block_Item_HKPB* block = Block(40);
    ASSERT_TRUE(block);
    auto* img = block->GetNode()->GetComponent<engine::Image>();
    // Empties the block first, because the wall opens with patterns already drawn and the steps
    // below count from none.
    block->ClearState();
    EXPECT_FALSE(block->GetNode()->ActiveSelf());
    struct Step {
        bool show;
        int type;
        bool shown;
        size_t sprite;
    };
    // One entry per drawing pattern: pattern 2 drawing twice stays mixed.
    for (const Step& s :
         {Step{true, 1, true, 1}, Step{true, 2, true, 4}, Step{true, 2, true, 4},
          Step{false, 1, true, 4}, Step{false, 2, true, 2}, Step{false, 2, false, 0}}) {
        // The drawing patterns after each step are {1}, {1,2}, {1,2,2}, {2,2}, {2} and none. One
        // entry shows that pattern's own sprite, two or more show the mixed sprite 4 even when
        // both are pattern 2, and none hides the block, so the last step's sprite is not compared.
        block->ControlShow(s.show, s.type);
        EXPECT_EQ(block->GetNode()->ActiveSelf(), s.shown);
        if (s.shown) EXPECT_EQ(img->GetSprite(), block->sps[s.sprite]);
    }
}

TEST_F(HKPBWallTest, TheWallOpensMixedAndTakesNoTapsBeforeTheTask) {
    Open();
    ASSERT_EQ(panel_->pattern_idxs.size(), 4u);
    // No pattern opens in state 0, so a fresh wall is never solved, and TurnAllHome has at least
    // one tap to make on every pattern.
    for (int s : panel_->pattern_idxs) EXPECT_TRUE(s == 1 || s == 2);
    EXPECT_FALSE(ShownAt(kWallPanel + "btn_Skip"));
    const auto before = panel_->pattern_idxs;
    PressAt(Pattern(0));
    EXPECT_EQ(panel_->pattern_idxs, before);
}

TEST_F(HKPBWallTest, TurningEveryPatternToStateZeroWinsAndLocksThePanelUntilTheSouvenir) {
    Accept();
    EXPECT_TRUE(ShownAt(kWallPanel + "btn_Skip"));
    // Pattern 0 home, then one more turn: from state 0 it goes on to 1.
    while (panel_->pattern_idxs[0] != 0) PressAt(Pattern(0));
    // Pattern 0 passing through state 0 does not win, since the other three still stand in state 1
    // or 2. This extra tap shows that the states run 1, 2, 0, 1 and that a pattern already home
    // can be turned away again.
    PressAt(Pattern(0));
    EXPECT_EQ(panel_->pattern_idxs[0], 1);
    TurnAllHome();
    EXPECT_EQ(BlocksShown(), Wall::kBlocks) << "the finished picture fills the grid";
    EXPECT_TRUE(panel_->isOver);
    PressAt(Pattern(1));
    EXPECT_EQ(panel_->pattern_idxs[1], 0) << "a solved wall takes no taps";
    // The close button is pressed while the panel is locked, and half a second is given for a
    // closing that must not happen.
    PressAt(kWallPanel + "btn_Close");
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt(kWallPanel)) << "locked from the win";
    ASSERT_TRUE(StepUntil([&] { return task_->IsTaskOver(); }, 5));
    EXPECT_TRUE(ShownAt(kWallPanel)) << "the panel stays on the finished picture";
    // The success told, the reward opens at the giver by itself.
    SucTellTC* told = Popups()->GetSucTellTC();
    // The notice has to open without a tap on the giver. It is closed before the souvenir is
    // taken, and the panel's close button is usable again after that.
    ASSERT_TRUE(StepUntil([&] { return told->IsOpen(); }, 2));
    StepSeconds(1);
    told->CloseWindow();
    StepSeconds(1);
    ASSERT_TRUE(TakeSouvenir(*task_));
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(3));
    EXPECT_TRUE(CloseUsable());
    PressAt(kWallPanel + "btn_Close");
    StepSeconds(0.5);
    Tap("hkpb_wall");
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kWallPanel)) << "the entry is done";
}

TEST_F(HKPBWallTest, AWatchedSkipShowsTheFinishedPictureAndKeepsThePatternImages) {
    Accept();
    std::vector<engine::SpritePtr> looks;
    // Keeps the sprites from before the skip, to prove that setting all states to 0 leaves the
    // pattern buttons' own images as they were.
    for (int i = 0; i < 4; ++i) looks.push_back(Get<engine::Image>(Pattern(i))->GetSprite());
    data_->localSaveStruct.PlayerBasicDataAsset.freeAdvertising = 1;
    // With the free-ad card set, the skip takes effect inside this call, so the grid and the
    // states are checked with no time stepped. The task is over only later, and the panel is
    // already locked in between.
    panel_->OnClickSkipButton();
    EXPECT_EQ(BlocksShown(), Wall::kBlocks);
    EXPECT_EQ(panel_->pattern_idxs, (std::vector<int>{0, 0, 0, 0}));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Get<engine::Image>(Pattern(i))->GetSprite(), looks[static_cast<size_t>(i)]);
    EXPECT_TRUE(panel_->IsCloseLocked());
    EXPECT_FALSE(ShownAt(kWallPanel + "btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return task_->IsTaskOver(); }, 5));
}

}  // namespace
