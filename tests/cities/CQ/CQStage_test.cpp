// The stage's two games in the shipped scene: the light code (the lamp's
// code played by the switch, the code entered in the panel) and the
// crosstalk dialogue (lines given to speakers, the check, the closing show).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "cities/CQ/AT_IssueTask_JCP_CQ.h"
#include "cities/CQ/AT_IssueTask_JFBMX_CQ.h"
#include "cities/CQ/Game5_JFBMX_CQ.h"
#include "cities/CQ/Game6_JCP_CQ.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "tests/cities/CQ/CQSceneFixture.h"

namespace {

using cqscene::CQSceneTest;

// ---- the light code -----------------------------------------------------------------

const std::string kCode = "Game5_JFBMX_CQ";

class CQLightCode : public CQSceneTest {
protected:
    void SetUp() override {
        CQSceneTest::SetUp();
        Visit();
        task_ = TaskAt<AT_IssueTask_JFBMX_CQ>(3);
        panel_ = PanelOf<Game5_JFBMX_CQ>(kCode);
        ASSERT_TRUE(task_ && panel_);
    }
    // The request has to come first in a test, since neither the switch nor the code box answers
    // before it.
    void Start() {
        Ask(3, 0.5);
        ASSERT_TRUE(task_->isShowSkip);
    }
    void Open() {
        Tap("CQ_CodeBox");
        StepSeconds(0.5);
        ASSERT_TRUE(PanelShown(kCode));
    }
    // A 1 is the long button and any other character the short one, so "0001010" is three short,
    // long, short, long, short.
    void Enter(const std::string& code) {
        for (char c : code) ASSERT_TRUE(PressIn(kCode, c == '1' ? "btn_Long" : "btn_Short"));
    }
    // The raw alpha of the lamp's colour. It is not limited to 1, so a freshly lit lamp can read
    // above it.
    float Lamp() { return Get<engine::SpriteRenderer>("CQ_Lamp")->color.a; }

    AT_IssueTask_JFBMX_CQ* task_ = nullptr;
    Game5_JFBMX_CQ* panel_ = nullptr;
};

TEST_F(CQLightCode, NothingAnswersBeforeTheRequestAndTheSwitchPlaysTheWholeCodeOnce) {
    // Both are tapped before the request to show that they stay silent; the same two answer later
    // in the game.
    Tap("CQ_Switch");
    Tap("CQ_CodeBox");
    StepSeconds(0.5);
    EXPECT_FALSE(task_->isTriggerTask);
    EXPECT_FALSE(PanelShown(kCode));
    Start();
    Tap("CQ_Switch");
    EXPECT_TRUE(task_->isTriggerTask);
    StepSeconds(0.1);
    EXPECT_GT(Lamp(), 1) << "lit at once";
    StepSeconds(5);
    Tap("CQ_Switch");  // ignored while the code plays
    EXPECT_FLOAT_EQ(AT_IssueTask_JFBMX_CQ::CodeSeconds(), 10.5f);
    // Brings the time since the first tap to 0.1 + 5 + 5.2 = 10.3 s, just short of the 10.5 s
    // code. The next 0.4 s pass its end. Had the tap at 5.1 s started the code anew, it would
    // still be playing then.
    StepSeconds(AT_IssueTask_JFBMX_CQ::CodeSeconds() - 5.1f - 0.2f);
    EXPECT_TRUE(task_->isTriggerTask);
    StepSeconds(0.4);
    EXPECT_FALSE(task_->isTriggerTask) << "the whole code, not a second one";
    EXPECT_LT(Lamp(), 0.05f);
}

TEST_F(CQLightCode, SevenSymbolsAreCheckedAgainstTheTasksCodeReadAtTheOpening) {
    struct Case {
        std::vector<int> password;
        const char* entered;
        bool wins;
    };
    const Case cases[] = {
        {{0, 0, 0, 1, 0, 1, 0}, "0001010", true},
        {{0, 0, 0, 1, 0, 1, 0}, "1001010", false},
        {{0, 0, 0, 1, 0, 1, 0}, "0001011", false},
        {{1, 1, 1, 1, 1, 1, 1}, "1111111", true},
    };
    Start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        // Has to be set before Open, because the panel takes the code from the task when it opens.
        task_->password = c.password;
        Open();
        Enter(c.entered);
        Enter("0");  // an eighth symbol changes nothing
        // The position stops at the length of the code, so the extra press is not counted.
        EXPECT_EQ(panel_->nowPos, 7);
        if (!c.wins) {
            CloseFailureSaying(Game5_JFBMX_CQ::kFailText, Game5_JFBMX_CQ::kAgainText);
            EXPECT_FALSE(Failure()->IsOpen()) << "one failure";
            AnswerAgain(true, 1.4);
            EXPECT_EQ(panel_->nowPos, 0);
            EXPECT_TRUE(panel_->inputWord.empty());
            ASSERT_TRUE(PressIn(kCode, "btn_Close"));
            StepSeconds(0.5);
            continue;
        }
        ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 2));
        ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5));
        StepSeconds(0.5);
        EXPECT_FALSE(PanelShown(kCode));
        break;
    }
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(task_->isShowSkip);
    Tap("CQ_Switch");
    EXPECT_FALSE(task_->isTriggerTask) << "the switch is silent once the task has ended";
}

// ---- the dialogue -------------------------------------------------------------------

const std::string kTalk = "Game6_JCP_CQ";

class CQDialogue : public CQSceneTest {
protected:
    // The panel opens by itself once the request has been said, so it is awaited and not tapped
    // for. The last half second lets the opening finish before a card is pressed.
    void SetUp() override {
        CQSceneTest::SetUp();
        Visit();
        task_ = TaskAt<AT_IssueTask_JCP_CQ>(5);
        panel_ = PanelOf<Game6_JCP_CQ>(kTalk);
        ASSERT_TRUE(task_ && panel_);
        Ask(5, 0.5);
        ASSERT_TRUE(StepUntil([&] { return PanelShown(kTalk); }, 4)) << "after the request";
        StepSeconds(0.5);
    }
    // Gives card `card` to speaker `speaker` and waits for the card to fade.
    bool Give(int card, int speaker) {
        // The card has to be picked before the speaker, since a speaker pressed without one takes
        // nothing. False means that one of the two presses was refused, for example because the
        // speaker has used up its share.
        if (!PressIn(kTalk, "cards/card_" + std::to_string(card))) return false;
        if (!PressIn(kTalk, "speakers/speaker_" + std::to_string(speaker))) return false;
        StepSeconds(0.6);
        return true;
    }
    // The right dialogue: speaker 3 takes 1, 7, 2, 5, 0, 4; speaker 1 takes 3
    // and speaker 2 takes 6; `swap` gives cards 1 and 7 the other way.
    void Play(bool swap = false) {
        for (int card : {1, 7, 2, 5, 0, 4}) {
            // The swap exchanges two cards of the same speaker. Shares are still met and all eight
            // lines are placed, so the dialogue reaches the check and fails there on the order
            // alone.
            int c = card;
            if (swap && card == 1)
                c = 7;
            else if (swap && card == 7)
                c = 1;
            ASSERT_TRUE(Give(c, 3)) << c;
        }
        // These two lines bring the count to 6 + 1 + 1 = 8, which completes the dialogue and sets
        // off the check.
        ASSERT_TRUE(Give(3, 1));
        ASSERT_TRUE(Give(6, 2));
    }
    std::string Bubble(int b) {
        return Get<engine::Text>(PanelPath(kTalk) + "/main/bubbles/bubble_" + std::to_string(b) +
                                 "/text")
            ->GetText();
    }

    AT_IssueTask_JCP_CQ* task_ = nullptr;
    Game6_JCP_CQ* panel_ = nullptr;
};

TEST_F(CQDialogue, ASpeakerTakesNoLineWithoutACardAndNoMoreThanItsShare) {
    ASSERT_TRUE(PressIn(kTalk, "speakers/speaker_1"));
    // The press itself is accepted, but without a picked card no line is given and the count stays
    // at 0.
    EXPECT_EQ(panel_->doTimes, 0);
    ASSERT_TRUE(Give(3, 1));
    // The bubble belongs to the place in the dialogue and not to the card: card 3 given to speaker
    // 1 appears in bubble 6.
    EXPECT_EQ(Bubble(6), panel_->lines[3]);
    EXPECT_FALSE(PressIn(kTalk, "speakers/speaker_1")) << "speaker 1 says one line";
    ASSERT_TRUE(Give(6, 2));
    EXPECT_FALSE(PressIn(kTalk, "speakers/speaker_2"));
    for (int card : {1, 7, 2, 5, 0}) ASSERT_TRUE(Give(card, 3));
    EXPECT_TRUE(PressIn(kTalk, "speakers/speaker_3")) << "one more for speaker 3";
    // chatNumber holds the lines each speaker may still say. Speaker 3 has used five of six, and
    // the press above without a card did not use up the last.
    EXPECT_EQ(panel_->chatNumber, (std::array<int, 3>{0, 0, 1}));
}

TEST_F(CQDialogue, TheRightDialogueReplaysFor20Point6SecondsThenWins) {
    EXPECT_FLOAT_EQ(Game6_JCP_CQ::ShowSeconds(), 20.6f);
    Play();
    EXPECT_EQ(panel_->winTimes, 8);
    EXPECT_FALSE(ShownAt(PanelPath(kTalk) + "/main/btn_Close"));
    // Play has already waited for the last card to fade, so the show is timed from here: not over
    // after 20.4 s, over by 20.8 s.
    StepSeconds(20.4);
    EXPECT_FALSE(Success()->IsOpen());
    StepSeconds(0.4);
    EXPECT_TRUE(Success()->IsOpen());
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5));
    StepSeconds(0.5);
    EXPECT_FALSE(PanelShown(kTalk));
}

TEST_F(CQDialogue, LinesInTheWrongBubblesFailOnceAndTheRetryEmptiesEveryBubble) {
    EXPECT_TRUE(ShownAt(PanelPath(kTalk) + "/main/btn_Skip"));
    Play(true);
    CloseFailureSaying(Game6_JCP_CQ::kFailText, Game6_JCP_CQ::kAgainText);
    EXPECT_FALSE(Failure()->IsOpen()) << "one failure";
    AnswerAgain(true, 0.5);
    EXPECT_EQ(panel_->doTimes, 0);
    for (int b = 0; b < 8; ++b) EXPECT_EQ(Bubble(b), "") << b;
    EXPECT_FALSE(ShownAt(PanelPath(kTalk) + "/main/btn_Close")) << "stays hidden";
    // Giving all eight lines again shows that the retry has also restored the cards and the
    // speakers' shares, not just emptied the bubbles.
    Play();
    EXPECT_EQ(panel_->winTimes, 8);
}

TEST_F(CQDialogue, OnlyTheFirstOpeningWhileTheTaskRunsOffersTheSkip) {
    EXPECT_TRUE(ShownAt(PanelPath(kTalk) + "/main/btn_Skip"));
    ASSERT_TRUE(PressIn(kTalk, "btn_Close"));
    StepSeconds(0.5);
    Ask(5, 0.5);
    ASSERT_TRUE(PanelShown(kTalk));
    // The same wait as after the first opening, where the skip did show, so its absence is not a
    // matter of looking too early.
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(PanelPath(kTalk) + "/main/btn_Skip"));
}

}  // namespace
