/*
 * Checks panelsteps::Ending, which takes a game's first counting result, drops later ones until
 * Reopen, and leads on to the success pop-up or to the failure pop-up and its try-again question.
 * A win or loss passes through the fixture's Win and Lose to the Ending, which settles the skip
 * button and opens the pop-up; the answer comes back as a word in answers_. Callbacks belong to
 * the panel and must not run once it is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/PanelSteps.h"
#include "level/popups/ChallangeFailTC.h"
#include "level/popups/ChallangeSucTC.h"
#include "level/popups/GameAgainTC.h"
#include "tests/support/level/PopupRig.h"

namespace {

using engine::AdResult;
using panelsteps::Ending;

// A game with a paid skip; whether its result counts is the test's to say.
class EndingTestPanel : public BaseGamePanel {
public:
    // Must be set before a result is reported, since the Ending reaches the button through the
    // panel's SkipButton.
    engine::Handle<engine::Node> skip;

protected:
    engine::Node* SkipButton() const override { return skip.Get(); }
};

class PanelStepsEnding : public popuptest::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        SetTexts({{4, "再试一次吗？"}, {5, "点错了！"}});
        panelNode_ = engine::Node::Create("Panel");
        panel_ = panelNode_->AddComponent<EndingTestPanel>();
        skip_ = engine::Node::Create("btn_Skip");
        skip_->SetParent(panelNode_);
        panel_->skip = skip_;
        suc_ = popups_->GetChallangeSucTC_YJTc();
        fail_ = popups_->GetChallangeFailTC_YJTc();
        again_ = popups_->GetGameAgainTC_YJTc();
        ASSERT_TRUE(suc_ && fail_ && again_);
    }
    // counts is the caller's word on whether the result may be taken; when it is false nothing
    // changes, the button included.
    void Win(bool counts = true) {
        ending_.Win(*panel_, counts, -1, [this] { answers_.push_back("won"); });
    }
    // The loss uses text 5 as reason and 4 as question, both set in SetUp. skip says whether the
    // button goes or stays for the retry.
    void Lose(bool counts = true, Ending::Skip skip = Ending::Skip::Hide) {
        ending_.Lose(
            *panel_, counts, 5, 4, -1, [this] { answers_.push_back("retry"); },
            [this] { answers_.push_back("give up"); }, skip);
    }
    // The failure pop-up read and closed: the try-again question shows.
    void ToTheQuestion() {
        StepSeconds(2.1);
        fail_->CloseWindw();
        StepSeconds(0.2);
        ASSERT_TRUE(again_->IsOpen());
    }

    engine::Node* panelNode_ = nullptr;
    EndingTestPanel* panel_ = nullptr;
    engine::Node* skip_ = nullptr;
    ChallangeSucTC* suc_ = nullptr;
    ChallangeFailTC* fail_ = nullptr;
    GameAgainTC* again_ = nullptr;
    // Remembers the decision across calls, so a test that plays a second game has to reopen it or
    // use another Ending.
    Ending ending_;
    std::vector<std::string> answers_;
};

TEST_F(PanelStepsEnding, TheFirstWinIsTakenAndEveryLaterResultDropped) {
    Win();
    EXPECT_TRUE(ending_.Decided());
    EXPECT_FALSE(skip_->ActiveSelf()) << "a decided game offers no skip";
    EXPECT_TRUE(suc_->IsOpen());
    Win();
    Lose();
    EXPECT_FALSE(fail_->IsOpen()) << "a loss after the win is dropped";
    // Long enough for the success pop-up to finish and run its callback; a second callback from
    // the dropped results would show here as well.
    StepSeconds(3.5);
    EXPECT_EQ(answers_, std::vector<std::string>{"won"});
}

TEST_F(PanelStepsEnding, AResultThatDoesNotCountLeavesTheGameAsItIs) {
    Win(false);
    Lose(false);
    EXPECT_FALSE(ending_.Decided());
    EXPECT_TRUE(skip_->ActiveSelf());
    EXPECT_FALSE(suc_->IsOpen());
    EXPECT_FALSE(fail_->IsOpen());
    StepSeconds(3.5);
    EXPECT_TRUE(answers_.empty());
}

TEST_F(PanelStepsEnding, ALossAsksForTheRetryAndOnlyAReopenedGameTakesANewResult) {
    for (Ending::Skip skip : {Ending::Skip::Hide, Ending::Skip::Keep}) {
        SCOPED_TRACE(skip == Ending::Skip::Hide ? "hide" : "keep");
        answers_.clear();
        // The first round's loss leaves the game decided, so without this the second round's loss
        // would be dropped. The button, hidden by that loss, is switched on again for the same
        // reason.
        ending_.Reopen();
        skip_->SetActive(true);
        Lose(true, skip);
        EXPECT_TRUE(ending_.Decided());
        EXPECT_EQ(skip_->ActiveSelf(), skip == Ending::Skip::Keep);
        EXPECT_EQ(fail_->txt_reason->GetText(), "点错了！");
        ToTheQuestion();
        EXPECT_EQ(again_->txt_StringInfo->GetText(), "再试一次吗？");
        NextAd(AdResult::Completed);
        again_->Z_Btnclick_ClickAD();
        StepSeconds(0.6);
        EXPECT_EQ(answers_, std::vector<std::string>{"retry"});
        // The retry callback here only records its word. Clearing the decision is left to whoever
        // restarts the game, through Reopen.
        Win();
        EXPECT_FALSE(suc_->IsOpen()) << "the retry alone does not reopen the game";
    }
    ending_.Reopen();
    Win();
    EXPECT_TRUE(suc_->IsOpen());
}

TEST_F(PanelStepsEnding, NoAnswerRunsIntoAPanelThatIsGone) {
    Win();
    engine::Destroy(panelNode_);
    // The pop-up runs its course and closes, but the "won" callback is dropped with the panel.
    StepSeconds(3.5);
    EXPECT_FALSE(suc_->IsOpen());

    // A new Ending and a new panel, because the first Ending has already taken its win and the
    // first panel is destroyed.
    Ending again;
    panelNode_ = engine::Node::Create("Panel");
    panel_ = panelNode_->AddComponent<EndingTestPanel>();
    again.Lose(
        *panel_, true, 5, 4, -1, [this] { answers_.push_back("retry"); },
        [this] { answers_.push_back("give up"); });
    ToTheQuestion();
    engine::Destroy(panelNode_);
    StepFrames(1);
    // The question outlives the panel and can still be answered; giving up then must not call back
    // into the destroyed panel.
    again_->Z_BtnClick_CLoseWindow();
    StepSeconds(0.5);
    EXPECT_TRUE(answers_.empty());
}

}  // namespace
