// Shandong's platform survival on the shipped scene: the runner's planar
// body, the platforms' sinking and wraps, the countdown, the losses with
// their one try-again box each, the skip and the slot's time-out.
#include <gtest/gtest.h>

#include <string>

#include "cities/SD/AT_IssueTask_WQGJ_SD.h"
#include "cities/SD/PlanarBody_SD.h"
#include "cities/SD/TC_Game3_WQGJ_SD.h"
#include "cities/SD/TC_WQGJ_Btn_SD.h"
#include "cities/SD/TC_WQGJ_Player_SD.h"
#include "cities/SD/TC_WQGJ_di_SD.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerData.h"
#include "engine/ui/Text.h"
#include "tests/cities/SD/SDSceneFixture.h"

namespace {

using engine::AdResult;
using sdscene::SDSceneTest;

// 10 and 9 stand on either side of the padding: 10 fills both places by itself, while 9 gets a
// leading zero and 0 reads "00".
TEST(SDPlatformTime, TheCountdownReadsWholeSecondsWithAZeroBelowTen) {
    EXPECT_EQ(TC_Game3_WQGJ_SD::TimeText(30), "30");
    EXPECT_EQ(TC_Game3_WQGJ_SD::TimeText(10), "10");
    EXPECT_EQ(TC_Game3_WQGJ_SD::TimeText(9), "09");
    EXPECT_EQ(TC_Game3_WQGJ_SD::TimeText(0), "00");
}

// Play() is what fills task_, so a test that skips it must start slot 10 itself before it reads
// task_. The helpers below follow the panel's references unchecked and need the non-null panel
// that the tests assert first.
class SDPlatformTest : public SDSceneTest {
protected:
    static constexpr const char* kType = "TC_Game3_WQGJ_SD";
    // The panel opened and its count-down over: play has begun.
    TC_Game3_WQGJ_SD* Play() {
        task_ = Start<AT_IssueTask_WQGJ_SD>(10);
        if (!task_) return nullptr;
        auto* p = SDSceneTest::Open<TC_Game3_WQGJ_SD>("sd_pingtai", kType);
        if (!p) return nullptr;
        // EXPECT is used here because gtest's ASSERT macros only work in functions returning void.
        // A count-down that never ends is therefore reported, yet the panel is still returned and
        // the test goes on.
        EXPECT_FALSE(p->isPlay) << "the count-down first";
        EXPECT_TRUE(StepUntil([&] { return p->isPlay; }, 6));
        return p;
    }
    std::string TimeShown(TC_Game3_WQGJ_SD& p) { return p.textTime->GetText(); }
    TC_WQGJ_Player_SD* Runner(TC_Game3_WQGJ_SD& p) { return p.tC_WQGJ_Player_SD.Get(); }
    engine::Node* RunnerNode(TC_Game3_WQGJ_SD& p) { return p.player->GetNode(); }
    // Returned as the base collider type so that it can be compared directly with what the body
    // reports from Ground().
    engine::Collider2D* PlatformBox(TC_Game3_WQGJ_SD& p, int k) {
        return p.tC_WQGJ_Di_SDs[k]->GetNode()->GetComponent<engine::BoxCollider2D>();
    }
    AT_IssueTask_WQGJ_SD* task_ = nullptr;
};

TEST_F(SDPlatformTest, TheRunnerSurvives30sBouncingUpThePlatformsAndTheTimeWins) {
    TC_Game3_WQGJ_SD* p = Play();
    ASSERT_TRUE(p);
    EXPECT_EQ(TimeShown(*p), "30");
    EXPECT_FALSE(ShownAt(PanelPart(kType, "btn_Close"))) << "no closing while playing";
    // The extra 0.05 s puts the reading clear of the second's edge. With the next step 2.07 s have
    // run in all, so the display has dropped twice, from 30 to 28.
    StepSeconds(1.05);
    EXPECT_EQ(TimeShown(*p), "29");
    StepSeconds(1.02);
    EXPECT_EQ(TimeShown(*p), "28");
    // From "28" to "09" is 19 steps of the clock, so the 25 s limit leaves slack. The last nine
    // seconds get 12 s below for the same reason.
    ASSERT_TRUE(StepUntil([&] { return TimeShown(*p) == "09"; }, 25));
    EXPECT_FALSE(Again()->IsOpen()) << "the runner held on";
    EXPECT_GE(p->tC_WQGJ_Di_SDs[1]->count, 2);
    EXPECT_TRUE(p->tC_WQGJ_Di_SDs[1]->trap->ActiveSelf()) << "its trap after the second wrap";
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 12));
    EXPECT_FALSE(Again()->IsOpen());
    EXPECT_FALSE(p->isPlay);
    // A stopped game leaves the body kinematic, which keeps the runner from falling on while the
    // result box is up.
    EXPECT_TRUE(p->player->IsKinematic());
    // The success box needs time to run out before the task ends and the panel and its opener go,
    // so those are checked only after this wait.
    StepSeconds(3.5);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(p->IsOpen());
    EXPECT_FALSE(BoxOn("sd_pingtai"));
}

TEST_F(SDPlatformTest, ABounceLiftsTheRunnerThroughThePlatformAboveOntoIt) {
    TC_Game3_WQGJ_SD* p = Play();
    ASSERT_TRUE(p);
    PlanarBody_SD* body = p->player.Get();
    ASSERT_TRUE(StepUntil([&] { return body->Ground() == PlatformBox(*p, 2); }, 0.5))
        << "it starts on platform 2";
    // The bounce is timed from the landing: nothing is asked for 1.25 s, then the upward speed
    // must show within the next 0.3 s.
    StepSeconds(1.25);
    ASSERT_TRUE(StepUntil([&] { return body->velocity.y > 0; }, 0.3)) << "the bounce";
    // On the way up the platform above is passed from below.
    ASSERT_TRUE(StepUntil(
        [&] {
            return RunnerNode(*p)->LocalPosition().y >
                   PlatformBox(*p, 3)->GetNode()->LocalPosition().y;
        },
        1));
    // The body ignores the platform's box while it rises through it. The ignore must end once the
    // runner stands there, or the platform could not carry it.
    EXPECT_TRUE(body->IsIgnored(PlatformBox(*p, 3)));
    EXPECT_TRUE(StepUntil([&] { return body->Ground() == PlatformBox(*p, 3); }, 1.2));
    EXPECT_FALSE(body->IsIgnored(PlatformBox(*p, 3)));
}

TEST_F(SDPlatformTest, TheHoldButtonsMoveTheRunnerWhilePressed) {
    TC_Game3_WQGJ_SD* p = Play();
    ASSERT_TRUE(p);
    auto* left = Get<TC_WQGJ_Btn_SD>(PanelPart(kType, "btn_Left"));
    ASSERT_TRUE(left);
    const float x = RunnerNode(*p)->LocalPosition().x;
    engine::PointerData pd;
    left->OnPress(pd);
    StepSeconds(0.1);
    left->OnRelease(pd);
    // The expected shift is 3 * 100 * 0.1 = 30 to the left. A runner still moving in these 0.2 s
    // after the release would go 60 further, far outside the tolerance of 6, so the release is
    // checked too.
    StepSeconds(0.2);
    EXPECT_NEAR(RunnerNode(*p)->LocalPosition().x, x - 3 * 100 * 0.1f, 6);
}

TEST_F(SDPlatformTest, APlatformSinksWrapsAt390AndShowsItsTrapAtTheSecondWrap) {
    Visit();
    // A platform alone, on a node of its own.
    engine::Node* n = engine::Node::Create("di");
    engine::Node* trap = engine::Node::Create("bomb", n);
    // Hidden by hand first, so that only Sink() can have shown it by the end.
    trap->SetActive(false);
    auto* di = n->AddComponent<TC_WQGJ_di_SD>();
    di->trap = trap;
    n->SetLocalPosition({0, -380, 0});
    // The platform sinks 50 a second: 0.1 s takes -380 to -385. The next 0.2 s would reach -395,
    // below -390, so it comes out 800 higher, at 405, and count goes up by one.
    di->Sink(0.1f);
    EXPECT_FLOAT_EQ(n->LocalPosition().y, -385);
    di->Sink(0.2f);
    EXPECT_FLOAT_EQ(n->LocalPosition().y, 405);
    EXPECT_EQ(di->count, 1);
    EXPECT_FALSE(trap->ActiveSelf());
    // Set just above the limit so that one short step, to -394, makes the second wrap.
    n->SetLocalPosition({0, -389, 0});
    di->Sink(0.1f);
    EXPECT_EQ(di->count, 2);
    EXPECT_TRUE(trap->ActiveSelf());
    engine::Destroy(n);
}

TEST_F(SDPlatformTest, AFallOutOpensOneTryAgainBoxAndItsRetryResetsTheGame) {
    TC_Game3_WQGJ_SD* p = Play();
    ASSERT_TRUE(p);
    // Five seconds of play move the platforms and the clock away from their start, so the reset
    // checked below has something to undo.
    StepSeconds(5);
    const engine::Vec3 start = p->startPlayerPos;
    p->tC_WQGJ_Di_SDs[1]->trap->SetActive(true);  // a trap shown, to be hidden by the retry
    // This lies well below -390, where the platforms wrap, so none can catch the runner.
    RunnerNode(*p)->SetLocalPosition({0, -520, 0});
    ASSERT_TRUE(StepUntil([&] { return Again()->IsOpen(); }, 0.2));
    EXPECT_TRUE(Runner(*p)->isStop);
    EXPECT_FALSE(p->isPlay);
    // A bomb touched in the same stop opens no second box.
    const int shown = Again()->GetNode()->ActiveSelf() ? 1 : 0;
    engine::Collider2D* bomb = p->bomb[0].Get();
    // The trigger is called by hand because the stopped body would not run into the bomb by
    // itself. The empty bomb shows that the runner turned it down.
    Runner(*p)->OnTriggerEnter2D(*bomb);
    EXPECT_TRUE(Runner(*p)->bomb.empty()) << "a stopped runner takes no bomb";
    EXPECT_EQ(Again()->GetNode()->ActiveSelf() ? 1 : 0, shown);
    EXPECT_EQ(Again()->txt_StringInfo->GetText(), "胜败乃兵家常事， 您要重新来过吗？");
    AnswerAgain(true);
    EXPECT_EQ(TimeShown(*p), "30");
    EXPECT_FALSE(p->tC_WQGJ_Di_SDs[1]->trap->ActiveSelf());
    EXPECT_EQ(p->tC_WQGJ_Di_SDs[1]->count, 0);
    EXPECT_FLOAT_EQ(RunnerNode(*p)->LocalPosition().y, start.y);
    EXPECT_FLOAT_EQ(p->tC_WQGJ_Di_SDs[0]->GetNode()->LocalPosition().y, p->startPos[0].y);
    EXPECT_FALSE(p->isPlay) << "a count-down again";
    ASSERT_TRUE(StepUntil([&] { return p->isPlay; }, 6));
    EXPECT_FALSE(Runner(*p)->isStop);
}

TEST_F(SDPlatformTest, ABombMarksItselfUntilTheRetryAndGivingUpFailsTheTask) {
    TC_Game3_WQGJ_SD* p = Play();
    ASSERT_TRUE(p);
    engine::Node* trap = p->tC_WQGJ_Di_SDs[1]->trap.Get();
    trap->SetActive(true);
    auto* image = trap->GetComponent<engine::Image>();
    const engine::SpritePtr before = image->GetSprite();
    // World positions are used because the trap hangs under a platform, and its local position
    // would be relative to that.
    RunnerNode(*p)->SetPosition(trap->Position());
    ASSERT_TRUE(StepUntil([&] { return Again()->IsOpen(); }, 0.2));
    EXPECT_EQ(image->GetSprite(), Runner(*p)->bombSpr);
    EXPECT_NE(image->GetSprite(), before);
    AnswerAgain(true);
    EXPECT_EQ(image->GetSprite(), Runner(*p)->bombStartSpr);
    ASSERT_TRUE(StepUntil([&] { return p->isPlay; }, 6));
    RunnerNode(*p)->SetLocalPosition({0, -520, 0});
    ASSERT_TRUE(StepUntil([&] { return Again()->IsOpen(); }, 0.2));
    AnswerAgain(false);
    // A fatal failure inside a helper ends only the helper; this wrapper makes it end the test as
    // well.
    ASSERT_NO_FATAL_FAILURE(CloseFailure(1, kNoRetry));
    EXPECT_TRUE(FailReported(10));
    StepSeconds(0.5);
    EXPECT_FALSE(p->IsOpen());
    EXPECT_FALSE(BoxOn("sd_pingtai"));
}

TEST_F(SDPlatformTest, TheGameStopsDuringASkipAdAndResumesWhenItIsNotWatched) {
    TC_Game3_WQGJ_SD* p = Play();
    ASSERT_TRUE(p);
    EXPECT_TRUE(ShownAt(PanelPart(kType, "btn_Skip")));
    ReadyAd(AdResult::Skipped);
    p->OnClickSkipButton();
    EXPECT_FALSE(p->isPlay) << "stopped while the ad plays";
    EXPECT_TRUE(p->player->IsKinematic());
    const std::string at = TimeShown(*p);
    // The ad and the resumed play share this half second, less than one step of the clock, so the
    // text read before must still stand.
    StepSeconds(0.5);
    EXPECT_TRUE(p->isPlay) << "an unwatched ad resumes the game";
    EXPECT_EQ(TimeShown(*p), at);
    ReadyAd(AdResult::Completed);
    p->OnClickSkipButton();
    StepSeconds(0.5);
    EXPECT_FALSE(p->isPlay);
    EXPECT_TRUE(Success()->IsOpen());
    StepSeconds(3.5);
    EXPECT_TRUE(task_->isTaskEnd);
}

TEST_F(SDPlatformTest, APanelClosedDuringTheCountDownPlaysNothingUntilItOpensAgain) {
    // Play() would wait out the count-down, and this test has to close the panel while it still
    // runs.
    task_ = Start<AT_IssueTask_WQGJ_SD>(10);
    ASSERT_TRUE(task_);
    auto* p = SDSceneTest::Open<TC_Game3_WQGJ_SD>("sd_pingtai", kType);
    ASSERT_TRUE(p);
    ASSERT_TRUE(PressAt(PanelPart(kType, "btn_Close")));
    // This is the full time Play() allows a count-down, so one that survived the closing would
    // have started the game by now.
    StepSeconds(6);
    EXPECT_FALSE(p->isPlay);
    EXPECT_TRUE(p->player->IsKinematic());
    Tap("sd_pingtai");
    EXPECT_TRUE(StepUntil([&] { return p->isPlay; }, 6));
}

TEST_F(SDPlatformTest, TheSlotsTimeOutStopsTheGameAndClosesIt) {
    TC_Game3_WQGJ_SD* p = Play();
    ASSERT_TRUE(p);
    task_->TaskTimeOut();
    // Checked before any frame is stepped: the time-out has to stop the game within its own call,
    // while the panel gets half a second to close.
    EXPECT_FALSE(p->isPlay);
    EXPECT_TRUE(p->player->IsKinematic());
    StepSeconds(0.5);
    EXPECT_FALSE(p->IsOpen());
    EXPECT_FALSE(BoxOn("sd_pingtai"));
    EXPECT_FALSE(Again()->IsOpen());
}

}  // namespace
