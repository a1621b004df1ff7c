/*
 * Exercises the free functions behind a panel's skip button: playing the ad, handling the tap, and
 * showing or hiding the button with a delay. Outcomes arrive through callbacks that raise local
 * counters. A real ad reports after time has been stepped, while a free card reports inside the
 * call. Loops load a new reward ad after each round.
 */
#include "level/minigames/PanelSkip.h"

#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "tests/support/level/PopupRig.h"

namespace {

using engine::AdResult;

class PanelSkipTest : public popuptest::PopupTest {};

TEST_F(PanelSkipTest, AWatchedAdSkipsAndAFailedOneDoesNot) {
    struct Case {
        AdResult result;
        int skipped;
        const char* line;
    };
    for (const Case& c : {Case{AdResult::Completed, 1, "看广告成功，跳过玩法"},
                          Case{AdResult::Skipped, 0, "看广告失败，无法跳过"}}) {
        int skipped = 0;
        // Each round looks for its own line, so the one from the round before has to go.
        log_.Clear();
        NextAd(c.result);
        PlayPanelSkipAd(10, 6, [&] { ++skipped; });
        EXPECT_EQ(skipped, 0) << "the ad ends later";
        StepSeconds(0.5);
        EXPECT_EQ(skipped, c.skipped);
        EXPECT_TRUE(log_.Contains(c.line));
        ad_->LoadReward();
        StepFrames(2);
    }
}

TEST_F(PanelSkipTest, AFreeCardSkipsAtOnceWithTheTasksSouvenirId) {
    data_->localSaveStruct.PlayerBasicDataAsset.freeAdvertising = 1;
    int skipped = 0;
    PlayPanelSkipAd(10, 21, [&] { ++skipped; });
    // Checked without stepping time: the card skips within the call. The two numbers passed in
    // come back in the event as kind and label, 10/21.
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(Events().back(), "mianguanggao 10/21");
}

TEST_F(PanelSkipTest, NoAdReadyOrNoAdFrontRefuses) {
    NextAd(AdResult::NotReady);  // withdraws the loaded ad
    StepFrames(2);
    int skipped = 0;
    PlayPanelSkipAd(10, 6, [&] { ++skipped; });
    EXPECT_TRUE(log_.Contains("看广告失败，无法跳过"));
    // The second refusal has another cause, the object that plays ads being gone; the caller sees
    // the same line and no skip.
    engine::Destroy(ad_->GetNode());
    StepFrames(1);
    log_.Clear();
    PlayPanelSkipAd(10, 6, [&] { ++skipped; });
    EXPECT_TRUE(log_.Contains("看广告失败，无法跳过"));
    // Both calls share the counter, so a late callback from either would show up here.
    StepSeconds(1);
    EXPECT_EQ(skipped, 0);
}

// The tap answers whether an ad started, so a panel can keep its button
// for a retry when none did, and hears an ad that ended unwatched.
TEST_F(PanelSkipTest, TheTapSaysWhetherTheAdStartedAndHearsAnUnwatchedOne) {
    engine::Node* owner = engine::Node::Create("panel");
    struct Case {
        const char* name;
        bool canSkip;
        AdResult next;
        bool started;
        int skipped;
        // Counts only ads that started and were not watched to the end. With no ad ready the tap
        // returns false and this stays 0, so a panel hears about a failure in one way, not two.
        int unwatched;
    };
    for (const Case& c : {Case{"watched", true, AdResult::Completed, true, 1, 0},
                          Case{"ended unwatched", true, AdResult::Skipped, true, 0, 1},
                          Case{"no ad ready", true, AdResult::NotReady, false, 0, 0},
                          Case{"nothing to skip", false, AdResult::Completed, false, 0, 0}}) {
        SCOPED_TRACE(c.name);
        int skipped = 0, unwatched = 0;
        // The "nothing to skip" round has a good result waiting too, so its refusal comes from
        // canSkip alone.
        NextAd(c.next);
        if (c.next == AdResult::NotReady) StepFrames(2);  // the loaded ad is withdrawn
        const bool started = TapSkipButton(
            *owner, SkipRules{}, 6, nullptr, [&] { return c.canSkip; }, [&] { ++skipped; },
            [&] { ++unwatched; });
        EXPECT_EQ(started, c.started);
        StepSeconds(0.5);
        EXPECT_EQ(skipped, c.skipped);
        EXPECT_EQ(unwatched, c.unwatched);
        ad_->LoadReward();
        StepFrames(2);
    }
}

TEST_F(PanelSkipTest, TheButtonShowsLaterUnlessHiddenFirst) {
    engine::Node* button = engine::Node::Create("skip");
    ShowSkipButtonLater(button);
    EXPECT_FALSE(button->ActiveSelf());
    // Together with the next step this brackets the default delay: still hidden at 0.3 s, shown by
    // 0.4 s.
    StepSeconds(0.3);
    EXPECT_FALSE(button->ActiveSelf());
    StepSeconds(0.1);
    EXPECT_TRUE(button->ActiveSelf());

    ShowSkipButtonLater(button, 0.5f);
    StepSeconds(0.2);
    // At 0.2 s of 0.5 the button is not on view yet, so hiding it must also cancel the pending
    // show; otherwise it would pop up over a closed panel.
    HideIfShown(button);  // the panel closed before the button came
    StepSeconds(1);
    EXPECT_FALSE(button->ActiveSelf());

    ShowSkipButtonLater(button);
    engine::Destroy(button);
    StepSeconds(1);  // the pending show dies with the button
}

}  // namespace
