/*
 * Drives the paid skip, the task ending and the opening and closing that BaseGamePanel gives its
 * panels, through a small derived panel that records what the base calls on it. The scene wires
 * the button's click to OnClickSkipButton, so a tap runs from the button through CanSkip to the ad
 * or free card, and from there to HoldForSkipAd and SkipGame. Results are read from the panel's
 * counters, the event list and the log. SetUp loads one reward ad, and the loops that play real
 * ads load another after each round.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerData.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/PanelSteps.h"
#include "level/tasks/AT_TaskBase.h"
#include "tests/support/level/LevelHubRig.h"

// A game of one move with a paid skip, played for task "Task" (slot 4).
class SkipPart_TestPanel : public BaseGamePanel {
public:
    // The scene sets fields by these names. The base's own fields, such as main and zhezhao, are
    // reachable only because f.Base is called as well.
    static void Describe(engine::Fields<SkipPart_TestPanel>& f) {
        f.Base<BaseGamePanel>();
        f.Field("skip", &SkipPart_TestPanel::skip);
        f.Field("task", &SkipPart_TestPanel::task);
    }
    // Setting decided here is what makes CanSkip refuse the next tap, so one game is skipped once.
    void SkipGame() override {
        ++skips;
        decided = true;
        heard += 'S';
    }
    void SetRules(const SkipRules& rules) { skipRules = rules; }
    using BaseGamePanel::CompletePanelTask;
    using BaseGamePanel::FailPanelTask;
    using BaseGamePanel::TaskLive;

    engine::Handle<engine::Node> skip;
    engine::Handle<AT_TaskBase> task;
    // Set by SkipGame, or by a test to play a game that ended some other way.
    bool decided = false;
    int skips = 0;
    int advID = -1;     // -1: the task's souvenir labels the ad
    std::string heard;  // H: held for an ad, R: released, S: skipped

protected:
    // An emptied handle makes this a panel without a task, which the base has to accept when it
    // completes or fails one.
    AT_TaskBase* PanelTask() const override { return task.Get(); }
    engine::Node* SkipButton() const override { return skip.Get(); }
    // The panel's own flag comes first, but an undecided game still needs the base's consent.
    bool CanSkip() const override { return !decided && BaseGamePanel::CanSkip(); }
    // 0 counts as a label of its own, so only a negative advID falls back to the base: advID 0
    // gives "mianguanggao 13/0" in the rules test.
    int SkipAdvID() const override { return advID >= 0 ? advID : BaseGamePanel::SkipAdvID(); }
    // The letters keep the order of calls, which plain counters would lose: "HRS" shows that the
    // release came before the skip.
    void HoldForSkipAd(bool held) override { heard += held ? 'H' : 'R'; }
};

// Registration lets the scene below create the panel from its type name.
QV_COMPONENT(SkipPart_TestPanel);

namespace {

namespace sb = qvtest::scene;

// Goes into the task's achievementID, and the expected ad label is worked out from the same
// number.
constexpr int kSlot = 4;

class PanelSkipPartTest : public levelhub::LevelHubTest {
protected:
    // Ids tie the scene together: the panel is 1, its nodes are 2 to 5 and the task is 6. Each
    // sb::Ref must match the Id of its target, or the panel's field would not find it.
    void SetUp() override {
        LevelHubTest::SetUp();
        using sb::Comp, sb::Obj, sb::Ui;
        const Comp panel = Comp("SkipPart_TestPanel")
                               .Id(1)
                               .Field("main", sb::Ref(2))
                               .Field("zhezhao", sb::Ref(3))
                               .Field("obj_Close", sb::Ref(4))
                               .Field("skip", sb::Ref(5))
                               .Field("task", sb::Ref(6));
        Comp skipButton("Button");
        // The click is bound to the component with id 1, the panel, so the tests cover the wiring
        // as well as the handler.
        skipButton.Field("onClick", sb::List(sb::Call(1, "OnClickSkipButton")));
        sb::Scene scene{
            Obj("LevelMgr").With(Comp("LevelSceneMananger")),
            Obj("Task").With(Comp("AT_TaskBase").Id(6).Field("achievementID", kSlot)),
            Ui("Panel", {panel})
                .Children({Ui("main").Id(2).Child(
                               Ui("btn_Skip", {Comp("Image"), skipButton}).Id(5).Active(false)),
                           Ui("zhezhao").Id(3), Ui("btn_Close", {Comp("Button")}).Id(4)})};
        LoadCity("EMS", scene);
        panel_ = Find<SkipPart_TestPanel>("Panel");
        ASSERT_TRUE(panel_);
        skip_ = panel_->skip.Get();
        // The layout starts with the button off; the tap tests need it on without going through
        // the offer first.
        skip_->SetActive(true);
        LoadRewardAd(0.2);
    }
    template <class T>
    static T* Find(const std::string& node) {
        // Null stands for a missing node as well as for a node without the component.
        engine::Node* n = engine::Node::FindInScenes(node, true);
        return n ? n->GetComponent<T>() : nullptr;
    }
    // The player's tap on the skip button, as the layout wires it.
    void TapSkip() {
        engine::PointerData pd;
        skip_->GetComponent<engine::Button>()->OnClick(pd);
    }
    void UseFreeCards(int n) { data_->localSaveStruct.PlayerBasicDataAsset.freeAdvertising = n; }
    size_t AdsAsked() const {
        size_t n = 0;
        // rfind with position 0 matches only at the start, so this counts ads of whatever kind and
        // label. A skip paid with a free card is counted too.
        for (const std::string& e : Events()) n += e.rfind("mianguanggao ", 0) == 0 ? 1 : 0;
        return n;
    }

    SkipPart_TestPanel* panel_ = nullptr;
    engine::Node* skip_ = nullptr;
};

TEST_F(PanelSkipPartTest, ThePanelEndsAGivenTaskOnceAndLeavesAnEndedOneAlone) {
    AT_TaskBase* task = panel_->task.Get();
    EXPECT_FALSE(panel_->TaskLive()) << "not given yet";
    task->isTaskTrigger = true;
    EXPECT_TRUE(panel_->TaskLive());
    panel_->CompletePanelTask();
    EXPECT_TRUE(task->IsTaskOver());
    EXPECT_FALSE(panel_->TaskLive());
    // Cleared so that lines written by the first completion cannot be taken for a second one.
    log_.Clear();
    panel_->CompletePanelTask();
    panel_->FailPanelTask();
    EXPECT_FALSE(log_.Contains("任务已结束")) << "an ended task is not told again";
    EXPECT_FALSE(log_.Contains("手动使任务失败"));

    // InitTask makes the ended task playable again; it is then marked as given once more, so that
    // the failing path can be seen too.
    task->InitTask();
    task->isTaskTrigger = true;
    panel_->FailPanelTask();
    EXPECT_TRUE(log_.Contains("手动使任务失败"));
    EXPECT_TRUE(task->IsTaskOver());

    panel_->task = {};
    panel_->CompletePanelTask();
    panel_->FailPanelTask();
    EXPECT_FALSE(panel_->TaskLive()) << "a panel without a task has nothing to end";
}

TEST_F(PanelSkipPartTest, ATapPlaysTheAdOfKindTenLabelledByTheTasksSouvenirAndSkipsOnce) {
    // Two cards, though one tap uses one: the second tap could still be paid for, so its silence
    // comes from the decided game.
    UseFreeCards(2);
    TapSkip();
    EXPECT_EQ(panel_->skips, 1);
    ASSERT_FALSE(Events().empty());
    EXPECT_EQ(Events().back(), "mianguanggao 10/" + std::to_string(panelsteps::SkipAdvID(kSlot)));
    EXPECT_TRUE(log_.Contains("看广告成功，跳过玩法"));
    TapSkip();
    EXPECT_EQ(panel_->skips, 1) << "a decided game plays no second ad";
    EXPECT_EQ(AdsAsked(), 1u);
}

TEST_F(PanelSkipPartTest, ATapThatCannotSkipPlaysNoAdAndHidesTheButtonWhenTheRulesSaySo) {
    // Cards are at hand throughout, so a refused tap is not due to a missing ad.
    UseFreeCards(3);
    for (bool hideWhenIdle : {false, true}) {
        SCOPED_TRACE(hideWhenIdle);
        SkipRules rules;
        rules.hideWhenIdle = hideWhenIdle;
        panel_->SetRules(rules);
        panel_->decided = true;
        // Shown again each round, because the round with hideWhenIdle ends with the button hidden.
        skip_->SetActive(true);
        TapSkip();
        EXPECT_EQ(AdsAsked(), 0u);
        EXPECT_EQ(skip_->ActiveSelf(), !hideWhenIdle);
    }
    panel_->decided = false;
    Find<AT_TaskBase>("Task")->CloseTask();
    TapSkip();
    EXPECT_EQ(AdsAsked(), 0u) << "an ended task offers nothing to skip";
}

TEST_F(PanelSkipPartTest, AGameDecidedWhileTheAdPlaysIsNotSkippedAndARefusedAdSkipsNothing) {
    struct Case {
        engine::AdResult result;
        // Whether the game gets decided between the tap and the end of the ad. CanSkip has to be
        // asked again at that point, so a completed ad then skips nothing.
        bool decideMeanwhile;
        int skips;
    };
    for (const Case& c :
         {Case{engine::AdResult::Completed, false, 1}, Case{engine::AdResult::Completed, true, 0},
          Case{engine::AdResult::Skipped, false, 0}}) {
        panel_->skips = 0;
        panel_->decided = false;
        Sdk().QueueAdResult(c.result);
        TapSkip();
        EXPECT_EQ(panel_->skips, 0) << "the ad ends later";
        panel_->decided = c.decideMeanwhile;
        StepSeconds(0.5);
        EXPECT_EQ(panel_->skips, c.skips);
        // A round uses up the loaded ad; the next one needs a new ad and two frames for it to
        // arrive.
        ad_->LoadReward();
        StepFrames(2);
    }
}

// The game holds only while a real ad covers it, and is released before a
// watched ad's skip.
TEST_F(PanelSkipPartTest, TheGameHoldsWhileTheAdPlaysAndIsReleasedBeforeTheSkip) {
    struct Case {
        const char* name;
        engine::AdResult result;
        int freeCards;
        bool decideMeanwhile;
        // The expected letters. A game decided meanwhile hears "H" without "R", since it is over
        // and has nothing to resume. A card gives "S" alone, as no ad covers the game.
        const char* heard;
    };
    for (const Case& c : {Case{"watched", engine::AdResult::Completed, 0, false, "HRS"},
                          Case{"ended unwatched", engine::AdResult::Skipped, 0, false, "HR"},
                          Case{"decided meanwhile", engine::AdResult::Completed, 0, true, "H"},
                          Case{"free-ad card", engine::AdResult::Completed, 1, false, "S"},
                          Case{"no ad ready", engine::AdResult::NotReady, 0, false, ""}}) {
        SCOPED_TRACE(c.name);
        panel_->heard.clear();
        panel_->decided = false;
        UseFreeCards(c.freeCards);
        // A card answers without an ad, so a result queued in that round would be left over for
        // the next one.
        if (c.freeCards == 0) Sdk().QueueAdResult(c.result);
        if (c.result == engine::AdResult::NotReady) StepFrames(2);  // the loaded ad is withdrawn
        TapSkip();
        // The free card has already skipped during the tap and set decided; a plain assignment
        // would wipe that out.
        panel_->decided = panel_->decided || c.decideMeanwhile;
        StepSeconds(0.5);
        EXPECT_EQ(panel_->heard, c.heard);
        ad_->LoadReward();
        StepFrames(2);
    }
}

TEST_F(PanelSkipPartTest, TheRulesChangeTheAdsKindAndItsLogAndAPanelItsLabel) {
    UseFreeCards(1);
    SkipRules rules;
    rules.adKind = 13;
    rules.logOutcome = false;
    panel_->SetRules(rules);
    // 0 instead of the default -1, so the panel's label replaces the one from the task's souvenir.
    panel_->advID = 0;
    TapSkip();
    EXPECT_EQ(panel_->skips, 1);
    EXPECT_EQ(Events().back(), "mianguanggao 13/0");
    // The skip happened, as the count above shows, but logOutcome = false keeps its line out of
    // the log.
    EXPECT_FALSE(log_.Contains("看广告成功，跳过玩法"));
}

TEST_F(PanelSkipPartTest, TheOfferShowsAfterThePopInAndAnAcceptedClosingHidesIt) {
    panel_->OpenGameWindow({});
    // Offered while the panel is still popping in, so the button has to wait for kPopSeconds; the
    // extra 0.05 s steps past that moment.
    panel_->OfferSkip(true);
    EXPECT_FALSE(skip_->ActiveSelf());
    StepSeconds(BaseGamePanel::kPopSeconds + 0.05);
    EXPECT_TRUE(skip_->ActiveSelf());

    panel_->SetCloseLocked(true);
    panel_->CloseWindow();
    EXPECT_TRUE(skip_->ActiveSelf()) << "a locked panel keeps everything as it stands";
    panel_->SetCloseLocked(false);
    panel_->CloseWindow();
    EXPECT_FALSE(skip_->ActiveSelf());
    // Lets the closing run out before the same panel is opened again.
    StepSeconds(1);

    SkipRules keep;
    keep.hideOnClose = false;
    panel_->SetRules(keep);
    panel_->OpenGameWindow({});
    panel_->ShowSkip();
    panel_->CloseWindow();
    EXPECT_TRUE(skip_->ActiveSelf()) << "kept over the closing for the next opening";

    // Withdrawing the offer acts at once, unlike making it.
    panel_->OfferSkip(false);
    EXPECT_FALSE(skip_->ActiveSelf());
}

}  // namespace
