// The antiphonal singing (slot 5), played on the shipped scene: four men
// tapped in order, each answered by a woman; a man out of order spoils the
// song, with a retry.
#include "cities/TT/AT_IssueTask_ZZTG_TT.h"

#include <gtest/gtest.h>

#include <string>

#include "level/chat/ChatElement.h"
#include "tests/cities/TT/TTVillageFixture.h"

namespace {

using Task = AT_IssueTask_ZZTG_TT;
constexpr int kSlot = 5;
constexpr double kLine = 2.6;  // a sung line has faded

// task_ has to point at the running task before SingTheSong is called, so each test assigns it
// from Start first. The line helpers add k to a base text id, which means the four men's lines,
// and likewise the women's, must have consecutive ids.
class TTSingingTest : public ttvillage_test::TTVillageTest {
protected:
    static std::string Man(int k) { return "item_5_" + std::to_string(k); }
    static std::string Woman(int k) { return "woman_5_" + std::to_string(k); }
    std::string ManLine(int k) { return Text(Task::kManText + k); }
    std::string WomanLine(int k) { return Text(Task::kWomanText + k); }
    // The men share one waiting text, so the count is the number of men still waiting: 4 at the
    // start, and 0 as soon as one of them sings.
    int Waiting() { return Saying(Text(Task::kWaitText)); }
    // Men 0..3 tapped in order, each once the bubbles are back.
    void SingTheSong() {
        for (int k = 0; k < 4; ++k) {
            SCOPED_TRACE(k);
            // For k = 1, three men wait, man 1 is tapped, the bubbles go and his line shows; 2.6 s
            // later woman 1 answers and two men wait.
            EXPECT_EQ(Waiting(), 4 - k);
            Tap(Man(k));
            EXPECT_EQ(Waiting(), 0);
            EXPECT_EQ(Saying(ManLine(k)), 1);
            // The fourth man gets no answer. Leaving here, with no time stepped, lets the caller
            // check his line while it still shows.
            if (k == 3) break;
            Tap(Man(k + 1));  // ignored while a man sings
            // clickManIdx counts the men accepted so far. Had the early tap on the next man been
            // taken, it would stand at k + 2.
            EXPECT_EQ(task_->clickManIdx, k + 1);
            StepSeconds(kLine);
            EXPECT_EQ(Saying(WomanLine(k)), 1) << "the answer";
            EXPECT_EQ(task_->clickWomanIdx, k + 1);
            Tap(Man(k));  // a man already tapped stays silent
            EXPECT_EQ(Saying(ManLine(k)), 0);
            EXPECT_EQ(Waiting(), 3 - k);
        }
    }

    Task* task_ = nullptr;
};

TEST_F(TTSingingTest, TheMenInOrderWithTheAnswersCompleteTheSong) {
    task_ = Start<Task>(kSlot);
    ASSERT_TRUE(task_);
    // Half a minute without a tap shows that the waiting bubbles do not fade by themselves as a
    // sung line does.
    StepSeconds(30);
    EXPECT_EQ(Waiting(), 4) << "the men wait until one is tapped";
    ASSERT_NO_FATAL_FAILURE(SingTheSong());
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(task_->isOver);
    EXPECT_EQ(Saying(ManLine(3)), 1) << "the last line shows while the task completes";
    StepSeconds(kLine);
    EXPECT_EQ(task_->clickWomanIdx, 3) << "no woman answers the fourth man";
    EXPECT_EQ(Waiting(), 0);
    EXPECT_TRUE(GiverOf(kSlot)->QMark()->ActiveSelf());
    TakeReward(kSlot);
    EXPECT_TRUE(Taken(kSlot));
}

TEST_F(TTSingingTest, AManOutOfOrderSpoilsTheSongAtOnceThenRetryOrGiveUp) {
    for (bool retry : {true, false}) {
        SCOPED_TRACE(retry ? "retry" : "give up");
        // The first pass ends with the souvenir taken and the second expects it untaken, so the
        // second needs the fresh visit that Start gives.
        task_ = Start<Task>(kSlot);
        ASSERT_TRUE(task_);
        // Man 0 is due first, so man 1 is already out of order on the very first tap.
        Tap(Man(1));
        EXPECT_TRUE(task_->isOver);
        EXPECT_EQ(Waiting(), 0);
        EXPECT_EQ(Saying(ManLine(1)), 1) << "the wrong man still sings";
        StepSeconds(0.4);
        ASSERT_TRUE(Failure()->IsOpen());
        EXPECT_EQ(Failure()->txt_reason->GetText(), Text(Task::kFailText));
        // Closed as soon as it lets the player: the retry comes as early as it can.
        StepSeconds(1.65);
        Failure()->CloseWindw();
        // By now 0.4 + 1.65 + 0.12 = 2.17 s have passed since the wrong tap, less than the 2.6 s
        // of a sung line. The retry therefore begins while the spoilt line is still within its
        // time.
        StepSeconds(0.12);
        ASSERT_TRUE(Again()->IsOpen());
        EXPECT_EQ(Again()->txt_StringInfo->GetText(), Text(Task::kAgainText));
        if (retry) {
            // A free-ad card answers at once.
            data_->localSaveStruct.PlayerBasicDataAsset.freeAdvertising = 1;
            Again()->Z_Btnclick_ClickAD();
            ASSERT_TRUE(StepUntil([&] { return !task_->isOver; }, 0.3));
            EXPECT_EQ(Waiting(), 4) << "all four men wait again";
            // No woman answers the spoilt line.
            StepSeconds(kLine);
            // An answer left over from the spoilt line would raise this to 1 and put the new song
            // one woman ahead.
            EXPECT_EQ(task_->clickWomanIdx, 0);
            EXPECT_EQ(Waiting(), 4);
            ASSERT_NO_FATAL_FAILURE(SingTheSong());
            EXPECT_TRUE(task_->isTaskEnd);
            TakeReward(kSlot);
            EXPECT_TRUE(Taken(kSlot));
        } else {
            Again()->Z_BtnClick_CLoseWindow();
            StepSeconds(0.5);
            EXPECT_TRUE(task_->IsTaskOver());
            EXPECT_TRUE(GiverOf(kSlot)->WMark()->ActiveSelf());
            // The wrong man's line has to be gone before the tap, so that what shows next is the
            // ordinary chat.
            StepSeconds(kLine);
            Tap(Man(0));
            EXPECT_TRUE(Get<ChatElement>(Man(0))->isShowingChat) << "the men chat again";
            EXPECT_EQ(Waiting(), 0);
            EXPECT_FALSE(Taken(kSlot));
        }
    }
}

TEST_F(TTSingingTest, AWomanSingsOnlyOnceSheHasAnswered) {
    task_ = Start<Task>(kSlot);
    ASSERT_TRUE(task_);
    Tap(Woman(0));
    EXPECT_EQ(Saying(WomanLine(0)), 0);
    Tap(Man(0));
    StepSeconds(kLine);
    ASSERT_EQ(Saying(WomanLine(0)), 1);
    // Her first line must fade before she is tapped, otherwise the count of 1 below could still be
    // the answer and not the repeat.
    StepSeconds(kLine);
    EXPECT_EQ(Saying(WomanLine(0)), 0);
    Tap(Woman(0));
    EXPECT_EQ(Saying(WomanLine(0)), 1) << "she repeats her line";
    Tap(Woman(1));
    EXPECT_EQ(Saying(WomanLine(1)), 0);
    EXPECT_EQ(Waiting(), 3) << "the men still wait";
}

TEST_F(TTSingingTest, ATimeOutEndsTheSongAndTakesTheWaitingBubbles) {
    task_ = Start<Task>(kSlot);
    ASSERT_TRUE(task_);
    Tap(Man(0));
    // The time runs out between man 0's line and the answer due after it, so the pending answer
    // has to be dropped.
    task_->TaskTimeOut();
    StepSeconds(kLine);
    EXPECT_EQ(Saying(WomanLine(0)), 0) << "no answer once the song has ended";
    EXPECT_EQ(Waiting(), 0);
    Tap(Man(1));
    EXPECT_TRUE(Get<ChatElement>(Man(1))->isShowingChat);
    // The 1 comes from man 0. The tap on man 1 went to his plain chat and was not counted as the
    // second man of the song.
    EXPECT_EQ(task_->clickManIdx, 1);
}

}  // namespace
