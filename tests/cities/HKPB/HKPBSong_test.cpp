// The Hukou waterfall's duet (slot 0, panel 0) played by taps on the shipped
// scene: the stage opens the panel, the crocodile in it gives the task, and
// each of the 25 syllables takes its singer's button within its 1.3 s.
#include <gtest/gtest.h>

#include <string>

#include "cities/HKPB/AT_Issue_QL_HKPB.h"
#include "cities/HKPB/TC_Game0_QuLuo_HKPB.h"
#include "engine/ui/Image.h"
#include "tests/cities/HKPB/HKPBSceneFixture.h"

namespace {

using hkpbscene::kPanels;
using hkpbscene::kSongPanel;
using Song = TC_Game0_QuLuo_HKPB;

// Drives the duet through the scene's own taps but reads the panel's fields directly, because the
// test has to know which syllable is being swept before it can press the right button. task_ and
// panel_ are borrowed pointers into the scene that Visit loads, so SetUp looks them up after it.
class HKPBSongTest : public hkpbscene::HKPBSceneTest {
protected:
    void SetUp() override {
        HKPBSceneTest::SetUp();
        Visit();
        task_ = TaskAt<AT_Issue_QL_HKPB>(0);
        panel_ = PanelOf<Song>("TC_Game0_QuLuo_HKPB");
        ASSERT_TRUE(task_ && panel_);
    }
    // The giver stands inside the panel, so the stage has to open it first. The ASSERT lines here
    // end only this helper; after a failure the calling test still runs on.
    void Accept() {
        Tap("hkpb_stage");
        StepSeconds(0.5);
        ASSERT_TRUE(ShownAt(kSongPanel));
        Ask(kSongPanel + "giver_0", 0.3);
        ASSERT_TRUE(task_->isTaskTrigger);
    }
    // Turns the panel's row and position in that row into a syllable number through indexs. A row
    // outside 0 to 9 or a position past the row's end gives -1, so polling before the first row or
    // between rows never indexes out of range.
    int Current() const {
        if (panel_->current_row < 0 || panel_->current_row >= 10) return -1;
        const auto& row = Song::indexs[static_cast<size_t>(panel_->current_row)];
        return panel_->row_idx < static_cast<int>(row.size())
                   ? row[static_cast<size_t>(panel_->row_idx)]
                   : -1;
    }
    // Syllable s's choice is open.
    bool ChoiceOpen(int s, double limit = 8) {
        // All three conditions are needed: the song runs, a singer may be chosen, and the sweep is
        // on syllable s. The default limit of 8 is long enough to include the countdown before
        // syllable 0.
        return StepUntil([&] { return panel_->isOk && panel_->isCanSelectRole && Current() == s; },
                         limit);
    }
    static std::string Button(int singer) {
        return kSongPanel + (singer == 0 ? "btn_Mussel" : "btn_Crocodile");
    }
    // Waits for the syllable's own choice before pressing, since a press meant for syllable s
    // would otherwise be judged against another one. song_types gives the singer, 0 for the mussel
    // and 1 for the crocodile.
    void Sing(int s) {
        ASSERT_TRUE(ChoiceOpen(s)) << s;
        ASSERT_TRUE(PressAt(Button(Song::song_types[static_cast<size_t>(s)]))) << s;
    }
    // A missing image gives a default Color instead of a null dereference, so the comparison in
    // the test is what reports it.
    engine::Color SyllableColor(int s) {
        auto* img = Get<engine::Image>(kSongPanel + "sheet/song/syllable_" + std::to_string(s));
        return img ? img->GetColor() : engine::Color{};
    }
    bool CloseUsable() const {
        return !panel_->IsCloseLocked() && ShownAt(kSongPanel + "btn_Close");
    }

    AT_Issue_QL_HKPB* task_ = nullptr;
    Song* panel_ = nullptr;
};

TEST_F(HKPBSongTest, TwentyFiveRightSingersWinAndTheSouvenirGivesTheCloseButtonBack) {
    Accept();
    EXPECT_FALSE(CloseUsable()) << "the song keeps the player";
    StepSeconds(2);
    EXPECT_EQ(BubbleLines(true), std::vector<std::string>{"好的"}) << "the mussel answers at 2 s";
    ASSERT_TRUE(ChoiceOpen(0));
    EXPECT_TRUE(ShownAt(kSongPanel + "sheet/song/syllable_2")) << "rows 0 and 1 show";
    // The colour names the singer: syllable 0 is the mussel's and syllable 1 the crocodile's. The
    // wrong-singer and skip tests below rely on this when they press Button(0) or Button(1)
    // directly.
    EXPECT_EQ(SyllableColor(0), Song::kMusselColor);
    EXPECT_EQ(SyllableColor(1), Song::kCrocodileColor);
    for (int s = 0; s < Song::kSyllables; ++s) Sing(s);
    // The win comes in stages: the song stops and the success notice opens, then the task is over,
    // and after that the giver holds the reward. Each stage is waited for with its own limit,
    // because the next check would be too early without it.
    ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 2));
    EXPECT_FALSE(panel_->isOk);
    ASSERT_TRUE(StepUntil([&] { return task_->IsTaskOver(); }, 5));
    EXPECT_TRUE(task_->isOver);
    EXPECT_FALSE(ShownAt(kSongPanel + "sheet/song"));
    EXPECT_FALSE(ShownAt(kSongPanel + "sheet/pointer"));
    ASSERT_TRUE(TakeReward(kSongPanel + "giver_0", *task_));
    EXPECT_TRUE(CloseUsable());
    PressAt(kSongPanel + "btn_Close");
    StepSeconds(0.5);
    Tap("hkpb_stage");
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kSongPanel)) << "the stage opens nothing once the duet is won";
}

TEST_F(HKPBSongTest, AMissedSweepLosesAndTheRetrySingsAgainFromSyllableZero) {
    Accept();
    for (int s = 0; s < 3; ++s) Sing(s);
    // The time is counted from the moment the choice opens, so the limit of 1.4 below leaves 0.1 s
    // beyond the 1.3 s sweep.
    ASSERT_TRUE(ChoiceOpen(3));
    // No tap: the sweep over syllable 3 ends within 1.3 s and the song is lost.
    CloseFailureSaying(Song::kReasonText, Song::kAgainText, 1.4);
    // The loss recolours even syllable 0, which was sung correctly. The retry therefore has to
    // give it the mussel's colour back, which is checked once the choice opens again.
    EXPECT_EQ(SyllableColor(0), Song::kFailColor);
    EXPECT_FALSE(ShownAt(kSongPanel + "sheet/song"));
    AnswerAgain(true);
    ASSERT_TRUE(ChoiceOpen(0, 8)) << "the countdown, then syllable 0";
    EXPECT_EQ(SyllableColor(0), Song::kMusselColor);
    EXPECT_TRUE(ShownAt(kSongPanel + "sheet/song/syllable_5")) << "row 1 again";
    EXPECT_FALSE(ShownAt(kSongPanel + "sheet/song/syllable_6"));
}

TEST_F(HKPBSongTest, AWrongSingerLosesAtOnceAndGivingUpFreesThePanel) {
    Accept();
    ASSERT_TRUE(ChoiceOpen(0));
    // Syllable 0 belongs to the mussel, so the crocodile's button is the wrong one. No time is
    // stepped before the next check: the press itself ends the song.
    ASSERT_TRUE(PressAt(Button(1)));
    EXPECT_FALSE(panel_->isOk);
    CloseFailureSaying(Song::kReasonText, Song::kAgainText, 0.1);
    AnswerAgain(false);
    EXPECT_TRUE(FailReported(0));
    EXPECT_TRUE(CloseUsable());
    PressAt(kSongPanel + "btn_Close");
    StepSeconds(0.5);
    Tap("hkpb_stage");
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kSongPanel));
}

TEST_F(HKPBSongTest, TheSlotsTimeOutStopsTheSongAndTheCountdownStartsNone) {
    Accept();
    // Before the countdown: the song never starts.
    task_->TaskTimeOut();
    EXPECT_TRUE(CloseUsable());
    // Eight seconds is the limit within which ChoiceOpen expects syllable 0 after the countdown,
    // so a countdown that still started the song would show here.
    StepSeconds(8);
    EXPECT_FALSE(panel_->isOk);
    EXPECT_FALSE(Failure()->IsOpen());
}

TEST_F(HKPBSongTest, TheTimeOutStopsARunningSong) {
    Accept();
    Sing(0);
    ASSERT_TRUE(ChoiceOpen(1));
    // The time-out has to stop the song within the call, as isOk and the singer's button are
    // checked with no step in between.
    task_->TaskTimeOut();
    EXPECT_FALSE(panel_->isOk);
    EXPECT_FALSE(ShownAt(kSongPanel + "btn_Mussel"));
    // Two seconds outlast the 1.3 s sweep that was open on syllable 1, so a sweep left running
    // would have expired and opened the failure notice by now.
    StepSeconds(2);
    EXPECT_FALSE(Failure()->IsOpen()) << "a stopped song is not lost again";
    EXPECT_TRUE(CloseUsable());
}

TEST_F(HKPBSongTest, TheSkipHoldsThePointerWhileItsAdPlaysAndAWatchedOneWins) {
    Accept();
    ASSERT_TRUE(ChoiceOpen(0));
    ASSERT_TRUE(PressAt(Button(0)));
    ASSERT_TRUE(ChoiceOpen(1));
    // An ad left unwatched: the pointer holds while it plays, then sings on.
    NextAd(engine::AdResult::Skipped);
    panel_->OnClickSkipButton();
    // Checked before any time is stepped, while the ad is still up. The 0.5 s that follows lets
    // the ad end and the pointer move again.
    EXPECT_FALSE(panel_->tween.IsPlaying());
    StepSeconds(0.5);
    EXPECT_TRUE(panel_->isOk);
    EXPECT_TRUE(panel_->tween.IsPlaying());
    // Syllable 1 can still be answered after the ad, so the hold did not cost the player the
    // choice.
    ASSERT_TRUE(PressAt(Button(1)));
    // A free-ad card wins at once.
    data_->localSaveStruct.PlayerBasicDataAsset.freeAdvertising = 1;
    panel_->OnClickSkipButton();
    EXPECT_FALSE(panel_->isOk);
    EXPECT_FALSE(ShownAt(kSongPanel + "btn_Skip"));
    ASSERT_TRUE(Success()->IsOpen());
    ASSERT_TRUE(StepUntil([&] { return task_->IsTaskOver(); }, 5));
    EXPECT_TRUE(BoxOn(kSongPanel + "giver_0")) << "the crocodile holds the reward";
}

}  // namespace
