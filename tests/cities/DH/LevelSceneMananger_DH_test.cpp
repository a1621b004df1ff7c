/*
 * Checks which guide nav the city starts from the saved flags, and which flags the end of a nav
 * writes back. The flags have to be set before LoadDH, because loading makes the choice; a test
 * then walks the running nav with ToStep or finishes it through Navs. Finishing one nav can start
 * the next, so consecutive Navs calls follow a chain. Without a guide object the same entry points
 * leave navs and flags alone.
 */
#include "cities/DH/LevelSceneMananger_DH.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "level/TouchElementContentController.h"
#include "level/chat/NormalChatModel.h"
#include "tests/cities/DH/DHGuideFixture.h"

namespace {

using dhguidetest::DHGuideTest;

class LevelSceneMananger_DHTest : public DHGuideTest {
protected:
    // The running nav, which is then run to its end (its end action runs).
    std::vector<int> Navs() {
        // The number is read before FinishNav because the end action may start another nav, which
        // would then be reported in its place. No guide, or nothing running, gives an empty list,
        // so a test can assert that nothing started.
        const int nav = guide_ ? guide_->RunningNav() : -1;
        if (nav < 0) return {};
        FinishNav();
        return {nav};
    }
};

TEST_F(LevelSceneMananger_DHTest, TheVisitsNavFollowsTheSavedFlagsAndItsEndSetsTheFlag) {
    struct Case {
        bool first, second, third;
        int nav;  // -1: none
    };
    // One guide serves all four loads; the flags alone make the cases differ.
    AddGuide();
    for (const Case& c : {Case{false, false, false, 10}, Case{true, false, false, 13},
                          Case{true, true, false, 14}, Case{true, true, true, -1}}) {
        Flags().isEnterDHFirst = c.first;
        Flags().isEnterDHSecond = c.second;
        Flags().isEnterDHThird = c.third;
        log_.Clear();
        LoadDH();
        if (c.nav < 0) {
            EXPECT_TRUE(log_.Contains("已经完成所有新手指引"));
            EXPECT_TRUE(Navs().empty());
            continue;
        }
        // Navs has to come before the flag check, since the flag is set by the nav's end action.
        EXPECT_EQ(Navs(), std::vector<int>{c.nav});
        // The comparisons work as implications: nav 10 demands the first flag, nav 13 the second
        // as well, nav 14 all three.
        EXPECT_TRUE(Flags().isEnterDHFirst && (c.nav < 13 || Flags().isEnterDHSecond) &&
                    (c.nav < 14 || Flags().isEnterDHThird));
    }
}

TEST_F(LevelSceneMananger_DHTest, WithoutAGuideTheCityPlaysPlainly) {
    LoadDH();
    EXPECT_TRUE(log_.Contains("当前场景无新手指引"));
    dh_->StartSCTSGuide();
    dh_->StartGuide16();
    dh_->StartGuideSuccSJ();
    dh_->StartGuideEndSJ();
    dh_->StartGuideCompleteCollect();
    EXPECT_TRUE(Navs().empty());
    // A phase that wrote its flag before noticing the missing guide would be used up without
    // having been shown, so the flags are checked along with the navs.
    EXPECT_FALSE(Flags().isEnterDHFirst_guide2 || Flags().isEnterDHThird_SJ_End ||
                 Flags().isBagFull);
}

TEST_F(LevelSceneMananger_DHTest, SceneTapsOpenTwoSecondsAfterTheStart) {
    LoadDH();
    engine::Node* cam = engine::Node::Create("cam");  // looked up when the lock ends
    cam->AddComponent<engine::Camera>()->isMain = true;
    auto* taps = cam->AddComponent<TouchElementContentController>();
    StepSeconds(1.9);
    // The flag turning true is what opens the taps: still false at 1.9 s, true at 2.1 s.
    EXPECT_FALSE(taps->newGuideStartLimited);
    StepSeconds(0.2);
    EXPECT_TRUE(taps->newGuideStartLimited);
}

TEST_F(LevelSceneMananger_DHTest, TheFirstVisitsGrottoPhases) {
    AddGuide();
    // With the three visit flags set, loading picks no visit nav, so the navs seen below come from
    // the grotto phases.
    Flags().isEnterDHFirst = Flags().isEnterDHSecond = Flags().isEnterDHThird = true;
    LoadDH();
    Navs();
    dh_->StartSCTSGuide();  // any souvenir pop-up's closing
    EXPECT_EQ(Navs(), std::vector<int>{11});
    EXPECT_TRUE(Flags().isEnterDHFirst_guide1);
    // The same call now gives nav 12, because finishing nav 11 set isEnterDHFirst_guide1.
    dh_->StartSCTSGuide();
    EXPECT_EQ(Navs(), std::vector<int>{12});

    Flags().isFirstEnterHall = true;
    dh_->StartGuide16();
    EXPECT_TRUE(Flags().isEnterDHFirst_guide2) << "set even when nav 16 does not run";
    EXPECT_TRUE(Navs().empty());
    // With isEnterDHFirst_guide2 set, closing a souvenir pop-up no longer brings nav 12.
    dh_->StartSCTSGuide();
    EXPECT_TRUE(Navs().empty());

    // Nav 16 only inside its gate: after a black screen nothing starts.
    Flags().isEnterDHFirst_guide2 = false;
    Flags().isFirstEnterHall = false;
    Flags().isShowBlackScreen = true;
    dh_->StartGuide16();
    EXPECT_TRUE(Navs().empty());
    // The flag stays false here, unlike in the hall case above, so the phase is not used up.
    EXPECT_FALSE(Flags().isEnterDHFirst_guide2);
}

TEST_F(LevelSceneMananger_DHTest, TheSkipOfferStartsEverySlotButTheGuidesOwn) {
    AddGuide(3);
    LoadDH();
    ASSERT_EQ(guide_->RunningNav(), 10);
    // Slot 6 stands for the slots that run alongside nav 10; slots 0, 2 and 13 are held back until
    // the resume call below starts them.
    EXPECT_TRUE(Started(6));
    EXPECT_FALSE(Started(0) || Started(2) || Started(13));
    guide_->ResumeAllSettingWithNewGuideDH();
    EXPECT_TRUE(Started(0) && Started(2) && Started(13));
}

TEST_F(LevelSceneMananger_DHTest, TheThirdVisitsEndPhases) {
    AddGuide();
    for (int barSlots : {1, 3}) {
        SCOPED_TRACE(barSlots);
        // The first pass leaves isEnterDHThird set, and with it the second load would start no nav
        // 14.
        Flags() = NewGuideDataAsset{};
        Flags().isEnterDHFirst = Flags().isEnterDHSecond = true;
        LoadDH(true, barSlots);
        Tap(GiverOf(13));  // during nav 14; takes a slot: a one-slot bar is full
        EXPECT_EQ(Navs(), std::vector<int>{14});
        dh_->StartGuideSuccSJ();  // the task completed
        // Finishing nav 17 also starts its successor, which the last expectation of the loop
        // collects.
        EXPECT_EQ(Navs(), std::vector<int>{17});
        EXPECT_TRUE(Flags().isEnterDHThird_SJ_Succ);
        EXPECT_TRUE(Flags().isEnterDHThird_SJ_End) << "nav 17's end calls StartGuideEndSJ";
        // A full bar skips nav 18; a one-slot bar is then also complete, so the
        // settlement's nav 19 comes instead.
        EXPECT_EQ(Navs(), std::vector<int>{barSlots == 1 ? 19 : 18});
    }
    // The last pass had three bar slots and ended with nav 18, so nav 19 is still to come. Its end
    // sets isBagFull, which makes the second call start nothing.
    dh_->StartGuideCompleteCollect();
    EXPECT_EQ(Navs(), std::vector<int>{19});
    EXPECT_TRUE(Flags().isBagFull);
    dh_->StartGuideCompleteCollect();
    EXPECT_TRUE(Navs().empty());
}

TEST_F(LevelSceneMananger_DHTest, GuideStepsDriveTheGuideTasks) {
    AddGuide(24);
    LoadDH();
    ASSERT_EQ(guide_->RunningNav(), 10);
    ToStep(8);
    EXPECT_TRUE(TY()->isTiggerTask);
    ToStep(11);
    EXPECT_FALSE(TY()->isChatAni);
    ToStep(17);
    EXPECT_TRUE(dh_->isOpenTC_0);
    EXPECT_FALSE(TY()->eleContent_zhangpang1->Box2D()->Enabled());
    ToStep(19);
    EXPECT_TRUE(TY()->isTaskEnd) << "the guide found the single item";
    ToStep(20);
    // At step 20 the giver of slot 6 takes no taps. Step 21 lets it answer while the souvenir of
    // the same slot stays shut.
    EXPECT_FALSE(GiverOf(6)->ElementContent()->Box2D()->Enabled());
    StepSeconds(0.5);
    ToStep(21);
    EXPECT_TRUE(GiverOf(6)->ElementContent()->Box2D()->Enabled());
    EXPECT_FALSE(Sou(6)->ElementContent()->Box2D()->Enabled());

    FinishNav();
    EXPECT_TRUE(Flags().isEnterDHFirst);
    // Setting the second flag by hand passes over nav 13, so the load below picks nav 14.
    Flags().isEnterDHSecond = true;  // the third visit
    LoadDH();
    EXPECT_EQ(guide_->RunningNav(), 14);
    ToStep(1);
    EXPECT_TRUE(SJ()->isTaskTrigger);
    EXPECT_TRUE(Started(0) && Started(2));
    ToStep(3);
    EXPECT_TRUE(dh_->isClickFTPP);
    // The chat model exists at step 3 and is gone by step 4, so both steps have to be looked at.
    EXPECT_TRUE(FTPP()->normalChatModel);
    ToStep(4);
    EXPECT_FALSE(FTPP()->normalChatModel);
}

}  // namespace
