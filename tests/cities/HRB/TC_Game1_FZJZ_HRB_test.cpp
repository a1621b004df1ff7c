/*
 * Plays the paper-cut game by taps: a door opens the panel, a button on it opens a window of
 * tiles, and tiles with the same picture are cleared in pairs. Load must run first, as it fills
 * panel_ and window_ and sorts the tiles into pairs_ by picture, which lets the tests pick a right
 * or a wrong partner without knowing the layout. While the window is open the scene and the train
 * giver behind it must be shut out, so several tests compare their touch boxes before and after.
 */
#include "cities/HRB/TC_Game1_FZJZ_HRB.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "cities/HRB/AT_OpenXinChunDoor_HRB.h"
#include "cities/HRB/TC_Game1_FZJZ_JZXXL_HRB.h"
#include "cities/HRB/TC_Game1_FZJZ_JZXXL_ZiControl_HRB.h"
#include "level/tasks/AT_TriggerElement.h"
#include "tests/cities/HRB/HRBSceneFixture.h"
#include "tests/cities/HRB/HRBToast.h"

namespace {

const std::string kPanel = "TC_Game1_FZJZ_HRB/main/";
const std::string kWindow = kPanel + "jzxxl/main/";

class PaperCutTest : public hrbscene::HRBSceneTest {
protected:
    void Load(std::initializer_list<int> finished = {}) {
        Finished(finished);
        LoadHRB();
        panel_ = Get<TC_Game1_FZJZ_HRB>("TC_Game1_FZJZ_HRB");
        ASSERT_TRUE(panel_);
        window_ = panel_->gameJZ.Get();
        ASSERT_TRUE(window_);
        // The tiles of each picture number.
        pairs_.clear();
        // Tiles are grouped by the picture they carry, not by position, so pairs_[n][0] and
        // pairs_[n][1] are two tiles that match.
        for (int i = 0; i < static_cast<int>(window_->zis.size()); ++i)
            pairs_[window_->zis[i]->imageCount].push_back(i);
        ASSERT_EQ(pairs_.size(), 10u);
    }
    void OpenPanel() {
        Tap("HRB_XinChunMen");
        StepSeconds(0.4);
        ASSERT_TRUE(ShownAt(kPanel + "btn_JianZhi"));
    }
    // False means that the button took no press or that the window did not show; the test with the
    // souvenir already taken relies on this.
    bool OpenWindow() {
        if (!PressAt(kPanel + "btn_JianZhi")) return false;
        StepSeconds(0.35);
        return ShownAt(kWindow + "jz_0");
    }
    bool TapTile(int i) { return PressAt(kWindow + "jz_" + std::to_string(i) + "/jianzi_zi"); }
    float Scale(int i) const { return window_->zis[i]->GetNode()->LocalScale().x; }
    // The train giver's box and its head icon's box.
    std::pair<bool, bool> GiverBoxes() {
        // Both boxes are read because the giver can be tapped on its body and on its head icon,
        // and shutting out one would leave the other open.
        auto* giver = Get<AT_TriggerElement>("giver_13");
        EXPECT_TRUE(giver);
        if (!giver) return {false, false};
        return {giver->ElementContent()->Box2D()->Enabled(),
                giver->TaskIconElement()->Box2D()->Enabled()};
    }
    bool SceneBoxOn(const std::string& element) {
        return Get<::ElementContent>(element + "/main/content")->Box2D()->Enabled();
    }

    TC_Game1_FZJZ_HRB* panel_ = nullptr;
    TC_Game1_FZJZ_JZXXL_HRB* window_ = nullptr;
    std::map<int, std::vector<int>> pairs_;
};

TEST_F(PaperCutTest, ATileTappedTwiceOrAWrongSecondTileClearsNothing) {
    Load();
    OpenPanel();
    ASSERT_TRUE(OpenWindow());
    const std::vector<int>& a = pairs_[0];
    const std::vector<int>& b = pairs_[1];
    TapTile(a[0]);
    EXPECT_FLOAT_EQ(Scale(a[0]), 1.1f);
    TapTile(a[0]);
    EXPECT_FLOAT_EQ(Scale(a[0]), 1.0f);
    TapTile(a[0]);
    // A wrong second tile ends the whole attempt: the first loses its selection too, so the next
    // pair starts from nothing.
    TapTile(b[0]);
    EXPECT_FLOAT_EQ(Scale(a[0]), 1.0f);
    EXPECT_FLOAT_EQ(Scale(b[0]), 1.0f) << "the wrong tile is not selected";
    EXPECT_FALSE(window_->tempzi);
    EXPECT_EQ(window_->collectCount, 0);
    TapTile(a[0]);
    TapTile(a[1]);
    EXPECT_EQ(window_->collectCount, 1);
    // The pair counts at once, while the tiles need a moment to fade out.
    StepSeconds(0.2);
    EXPECT_FALSE(TapTile(a[0])) << "a cleared tile takes no taps";
    EXPECT_FLOAT_EQ(window_->zis[a[1]]->Img()->Alpha(), 0.0f);
}

TEST_F(PaperCutTest, TheOpenWindowShutsOutTheTrainGiverAndTheSceneUntilItCloses) {
    Load();
    ASSERT_EQ(GiverBoxes(), std::make_pair(true, true));
    OpenPanel();
    ASSERT_TRUE(OpenWindow());
    EXPECT_EQ(GiverBoxes(), std::make_pair(false, false));
    EXPECT_FALSE(SceneBoxOn("HRB_XinChunMen"));
    ASSERT_TRUE(PressAt(kWindow + "btn_Close"));
    StepSeconds(0.3);
    EXPECT_FALSE(ShownAt(kWindow + "jz_0"));
    EXPECT_EQ(GiverBoxes(), std::make_pair(true, true));
    EXPECT_TRUE(SceneBoxOn("HRB_XinChunMen"));
    // This tap goes to a tile of the closed window; the tile must not turn up selected when the
    // window opens again.
    TapTile(pairs_[2][0]);
    ASSERT_TRUE(OpenWindow()) << "it opens again";
    EXPECT_FLOAT_EQ(Scale(pairs_[2][0]), 1.0f);
}

TEST_F(PaperCutTest, TheTenthPairWinsAndTheWindowClosesAfterThePopUp) {
    Load();
    OpenPanel();
    ASSERT_TRUE(OpenWindow());
    for (const auto& [n, tiles] : pairs_) {
        ASSERT_TRUE(TapTile(tiles[0]));
        ASSERT_TRUE(TapTile(tiles[1]));
        // The map runs in rising picture number, so this break comes partway through the clearing,
        // before the win. Looking up pairs_[0] inside the loop is harmless, as the key exists and
        // nothing is inserted.
        if (n == 8) {
            // Cleared tiles stay cleared over a close and a reopening.
            ASSERT_TRUE(PressAt(kWindow + "btn_Close"));
            StepSeconds(0.3);
            ASSERT_TRUE(OpenWindow());
            EXPECT_FALSE(TapTile(pairs_[0][0]));
        }
    }
    EXPECT_TRUE(Success()->IsOpen());
    EXPECT_TRUE(ShownAt(kWindow + "jz_0")) << "the window waits for the pop-up";
    EXPECT_FALSE(ShownAt(kPanel + "souvenir_5/main"));
    // Long enough for the pop-up to go away by itself and for the window to close behind it.
    StepSeconds(3.6);
    EXPECT_FALSE(ShownAt(kWindow + "jz_0"));
    EXPECT_EQ(GiverBoxes(), std::make_pair(true, true));
    ASSERT_TRUE(ShownAt(kPanel + "souvenir_5/main"));
    EXPECT_FALSE(PressAt(kPanel + "btn_JianZhi")) << "the button is dead for the visit";
    Tap(kPanel + "souvenir_5");
    EXPECT_TRUE(Taken(5));
}

TEST_F(PaperCutTest, AfterTheSouvenirWasTakenTheButtonShowsTheToast) {
    Load({5});
    OpenPanel();
    EXPECT_FALSE(OpenWindow());
    StepSeconds(1.5);
    EXPECT_EQ(hrbtoast::Shown(), hrbtoast::Text(TC_Game1_FZJZ_HRB::kFinishedTextID));
    // The window never opened, so the giver must not have been shut out.
    EXPECT_EQ(GiverBoxes(), std::make_pair(true, true));
}

TEST_F(PaperCutTest, AnOpenerThatOpensOnceShowsTheToastOnLaterTaps) {
    Load();
    auto* opener = Get<AT_OpenXinChunDoor_HRB>("HRB_XinChunMen");
    ASSERT_TRUE(opener);
    // Set by the test before the first tap, so that the opening below is the one that counts.
    opener->isOnlyOpenOnce = true;
    OpenPanel();
    // Closed by a direct call, which leaves the opener as the only thing that can keep the panel
    // shut afterwards.
    panel_->CloseWindow();
    StepSeconds(0.4);
    ASSERT_FALSE(ShownAt(kPanel + "btn_JianZhi"));
    Tap("HRB_XinChunMen");
    StepSeconds(1.5);
    EXPECT_FALSE(ShownAt(kPanel + "btn_JianZhi"));
    // Guards the comparison below, since a missing toast also reads as an empty string.
    ASSERT_FALSE(hrbtoast::Text(AT_OpenXinChunDoor_HRB::kOpenedTextID).empty());
    EXPECT_EQ(hrbtoast::Shown(), hrbtoast::Text(AT_OpenXinChunDoor_HRB::kOpenedTextID));
}

}  // namespace
