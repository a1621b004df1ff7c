// Hangzhou's panel games in the shipped scene, played by taps: the thread
// cutting and its clock, the bell's clue and the five-wheel lock, the
// ice-cream catch, the colouring and the pop-up water plants; what a
// slot's time-out leaves of each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/HZ/AT_IssueTask_DJJ_HZ.h"
#include "cities/HZ/AT_IssueTask_FBTK_HZ.h"
#include "cities/HZ/AT_IssueTask_LFTMX_HZ.h"
#include "cities/HZ/AT_IssueTask_LP_HZ.h"
#include "cities/HZ/AT_TaskBase_BQLJS_HZ.h"
#include "cities/HZ/TC_DropMgr_BQLJS_HZ.h"
#include "cities/HZ/TC_Drop_BQLJS_HZ.h"
#include "cities/HZ/TC_Game0_FNTK_HZ.h"
#include "cities/HZ/TC_Game1_DJJ_HZ.h"
#include "cities/HZ/TC_Game2_BQLJS_HZ.h"
#include "cities/HZ/TC_Game3_LP_HZ.h"
#include "cities/HZ/TC_PartsColorServices_LP_HZ.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/tasks/AT_TaskItem.h"
#include "tests/cities/HZ/HZSceneFixture.h"

namespace {

using namespace hzscene;
using Cutting = TC_Game0_FNTK_HZ;
using Lock = TC_Game1_DJJ_HZ;
using Catch = TC_Game2_BQLJS_HZ;
using Colouring = TC_Game3_LP_HZ;

// Brings up the visited scene for the game fixtures below. Their own SetUp calls this one first
// and then looks up its task and, where there is one, its panel.
class HZGames : public HZSceneTest {
protected:
    void SetUp() override {
        HZSceneTest::SetUp();
        Visit();
    }
};

// ---- the cutting (slot 0) -------------------------------------------------------------------

class HZCuttingTest : public HZGames {
protected:
    // Leaves the panel open with the cover still on, so each test decides when the clock starts.
    // The frame takes a tap only after the giver was asked, hence Ask before Tap.
    void SetUp() override {
        HZGames::SetUp();
        task_ = TaskAt<AT_IssueTask_FBTK_HZ>(0);
        game_ = PanelOf<Cutting>("TC_Game0_FNTK_HZ");
        ASSERT_TRUE(task_ && game_);
        EXPECT_FALSE(BoxOn("frame_0")) << "the frame waits for the grant";
        Ask(0);
        ASSERT_TRUE(BoxOn("frame_0"));
        Tap("frame_0");
        StepSeconds(0.5);
        ASSERT_TRUE(game_->IsOpen());
    }
    // A finger on thread `line`: true when the tap cut it.
    bool Cut(int line) {
        // A cut is recognised by alreadyClick growing. The 0.7 s step is needed because the cut
        // falls 0.3 s after the tap; a comparison made at once would miss it.
        const size_t before = game_->alreadyClick.size();
        TapScreen(kCutting + "threads/line_" + std::to_string(line));
        StepSeconds(0.7);
        return game_->alreadyClick.size() > before;
    }
    std::string Clock() const { return game_->timeText->GetText(); }

    AT_IssueTask_FBTK_HZ* task_ = nullptr;
    Cutting* game_ = nullptr;
};

TEST_F(HZCuttingTest, TheCoverStartsTheClockAndTheEightThreadsInOrderWin) {
    EXPECT_FALSE(game_->lineImgs[0]->RaycastTarget()) << "the cloth covers the threads";
    ASSERT_TRUE(TapScreen(kCutting + "threads/cover"));
    StepSeconds(0.6);
    ASSERT_TRUE(game_->isCanStart);
    for (int line : {0, 5, 6, 1, 3, 7, 2}) {
        EXPECT_TRUE(Cut(line)) << line;
        // The second tap on a cut thread is no longer the line due, yet it must not count as a
        // wrong cut: the next line in the loop still has to be cut.
        EXPECT_FALSE(Cut(line)) << line << " is cut once";
    }
    EXPECT_FALSE(Success()->IsOpen());
    EXPECT_TRUE(Cut(4));
    EXPECT_TRUE(Success()->IsOpen());
    // The task is completed and the panel closed some time after the success pop-up opens, so both
    // are checked after a wait.
    StepSeconds(3.5);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(game_->IsOpen());
    EXPECT_FALSE(BoxOn("frame_0")) << "the frame is done with";
    TakeReward(0);
    EXPECT_TRUE(Taken(0));
}

TEST_F(HZCuttingTest, ACutOutOfOrderLosesAndTheRetryCountsDownAtOnceWithoutTheCover) {
    ASSERT_TRUE(PressAt(kCutting + "threads/cover"));
    StepSeconds(0.6);
    EXPECT_TRUE(Cut(0));
    ASSERT_TRUE(TapScreen(kCutting + "threads/line_6"));
    StepSeconds(0.25);
    EXPECT_FALSE(Failure()->IsOpen()) << "the cut falls 0.3 s after the tap";
    StepSeconds(0.1);
    EXPECT_FALSE(game_->isCanStart);
    CloseFailureSaying(Cutting::kOrderText, Cutting::kAgainText, 1);
    AnswerAgain(true);
    EXPECT_EQ(Clock(), "03:00");
    EXPECT_EQ(game_->timeText->GetColor(), engine::Color::Black());
    EXPECT_TRUE(game_->alreadyClick.empty());
    EXPECT_EQ(game_->lineImgs[0]->GetSprite(), game_->intactLineSprites[0]);
    // The cover is not touched after the retry, so a clock that has moved shows that the retry
    // itself started it.
    StepSeconds(1.1);
    EXPECT_EQ(Clock(), "02:59");
    EXPECT_TRUE(Cut(0)) << "the threads take taps again";
}

TEST_F(HZCuttingTest, TheClockRunsWhileClosedTurnsRedAtTenAndLosesAtZero) {
    ASSERT_TRUE(PressAt(kCutting + "threads/cover"));
    StepSeconds(0.6);
    ASSERT_TRUE(PressAt(kCutting + "btn_Close"));
    // 180 less 170 leaves 10; the time run before the panel was closed is less than a whole second
    // and does not show.
    StepSeconds(170);
    EXPECT_EQ(Clock(), "00:10");
    EXPECT_EQ(game_->timeText->GetColor(), (engine::Color{1, 0, 0, 1}));
    // Ten seconds were left, so 9.5 s must not lose yet, and the next 0.6 s carries the clock over
    // the last second.
    StepSeconds(9.5);
    EXPECT_FALSE(Failure()->IsOpen());
    StepSeconds(0.6);
    EXPECT_EQ(Clock(), "00:00");
    CloseFailureSaying(Cutting::kTimeText, Cutting::kAgainText, 1);
    AnswerAgain(false);
    EXPECT_TRUE(FailReported(0));
    EXPECT_FALSE(BoxOn("frame_0")) << "given up, the frame is done with";
}

TEST_F(HZCuttingTest, TheTimeOutClosesTheGameAndTheFrameAndALateCutCountsNothing) {
    ASSERT_TRUE(PressAt(kCutting + "threads/cover"));
    StepSeconds(0.6);
    task_->TaskTimeOut();
    StepSeconds(0.5);
    EXPECT_FALSE(game_->IsOpen());
    EXPECT_FALSE(game_->isCanStart);
    EXPECT_FALSE(BoxOn("frame_0"));
    // The closed panel offers no thread to tap, so the click handler is called directly, as a tap
    // arriving late would do. A clickCount of -1 means that no cut was counted.
    game_->ClickLines(0);
    StepSeconds(0.7);
    EXPECT_EQ(game_->clickCount, -1);
}

// ---- the bell's clue and the lock (slot 1) --------------------------------------------------

class HZLockTest : public HZGames {
protected:
    // Does not ask the giver, because the first test needs to see the box while it is still
    // hidden.
    void SetUp() override {
        HZGames::SetUp();
        task_ = TaskAt<AT_IssueTask_DJJ_HZ>(1);
        lock_ = PanelOf<Lock>("TC_Game1_DJJ_HZ");
        audio_ = AudioSourceManager::Instance();
        ASSERT_TRUE(task_ && lock_ && audio_);
    }
    // Reads the live volume of the music source. The tests compare with the level they found at
    // the start, not with a fixed number.
    float Music() const { return audio_->audioSource[AudioSourceManager::kMusic]->Volume(); }
    // One press moves a wheel on by one digit, from 0 up to 9 and round to 0 again.
    void Turn(int wheel, int times) {
        PressTimes(kLock + "wheels/wheel_" + std::to_string(wheel), times);
    }

    AT_IssueTask_DJJ_HZ* task_ = nullptr;
    Lock* lock_ = nullptr;
    AudioSourceManager* audio_ = nullptr;
};

TEST_F(HZLockTest, TheFoundBellRingsTheClueOnceAtATimeWithTheMusicLowered) {
    EXPECT_FALSE(ShownAt("lockbox_1/main/content")) << "the box waits for the grant";
    Ask(1);
    EXPECT_TRUE(ShownAt("lockbox_1/main/content"));
    // Taken before the bell is found, as the clue lowers the volume from then on.
    const float music = Music();
    ASSERT_TRUE(TapOn(Item(1, 0)));
    StepSeconds(1.5);
    ASSERT_TRUE(task_->isFind && task_->isInAudio);
    EXPECT_FALSE(task_->isTaskEnd) << "the find does not complete the task";
    EXPECT_FLOAT_EQ(Music(), music * AT_IssueTask_DJJ_HZ::kMusicShare);
    EXPECT_TRUE(StepUntil([&] { return Toast() == Text(AT_IssueTask_DJJ_HZ::kClueToast); }, 2));
    // The find exchanges the lines of both the giver and the bell's spot, and the spot keeps
    // taking taps although its item was found.
    EXPECT_EQ(task_->triggerChatStr, Text(AT_IssueTask_DJJ_HZ::kGiverLine));
    auto* bell = Get<AT_TaskItem>(Item(1, 0));
    EXPECT_EQ(bell->chatStr, Text(AT_IssueTask_DJJ_HZ::kItemLine));
    EXPECT_TRUE(BoxOn(Item(1, 0))) << "the spot talks";
    engine::Node* back = At("back_1");
    EXPECT_NEAR(At(Item(1, 0) + "/main")->Position().x, back->Position().x, 0.01);

    // The giver's bubble stays up as long as the clue plays; once both have
    // ended, the giver rings it again.
    ASSERT_TRUE(StepUntil([&] { return !task_->isInAudio; }, 13));
    EXPECT_FLOAT_EQ(Music(), music);
    // The clue and the giver's bubble end separately, and the giver can ring again only when both
    // are over, so each is waited for in turn.
    ASSERT_TRUE(StepUntil([&] { return !task_->isChatAni; }, 3));
    Ask(1, 0.2);
    EXPECT_TRUE(task_->isInAudio) << "rung again once it had ended";
    // The lowering starts from the restored level. Had the music stayed low, a second clue would
    // leave it at the share of a share.
    EXPECT_FLOAT_EQ(Music(), music * AT_IssueTask_DJJ_HZ::kMusicShare);
    StepSeconds(13);
    EXPECT_FLOAT_EQ(Music(), music);
}

TEST_F(HZLockTest, TheWheelsOpenAtTheirCodeInAnyOrderAndCompleteTheTask) {
    Ask(1);
    Tap("lockbox_1");
    StepSeconds(0.5);
    ASSERT_TRUE(lock_->isInOpen) << "the lock opens before the bell is found";
    // The code is 1, 3, 1, 2, 1 for wheels 0 to 4. Wheel 1 is set last and out of its place, which
    // shows that the order of the wheels does not matter.
    Turn(3, 2);
    Turn(0, 11);  // round past 9 to 0, then 1
    EXPECT_EQ(lock_->Shown(0), 1);
    Turn(2, 1);
    Turn(4, 1);
    // Four wheels are right and wheel 1 still shows 0, so nothing may open yet.
    EXPECT_FALSE(Success()->IsOpen());
    Turn(1, 3);
    StepSeconds(0.3);
    EXPECT_TRUE(Success()->IsOpen());
    // One more press would make wheel 1 show 4 if the lock still turned.
    Turn(1, 1);
    EXPECT_EQ(lock_->Shown(1), 3) << "an opened lock takes no turns";
    StepSeconds(3.5);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(lock_->isInOpen);
    EXPECT_FALSE(ShownAt("lockbox_1/main/content"));
    TakeReward(1);
    EXPECT_TRUE(Taken(1));
}

TEST_F(HZLockTest, TheTimeOutClosesTheOpenLockAndTheUnloadGivesTheMusicBack) {
    Ask(1);
    const float music = Music();
    ASSERT_TRUE(TapOn(Item(1, 0)));
    StepSeconds(1.5);
    ASSERT_TRUE(task_->isInAudio);
    // The lock is opened while the clue is still playing, so the time-out meets both at once.
    Tap("lockbox_1");
    StepSeconds(0.5);
    ASSERT_TRUE(lock_->isInOpen);
    task_->TaskTimeOut();
    StepSeconds(0.5);
    EXPECT_FALSE(lock_->isInOpen);
    EXPECT_FALSE(ShownAt("lockbox_1/main/content"));
    EXPECT_FALSE(BoxOn(Item(1, 0))) << "the bell has its own (empty) line back";
    // Destroying the task's node plays the part of the unload. The clue lowered a volume that
    // belongs to the audio manager and not to the task, so the task has to give it back as it
    // goes. The frames let the destruction take effect.
    engine::Engine::Get().Destroy(task_->GetNode());
    StepFrames(2);
    EXPECT_FLOAT_EQ(Music(), music) << "a clue cut short leaves the music as it was";
}

// ---- the catch (slot 2) ---------------------------------------------------------------------

class HZCatchTest : public HZGames {
protected:
    // The stall opens by a tap without any asking. Quiet comes last, after the game has started,
    // so that it also hides whatever the lanes have let fall by then.
    void SetUp() override {
        HZGames::SetUp();
        task_ = TaskAt<AT_TaskBase_BQLJS_HZ>(2);
        game_ = PanelOf<Catch>("TC_Game2_BQLJS_HZ");
        ASSERT_TRUE(task_ && game_);
        Tap("stall_2");
        StepSeconds(0.5);
        ASSERT_TRUE(game_->IsOpen());
        EXPECT_FALSE(ShownAt("stall_2/main/content")) << "the stall is done with for the visit";
        ASSERT_TRUE(StepUntil([&] { return game_->isStartGame; }, 6));
        Quiet();
    }
    // The lanes drop nothing by themselves; what falls is planted.
    void Quiet() {
        for (const auto& h : game_->tC_DropMgr_BQLJS_HZs) {
            // The long delay keeps new drops from coming during a test; hiding the images removes
            // those already on their way.
            h->dealyTime = 1000;
            for (const auto& d : h->fourImages) d->GetNode()->SetActive(false);
        }
    }
    // An ingredient of `type` in lane `lane`, just above the catch band.
    TC_Drop_BQLJS_HZ* Plant(int lane, int type, float y = -540) {
        TC_DropMgr_BQLJS_HZ* mgr = game_->tC_DropMgr_BQLJS_HZs[static_cast<size_t>(lane)].Get();
        TC_Drop_BQLJS_HZ* drop = mgr->tC_Drop_BQLJS_HZs[0].Get();
        drop->foodType = type;
        drop->isOnlyOne = true;
        drop->GetNode()->SetLocalPosition({0, y, 0});
        drop->GetNode()->SetActive(true);
        return drop;
    }
    void ToLane(int lane) {
        // The longest way, from lane 0 to lane 3, takes three presses, so four are enough, and the
        // limit ends the loop if the cone does not move.
        for (int tap = 0; tap < 4 && game_->currentIndex != lane; ++tap) {
            const int at = game_->currentIndex;
            // From the start at -1, a right press leads to lane 2 and a left press to lane 1, so
            // lanes 2 and 3 are reached by going right and lanes 0 and 1 by going left.
            const bool right = at < 0 ? lane >= 2 : lane > at;
            PressAt(kCatch + (right ? "btn_Right" : "btn_Left"));
        }
        ASSERT_EQ(game_->currentIndex, lane);
    }
    void CatchIn(int lane, int type) {
        // The cone has to be in place before the drop is planted, since the drop reaches the band
        // within the 0.4 s that follow.
        ToLane(lane);
        Plant(lane, type);
        StepSeconds(0.4);
    }
    bool Layer(int k) { return ShownAt(kCatch + "cone/layer_" + std::to_string(k)); }

    AT_TaskBase_BQLJS_HZ* task_ = nullptr;
    Catch* game_ = nullptr;
};

TEST_F(HZCatchTest, TheFourScoopsInTurnThenBothToppingsEitherWayWinAndShowTheSouvenir) {
    CatchIn(1, 0);
    EXPECT_TRUE(Layer(0));
    // The right type in another lane passes the cone and vanishes at the bottom.
    TC_Drop_BQLJS_HZ* passing = Plant(3, 1);
    StepSeconds(0.5);
    EXPECT_FALSE(passing->GetNode()->ActiveSelf());
    EXPECT_EQ(game_->progressIndex, 1);
    // The first topping caught here is 5. fourthlyIndex keeps it, which leaves 4 as the only type
    // that can finish the cone.
    for (int type : {1, 2, 3, 5}) CatchIn(2, type);
    EXPECT_TRUE(Layer(5));
    EXPECT_FALSE(Layer(4));
    EXPECT_EQ(game_->fourthlyIndex, 5);
    CatchIn(0, 4);
    EXPECT_TRUE(Success()->IsOpen());
    EXPECT_FALSE(game_->isStartGame);
    StepSeconds(3.5);
    EXPECT_FALSE(game_->IsOpen());
    EXPECT_TRUE(ShownAt(Souvenir(2) + "/main/content"));
    ASSERT_TRUE(TakeSouvenir(*task_));
    StepSeconds(1);
    EXPECT_TRUE(Taken(2));
}

TEST_F(HZCatchTest, ASecondToppingAlikeLosesAndTheRetryStartsTheLanesAfresh) {
    // Five right catches with topping 5 as the fifth; the next 5 repeats it and is judged wrong,
    // where a 4 would have won.
    for (int type : {0, 1, 2, 3, 5}) CatchIn(1, type);
    TC_Drop_BQLJS_HZ* again = Plant(1, 5);
    StepSeconds(0.4);
    EXPECT_FALSE(again->isOnlyOne) << "tested once";
    CloseFailureSaying(Catch::kReasonText, Catch::kAgainText, 1);
    AnswerAgain(true);
    EXPECT_EQ(game_->progressIndex, 0);
    EXPECT_EQ(game_->currentIndex, -1);
    for (int k = 0; k < 6; ++k) EXPECT_FALSE(Layer(k)) << k;
    // The delays go back to each lane's own timer, which also undoes the long delay set by Quiet.
    for (const auto& h : game_->tC_DropMgr_BQLJS_HZs) EXPECT_EQ(h->dealyTime, h->_timer);
    ASSERT_TRUE(StepUntil([&] { return game_->isStartGame; }, 5));
}

TEST_F(HZCatchTest, NothingFallsWhileTheSkipAdPlaysAndAFailedAdLetsTheGameGoOn) {
    ASSERT_TRUE(ShownAt(kCatch + "btn_Skip"));
    // Planted far above the band, so that it is still in the air and can be seen falling after the
    // ad has ended.
    TC_Drop_BQLJS_HZ* drop = Plant(0, 0, -300);
    NextAd(engine::AdResult::Skipped);
    ASSERT_TRUE(PressAt(kCatch + "btn_Skip"));
    EXPECT_FALSE(game_->isStartGame);
    StepFrames(1);
    const float y = drop->GetNode()->LocalPosition().y;
    StepSeconds(1);
    EXPECT_TRUE(game_->isStartGame) << "the ad ended unwatched";
    EXPECT_LT(drop->GetNode()->LocalPosition().y, y);
    // The second ad is watched to its end. It fills all six layers and wins, whereas the skipped
    // one only let the game run on.
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kCatch + "btn_Skip"));
    StepSeconds(1);
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(Layer(k)) << k;
    EXPECT_TRUE(Success()->IsOpen());
}

// ---- the colouring (slot 3) -----------------------------------------------------------------

class HZColouringTest : public HZGames {
protected:
    // The easel takes taps only after the giver was asked. The wait of 1.5 s also lets the
    // instructions unroll, which the first test checks.
    void SetUp() override {
        HZGames::SetUp();
        task_ = TaskAt<AT_IssueTask_LP_HZ>(3);
        game_ = PanelOf<Colouring>("TC_Game3_LP_HZ");
        ASSERT_TRUE(task_ && game_);
        EXPECT_FALSE(BoxOn("easel_3"));
        Ask(3);
        Tap("easel_3");
        StepSeconds(1.5);
        ASSERT_TRUE(game_->IsOpen());
    }
    // A fill takes two taps, first the colour and then the part. Without another name it goes to
    // the centre part.
    void Fill(int colour, const std::string& part = "part_1_3") {
        ASSERT_TRUE(TapScreen(kColouring + "colours/colour_" + std::to_string(colour)));
        TapScreen(kColouring + "mask/" + part);
        StepSeconds(0.2);
    }
    std::vector<int> Colours() const {
        std::vector<int> out;
        for (const auto& p : game_->tC_PartsColorServices_LP_HZs)
            out.push_back(static_cast<int>(p->colorType));
        return out;
    }
    // One gourd stands for one change left, and each one shown adds 1 to the sum.
    int Gourds() {
        int shown = 0;
        for (int k = 0; k < 5; ++k)
            shown += ShownAt(kColouring + "gourds/gourd_" + std::to_string(k));
        return shown;
    }

    AT_IssueTask_LP_HZ* task_ = nullptr;
    Colouring* game_ = nullptr;
};

TEST_F(HZColouringTest, TheMaskTurnsOneColourInFiveChangesFromItsCentre) {
    EXPECT_FLOAT_EQ(game_->tips->LocalScale().y, 0.8f) << "the instructions unrolled";
    Fill(1);
    EXPECT_EQ(Gourds(), 5) << "the centre is red already: no change used";
    // Each change lets the centre's area take in neighbours that already have the new colour, so
    // the order of colours matters. Four changes leave one gourd, and the fifth turns the last
    // parts to 3.
    for (int colour : {3, 0, 2, 1}) Fill(colour);
    EXPECT_EQ(Gourds(), 1);
    EXPECT_FALSE(Success()->IsOpen());
    Fill(3);
    // The mask has 32 parts, and the win needs all of them in one colour; it need not be the
    // colour of the start.
    EXPECT_EQ(Colours(), std::vector<int>(32, 3));
    EXPECT_EQ(Gourds(), 0) << "the winning change is used up too";
    EXPECT_TRUE(Success()->IsOpen());
    StepSeconds(3.5);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(BoxOn("easel_3"));
    TakeReward(3);
    EXPECT_TRUE(Taken(3));
}

TEST_F(HZColouringTest, FiveChangesThatMissLoseAndTheRetryBringsBackTheStart) {
    const std::vector<int> start = Colours();
    // Switching one part between 0 and 3 makes every fill a real change, so all five are used up
    // without joining the whole mask.
    for (int colour : {0, 3, 0, 3, 0}) Fill(colour, "part_3_7");
    EXPECT_EQ(Gourds(), 0);
    // Colour 2 is picked so that a sixth change, if it got through, would show as a 2 where 1 is
    // expected.
    Fill(2);
    EXPECT_EQ(Colours()[11], 1) << "no changes left: a tap does nothing";
    CloseFailureSaying(Colouring::kReasonText, Colouring::kAgainText, 1);
    AnswerAgain(true);
    EXPECT_EQ(Colours(), start);
    EXPECT_EQ(Gourds(), 5);
    // The chosen colour goes back to 0 as well, and its check mark has to follow.
    EXPECT_EQ(game_->nowColorIndex, 0);
    EXPECT_TRUE(ShownAt(kColouring + "colours/colour_0/check"));
    EXPECT_FALSE(ShownAt(kColouring + "colours/colour_3/check"));
    // Looks at the drawn image and not only at the stored colour: part 0 must have the table's
    // tint for its starting colour, within float rounding.
    EXPECT_NEAR(game_->images[0]->GetColor().g,
                TC_PartsColorServices_LP_HZ::fourColors[static_cast<size_t>(start[0])].g, 1e-4);
}

TEST_F(HZColouringTest, TheTimeOutClosesTheGameAndItsEasel) {
    Fill(3);
    task_->TaskTimeOut();
    StepSeconds(0.5);
    EXPECT_FALSE(game_->IsOpen());
    EXPECT_FALSE(BoxOn("easel_3"));
    const std::vector<int> before = Colours();
    // The panel is closed, so the handler is called directly in place of a tap that comes too
    // late.
    game_->ClickPart(0);
    EXPECT_EQ(Colours(), before) << "a late tap changes nothing";
}

// ---- the pop-ups (slot 4) -------------------------------------------------------------------

class HZPopUpTest : public HZGames {
protected:
    // The plants start to pop some time after the giver was asked, so the set-up waits for
    // isStartGame before a test looks for a wave.
    void SetUp() override {
        HZGames::SetUp();
        task_ = TaskAt<AT_IssueTask_LFTMX_HZ>(4);
        ASSERT_TRUE(task_);
        Ask(4);
        EXPECT_EQ(task_->GetTaskCountInfo(false), "0/6");
        ASSERT_TRUE(StepUntil([&] { return task_->isStartGame; }, 6));
        EXPECT_FALSE(ShownAt("pagoda_6")) << "the pagoda stands aside while the plants pop";
    }
    // A plant counts as risen while its scale is above 0. Indices 0 to 5 are the plants to find; 6
    // and 7 are the traps.
    std::vector<int> Risen() {
        std::vector<int> out;
        for (int i = 0; i < 8; ++i)
            if (At(Item(4, i))->LocalScale().x > 0) out.push_back(i);
        return out;
    }
    // Steps to the next wave and taps what rose that the filter wants.
    template <class Want>
    std::vector<int> NextWave(Want want) {
        StepUntil([&] { return !Risen().empty(); }, 5);
        // Gives the plants time to come up before the list is taken. The list is read before any
        // tap, so a plant that goes when tapped is still returned.
        StepSeconds(0.3);
        std::vector<int> risen = Risen(), tapped;
        for (int i : risen)
            if (want(i) && TapOn(Item(4, i))) tapped.push_back(i);
        // Waits until the wave has sunk; otherwise the next call would find the same plants still
        // up and take them for a new wave.
        StepSeconds(2);
        return risen;
    }

    AT_IssueTask_LFTMX_HZ* task_ = nullptr;
};

TEST_F(HZPopUpTest, WavesOfTwoOrThreeRiseAtTheHolesAndSixFoundWin) {
    // The filter refuses every plant, so this wave is left to sink by itself.
    std::vector<int> risen = NextWave([](int) { return false; });
    ASSERT_GE(risen.size(), 2u);
    ASSERT_LE(risen.size(), 3u);
    for (int i : risen) {
        bool atHole = false;
        for (const auto& hole : task_->pos)
            atHole =
                atHole || (std::abs(At(Item(4, i))->Position().x - hole->Position().x) < 0.01f);
        EXPECT_TRUE(atHole) << i;
    }
    EXPECT_TRUE(Risen().empty()) << "each sinks 2 s after it rose";
    // A wave can hold traps, so the number of waves needed is not fixed. The loop stops once the
    // task has ended, and 30 is only an upper bound.
    for (int wave = 0; wave < 30 && !task_->isTaskEnd; ++wave)
        NextWave([](int i) { return i < AT_IssueTask_LFTMX_HZ::kFirstTrap; });
    ASSERT_TRUE(task_->isTaskEnd);
    // clickIndex holds the plants that can still rise. A found one is taken out of it, so after
    // six finds the two traps remain.
    EXPECT_EQ(task_->clickIndex, (std::vector<int>{6, 7})) << "the traps stay candidates";
    EXPECT_FALSE(task_->isStartGame);
    EXPECT_TRUE(ShownAt("pagoda_6"));
    TakeReward(4);
    EXPECT_TRUE(Taken(4));
}

TEST_F(HZPopUpTest, ATrapFailsTheTaskWithoutARetry) {
    bool trapped = false;
    for (int wave = 0; wave < 20 && !trapped; ++wave) {
        NextWave([&](int i) {
            // Refuses the plants to find and, once a trap was chosen, everything else. The
            // assignment in the next line both records the choice and returns true, so a single
            // trap is tapped.
            if (i < AT_IssueTask_LFTMX_HZ::kFirstTrap || trapped) return false;
            return trapped = true;
        });
    }
    ASSERT_TRUE(trapped);
    EXPECT_FALSE(task_->isStartGame);
    EXPECT_TRUE(Risen().empty());
    EXPECT_TRUE(ShownAt("pagoda_6"));
    // The -1 stands for no question about another try, so the failure is reported without an
    // answer from the player.
    CloseFailureSaying(AT_IssueTask_LFTMX_HZ::kTrapText, -1, 1);
    EXPECT_TRUE(FailReported(4));
}

TEST_F(HZPopUpTest, TheTimeOutStopsTheWavesAndHidesEveryPlant) {
    StepUntil([&] { return !Risen().empty(); }, 5);
    task_->TaskTimeOut();
    EXPECT_FALSE(task_->isStartGame);
    // Checked without stepping time: the plants have to be hidden by the time-out itself and not
    // by sinking later.
    EXPECT_TRUE(Risen().empty());
    // Five seconds is as long as NextWave waits for a wave, so one that was still due would have
    // risen by then.
    StepSeconds(5);
    EXPECT_TRUE(Risen().empty());
    EXPECT_TRUE(ShownAt("pagoda_6"));
}

}  // namespace
