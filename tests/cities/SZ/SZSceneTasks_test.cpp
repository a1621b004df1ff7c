// The tasks that play out in Suzhou's place: the answer bubbles, the
// mother's photo, the little monster's search and the mouse with its cats.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "cities/SZ/SZSteps.h"
#include "cities/SZ/SZ_AT04.h"
#include "cities/SZ/SZ_AT06.h"
#include "cities/SZ/SZ_AT11.h"
#include "cities/SZ/SZ_AT_01.h"
#include "engine/random/RandomGenerator.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/cities/SZ/SZSceneFixture.h"

namespace {

// Shared by the tests of slots 1, 4, 6 and 11, which play in the place itself and not in a panel.
class SZSceneTasksTest : public szscene::SZSceneTest {
protected:
    // Seeds the game's draws so that the next Random::Int(0, n) gives `want`.
    static void NextDraw(int n, int want) {
        // Tries the seeds from 1 to 999 until one draws the wanted number. The trial has used that
        // number up, so the same seed is set again before returning. The next draw anywhere in the
        // game takes it, so call this just before the draw it is meant for, with no other draw in
        // between.
        for (uint64_t seed = 1; seed < 1000; ++seed) {
            engine::Random::SetSeed(seed);
            if (engine::Random::Int(0, n) != want) continue;
            engine::Random::SetSeed(seed);
            return;
        }
        FAIL() << "no seed draws " << want;
    }
    bool AnswersShown() const { return ShownAt("answers_1"); }
};

// ---- the answer bubbles (slot 1) ----------------------------------------------------

class SZAnswersTest : public SZSceneTasksTest {
protected:
    // Leaves the task not yet asked for, so a test can still read the guests' ordinary lines.
    void SetUp() override {
        SZSceneTasksTest::SetUp();
        Visit();
        task_ = TaskAt<SZ_AT_01>(1);
        ASSERT_TRUE(task_);
    }
    // An index past the guests throws instead of reading beyond the list.
    std::string GuestLine(int k) const { return task_->ChatElements.at(k)->chatStr; }
    // The grant, then the giver asked again once its bubble is over.
    void GrantAndAskAgain() {
        Ask(1, 0.5);
        ASSERT_TRUE(task_->isTaskTrigger);
        // The bubbles come with a second tap, and that tap counts only when the giver has stopped
        // speaking.
        ASSERT_TRUE(StepUntil([&] { return !task_->isChatAni; }, 10));
        EXPECT_FALSE(AnswersShown()) << "the first tap gives only the request";
        Ask(1, 0.3);
        ASSERT_TRUE(AnswersShown());
    }

    SZ_AT_01* task_ = nullptr;
};

TEST_F(SZAnswersTest, TheGuestsSpeakTheirHintsWhileItRunsAndTheFirstBubbleWinsUntalkedTo) {
    // A guest has two lines: the default one outside the task and the hint while it runs. The line
    // is swapped on the guest itself, so reading chatStr shows which one is in force.
    EXPECT_EQ(GuestLine(0), task_->defaultContents.at(0));
    EXPECT_FALSE(AnswersShown());
    GrantAndAskAgain();
    EXPECT_EQ(GuestLine(0), task_->showContents.at(0));
    // No guest has been tapped before this, so the hints help the player but are not required for
    // the win.
    Tap("answer_1_0");
    StepSeconds(0.3);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(FailReported(1));
    EXPECT_FALSE(AnswersShown());
    // The end of the task puts the ordinary lines back.
    EXPECT_EQ(GuestLine(2), task_->defaultContents.at(2));
}

TEST_F(SZAnswersTest, AnotherBubbleFailsAndTheGiverSaysTheFailureLine) {
    GrantAndAskAgain();
    Tap("answer_1_2");
    StepSeconds(0.3);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(FailReported(1));
    // The failure line replaces the giver's own line and is said without another tap.
    EXPECT_EQ(task_->triggerEle->chatStr, task_->taskFailChatStr);
    EXPECT_TRUE(task_->triggerEle->isShowingChat);
}

TEST_F(SZAnswersTest, TheBubblesAreOfferedOnceAVisit) {
    GrantAndAskAgain();
    // Hides the bubbles without a choice, so the task still runs. A further tap must not bring
    // them back, and the giver stops answering.
    At("answers_1")->SetActive(false);
    ASSERT_TRUE(StepUntil([&] { return !task_->isChatAni; }, 10));
    Ask(1, 0.3);
    EXPECT_FALSE(AnswersShown());
    EXPECT_FALSE(task_->CanClickTrigger());
}

TEST_F(SZAnswersTest, ATimeOutFailsTheTaskOnceAndALaterChoiceDecidesNothing) {
    GrantAndAskAgain();
    task_->TaskTimeOut();
    StepSeconds(0.3);
    EXPECT_FALSE(AnswersShown());
    EXPECT_EQ(FailCount(1), 1);
    // The message means that a failure reached a task already over. Its absence shows that hiding
    // the bubbles at the time-out did not count as a wrong choice.
    EXPECT_FALSE(log_.Contains("任务已结束，忽略失败")) << "no second end is tried";
    // The bubbles are hidden, so the choice is made by a direct call, with the answer that would
    // win.
    task_->Click(0);
    StepSeconds(0.3);
    EXPECT_EQ(FailCount(1), 1);
    EXPECT_FALSE(log_.Contains("任务已结束，忽略完成"));
}

// ---- the mother's photo (slot 4) ----------------------------------------------------------

class SZPhotoTest : public SZSceneTasksTest {
protected:
    void Load(std::initializer_list<int> finished) {
        Visit(finished);
        task_ = TaskAt<SZ_AT04>(4);
        mom_ = Get<engine::SpriteRenderer>("SZ_Mom");
        ASSERT_TRUE(task_ && mom_);
    }
    // A renderer without a sprite gives an empty name, which equals neither pose.
    std::string Pose() const { return mom_->sprite ? mom_->sprite->Name() : ""; }
    bool CameraShown() const { return ShownAt("camera_4/main/content"); }

    SZ_AT04* task_ = nullptr;
    engine::SpriteRenderer* mom_ = nullptr;
};

TEST_F(SZPhotoTest, EveryDrawDecidesThePhotoAndAPhotoOfPoseOneWins) {
    Load({});
    EXPECT_TRUE(task_->MomRotates()) << "the poses run from the visit's start";
    EXPECT_FALSE(CameraShown());
    // A pose 1 and then a pose 0 again: the photo follows the last draw.
    ASSERT_TRUE(StepUntil([&] { return task_->CanPhoto(); }, 30));
    // Compares the picture with CanPhoto, since the player can judge only by what is drawn.
    EXPECT_EQ(Pose(), "SZ_Mom_1");
    ASSERT_TRUE(StepUntil([&] { return !task_->CanPhoto(); }, 30));
    EXPECT_EQ(Pose(), "SZ_Mom_0");

    Ask(4, 0.3);
    ASSERT_TRUE(task_->isTaskTrigger);
    EXPECT_TRUE(CameraShown());
    // Waits anew because the poses kept changing while the giver was asked. The tap follows with
    // no time stepped, so no new draw can come between.
    ASSERT_TRUE(StepUntil([&] { return task_->CanPhoto(); }, 30));
    Tap("camera_4");
    StepSeconds(0.3);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(task_->MomRotates());
    EXPECT_FALSE(CameraShown());
    EXPECT_FALSE(FailReported(4));
}

TEST_F(SZPhotoTest, APhotoOfPoseZeroLosesAndTheRetryShowsTheCameraWithThePosesRunning) {
    Load({});
    Ask(4, 0.3);
    // Both conditions have to hold at the same moment: the task granted and pose 0 in view.
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskTrigger && !task_->CanPhoto(); }, 30));
    Tap("camera_4");
    // The photo stops the poses at once, even when it loses; the retry below has to start them
    // again.
    EXPECT_FALSE(task_->MomRotates());
    EXPECT_EQ(CloseFailure(), Text(SZ_AT04::kFailTextID));
    EXPECT_EQ(Again()->txt_StringInfo->GetText(), szsteps::kRetryText);
    AnswerAgain(true, 0.5);
    EXPECT_TRUE(CameraShown());
    EXPECT_TRUE(task_->MomRotates());
    EXPECT_TRUE(task_->CanClickTrigger());
    EXPECT_FALSE(task_->isTaskEnd);
}

TEST_F(SZPhotoTest, AfterTheSouvenirWasTakenTheMotherKeepsStill) {
    Load({4});
    const std::string pose = Pose();
    // The pose at load is compared again after 6 s, so a single late change would show.
    StepSeconds(6);
    EXPECT_FALSE(task_->MomRotates());
    EXPECT_EQ(Pose(), pose);
}

TEST_F(SZPhotoTest, ATimeOutStopsThePosesAndTakesTheCameraAway) {
    Load({});
    Ask(4, 0.3);
    // No time is stepped before the checks, so the poses and the camera must stop within the
    // time-out call itself.
    task_->TaskTimeOut();
    EXPECT_FALSE(task_->MomRotates());
    EXPECT_FALSE(CameraShown());
    EXPECT_EQ(FailCount(4), 1);
}

// ---- the little monster's search (slot 6) -------------------------------------------------

class SZSearchTest : public SZSceneTasksTest {
protected:
    // Slot 4 counts as finished so that the mother draws nothing; her draws share the random
    // generator and could take the number a test has seeded. The fixture ends with the request
    // spoken, so the next tap on the giver starts the search.
    void SetUp() override {
        SZSceneTasksTest::SetUp();
        Finished({4});  // no poses: the search draws alone
        LoadShipped();
        task_ = TaskAt<SZ_AT06>(6);
        ASSERT_TRUE(task_);
        Ask(6, 0.3);
        ASSERT_TRUE(task_->isTaskTrigger);
        ASSERT_TRUE(StepUntil([&] { return !task_->isChatAni; }, 10));
    }
    std::vector<bool> Treasures() const {
        std::vector<bool> out;
        for (int k = 0; k < 3; ++k) out.push_back(ShownAt("treasure_6_" + std::to_string(k)));
        return out;
    }
    // Names the monster's current picture, or gives an empty string if the node, its renderer or
    // the sprite is missing.
    std::string Look() const {
        auto* sr = Get<engine::SpriteRenderer>("SZ_XiaoGuai");
        return sr && sr->sprite ? sr->sprite->Name() : "";
    }

    SZ_AT06* task_ = nullptr;
};

TEST_F(SZSearchTest, TheThirdTreasureWins) {
    EXPECT_EQ(Treasures(), (std::vector<bool>{false, false, false}));
    Ask(6, 0.1);
    EXPECT_TRUE(log_.Contains("小怪开始寻找宝物"));
    // Seeded after the search has begun, because the treasure is drawn when the search ends,
    // within the 1.8 s that follow.
    NextDraw(3, 2);
    StepSeconds(1.8);
    EXPECT_TRUE(log_.Contains("小怪找到宝物"));
    EXPECT_EQ(Treasures(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(Look(), "SZ_XiaoGuai_1");
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(FailReported(6));
    ASSERT_TRUE(TakeReward(Giver(6), *task_));
    EXPECT_FALSE(ShownAt("treasure_6_2")) << "the won treasure goes with the souvenir";
}

TEST_F(SZSearchTest, AnotherTreasureFailsAndNoSecondSearchRuns) {
    Ask(6, 0.1);
    NextDraw(3, 0);
    StepSeconds(1.8);
    EXPECT_EQ(Treasures(), (std::vector<bool>{true, false, false}));
    // The monster changes its picture only for the winning find and keeps this one after any
    // other.
    EXPECT_EQ(Look(), "SZ_XiaoGuai_0");
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(FailReported(6));
    EXPECT_EQ(task_->triggerEle->chatStr, task_->taskFailChatStr);
    EXPECT_FALSE(task_->CanClickTrigger());
    log_.Clear();
    // The direct call goes past the giver, who no longer answers. With the log cleared, a new
    // start message could come only from this call.
    task_->FoundTreasure();
    EXPECT_FALSE(log_.Contains("小怪开始寻找宝物"));
}

TEST_F(SZSearchTest, ASearchEndingAfterTheTimeOutDecidesNothing) {
    Ask(6, 0.1);
    task_->TaskTimeOut();
    // Seeds the winning treasure on purpose: the late search must find it and still not complete
    // the task.
    NextDraw(3, 2);
    StepSeconds(1.8);
    EXPECT_EQ(FailCount(6), 1);
    EXPECT_TRUE(ShownAt("treasure_6_2")) << "the find still shows";
    EXPECT_FALSE(MarkShown(Giver(6), "QMark")) << "but completes nothing";
    EXPECT_FALSE(log_.Contains("任务已结束，忽略完成"));
}

// ---- the mouse and the cats (slot 11) ---------------------------------------------------------

TEST_F(SZSceneTasksTest, TheMouseBringsOutTheCatsWhoAreThenFound) {
    // The mouse is tapped before slot 11 is asked for, so the cats must come out without the task
    // and still count as finds once it is granted.
    Visit();
    auto* task = TaskAt<SZ_AT11>(11);
    ASSERT_TRUE(task);
    EXPECT_FALSE(ShownAt(Item(11, 0)));
    EXPECT_TRUE(ShownAt("mouse_live"));
    Tap("mouse_11");
    EXPECT_TRUE(ShownAt(Item(11, 0)) && ShownAt(Item(11, 1)));
    EXPECT_TRUE(ShownAt("mouse_die"));
    EXPECT_FALSE(ShownAt("mouse_live"));
    // Gives both cats time to reach their target nodes and the ghost time to fade; the checks
    // below need the movement to be over.
    StepSeconds(1.5);
    auto near = [](engine::Vec3 a, engine::Vec3 b) {
        return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f;
    };
    EXPECT_TRUE(near(At(Item(11, 0))->Position(), task->_cat1Move->Position()));
    EXPECT_TRUE(near(At(Item(11, 1))->Position(), task->_cat2Move->Position()));
    // The fade ends near zero, so a small rest of alpha is allowed.
    EXPECT_LT(task->_gost->color.a, 0.05f);
    Ask(11, 0.5);
    Tap(Item(11, 0));
    StepSeconds(0.5);
    Tap(Item(11, 1));
    StepSeconds(0.5);
    EXPECT_TRUE(task->isTaskEnd);
    EXPECT_FALSE(FailReported(11));
}

}  // namespace
