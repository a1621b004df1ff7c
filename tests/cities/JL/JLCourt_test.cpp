// The court's two panels in the shipped scene, each holding its giver: the
// courtroom, whose evidence makes choice 2 the right verdict, and the
// court-rank lineup, put in order by swaps. Solving the courtroom releases
// the costume's shoes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/JL/AT_IssueTask_RZS_JL.h"
#include "cities/JL/AT_IssueTask_THG_JL.h"
#include "cities/JL/AT_IssueTask_XZ_JL.h"
#include "cities/JL/AT_TaskItem_RZS_JL.h"
#include "cities/JL/AT_TaskItem_THG_JL.h"
#include "cities/JL/Game1_THG_JL.h"
#include "cities/JL/Game1_THG_JL_People.h"
#include "cities/JL/Game5_RZS_JL.h"
#include "engine/ui/Image.h"
#include "tests/cities/JL/JLSceneFixture.h"

namespace {

using jlscene::JLSceneTest;

// ---- the courtroom --------------------------------------------------------------------

const std::string kCourt = "Game5_RZS_JL";

class JLCourtroom : public JLSceneTest {
protected:
    // Loading is left to each test because the finished slots differ: 5 is the court case itself,
    // 9 the costume whose shoes depend on it.
    void Load(std::initializer_list<int> finished = {}) {
        LoadJL(finished);
        task_ = Task<AT_IssueTask_RZS_JL>(5);
        panel_ = PanelOf<Game5_RZS_JL>(kCourt);
        costume_ = Task<AT_IssueTask_XZ_JL>(9);
        ASSERT_TRUE(task_ && panel_ && costume_);
    }
    void OpenAndGive() {
        Tap("JL_FaTing");
        StepSeconds(0.5);
        ASSERT_TRUE(PanelOpen(kCourt));
        Ask(Judge(), 2.6);
        ASSERT_TRUE(task_->isTriggerTask);
    }
    static std::string Judge() { return In(kCourt, "t/giver_5"); }
    static std::string Suspect(int i) { return In(kCourt, "t/item_5_" + std::to_string(i)); }
    // Only the press is asserted, not that the evidence opened, so the same step also serves a
    // case that has not been given, where the press lands and the courtroom stays in view.
    void OpenEvidence() {
        ASSERT_TRUE(PressIn(kCourt, "t/btn_Evidence"));
        StepSeconds(0.5);
    }
    void CloseEvidence() {
        ASSERT_TRUE(PressIn(kCourt, "evidence/btn_CloseEvi"));
        StepSeconds(0.5);
    }
    // Ticks clue mark `i` on its page.
    void Tick(int i) {
        // Four marks share a page: mark 6 is on page 1 and mark 10 on page 2. The tab is pressed
        // first to bring the mark's page up.
        const int page = i / 4;
        ASSERT_TRUE(PressIn(kCourt, "evidence/tabs/tab_" + std::to_string(page)));
        ASSERT_TRUE(PressLive(
            kCourt, "evidence/page_" + std::to_string(page) + "/clue_" + std::to_string(i)))
            << i;
        StepSeconds(0.3);
    }
    void TickAll(const std::vector<int>& clues) {
        OpenEvidence();
        for (int i : clues) Tick(i);
        CloseEvidence();
    }
    // The judge's tap that opens the choice bubble, then the verdict.
    void Accuse(int suspect) {
        // Once the case is given, tapping the judge opens the choices; before that the same tap
        // gives the case.
        Ask(Judge(), 0.5);
        // A finger's tap: the choice must be what the screen point picks.
        ASSERT_TRUE(TapScreen(In(kCourt, "t/paopaoAt/paopao/choice_5_" + std::to_string(suspect)) +
                              "/main/content"));
        StepSeconds(0.5);
    }
    bool SkipShown() { return ShownAt(In(kCourt, "t/btn_Skip")); }

    AT_IssueTask_RZS_JL* task_ = nullptr;
    Game5_RZS_JL* panel_ = nullptr;
    AT_IssueTask_XZ_JL* costume_ = nullptr;
};

TEST_F(JLCourtroom, EvidenceOpensOnlyForAGivenCaseAndEightCluesLeaveEveryVerdictWrong) {
    Load();
    Tap("JL_FaTing");
    StepSeconds(0.5);
    OpenEvidence();
    EXPECT_TRUE(ShownAt(In(kCourt, "t"))) << "no case given yet";
    Ask(Judge(), 2.6);
    ASSERT_TRUE(task_->isTriggerTask);
    OpenEvidence();
    EXPECT_FALSE(ShownAt(In(kCourt, "t")));
    EXPECT_TRUE(ShownAt(In(kCourt, "zhezhao1")));
    // containsNum holds the clues still to be found. These ticks cover eight of the nine clues and
    // mark 4, which is not among them, so 11 is left over and no choice counts as right yet:
    // rightChoose stays -1.
    for (int i : {0, 1, 2, 6, 7, 8, 9, 10, 4}) Tick(i);
    EXPECT_EQ(panel_->containsNum, std::vector<int>{11});
    EXPECT_EQ(task_->rightChoose, -1);
    CloseEvidence();
    EXPECT_TRUE(ShownAt(In(kCourt, "t")));
    EXPECT_TRUE(SkipShown());
    // Choice 2 is the right one when all nine clues are found, so this failure comes from the
    // missing clue alone.
    Accuse(2);
    CloseFailureSaying(AT_IssueTask_RZS_JL::kFailText, AT_IssueTask_RZS_JL::kAgainText);
    AnswerAgain(true, 1);
    // A retry starts the evidence from nothing: the full clue list is back, and the marks are
    // empty and can be tapped again.
    EXPECT_EQ(task_->clickTimes, 0);
    EXPECT_EQ(panel_->containsNum, Game5_RZS_JL::Clues());
    for (auto& h : task_->allEvi) {
        EXPECT_FLOAT_EQ(h->FillAmount(), 0);
        EXPECT_TRUE(h->RaycastTarget());
    }
}

TEST_F(JLCourtroom, NineCluesMakeChoiceTwoRightAcrossARetryAndTheSolvedCaseHoldsItsPanel) {
    Load();
    OpenAndGive();
    TickAll(Game5_RZS_JL::Clues());
    EXPECT_EQ(task_->rightChoose, 2);
    Accuse(0);
    CloseFailureSaying(AT_IssueTask_RZS_JL::kFailText, AT_IssueTask_RZS_JL::kAgainText);
    AnswerAgain(true, 1);
    // The retry refills the list of clues to find but does not take back the verdict they led to,
    // so the right choice works below without ticking anything again.
    EXPECT_EQ(panel_->containsNum.size(), 9u) << "the clues are open again";
    EXPECT_EQ(task_->rightChoose, 2) << "the right choice is kept";
    Ask(Judge(), 2.6);  // the judge's line again, and the choice bubble
    ASSERT_TRUE(TapScreen(In(kCourt, "t/paopaoAt/paopao/choice_5_2/main/content")));
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5)) << "after the success pop-up";
    EXPECT_FALSE(SkipShown());
    // The judge stands inside this panel, so its close button is held from the solving until the
    // reward has been taken there.
    EXPECT_TRUE(panel_->IsCloseLocked());
    EXPECT_FALSE(ShownAt(In(kCourt, "btn_Close")));
    EXPECT_TRUE(BoxOn(Item(9, 3))) << "the costume's shoes are released";
    ASSERT_TRUE(TakeReward(Judge(), *task_));
    EXPECT_FALSE(panel_->IsCloseLocked());
    EXPECT_TRUE(ShownAt(In(kCourt, "btn_Close")));
}

TEST_F(JLCourtroom, AFailedAdLeavesTheCaseOpenAndAWatchedOneSolvesIt) {
    Load();
    OpenAndGive();
    // NextAd sets the outcome before the press that asks for the ad. A skipped ad must leave the
    // case running, so that the second press can still solve it.
    NextAd(engine::AdResult::Skipped);
    ASSERT_TRUE(PressIn(kCourt, "t/btn_Skip"));
    StepSeconds(1);
    EXPECT_TRUE(task_->isTriggerTask);
    EXPECT_TRUE(SkipShown());
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressIn(kCourt, "t/btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5));
    EXPECT_FALSE(task_->isTriggerTask);
    EXPECT_EQ(Get<AT_TaskItem_RZS_JL>(Suspect(0))->chatStr, "我一整天都在家里。");
}

TEST_F(JLCourtroom, ATimeOutClosesTheChoiceBubbleHidesTheSkipAndRestoresTheSuspectsLines) {
    Load();
    OpenAndGive();
    // While the case runs this suspect protests; the timeout has to bring the suspect's own line
    // back, as checked below.
    EXPECT_EQ(Get<AT_TaskItem_RZS_JL>(Suspect(1))->chatStr,
              Text(AT_IssueTask_RZS_JL::kProtestText));
    Ask(Judge(), 0.5);
    EXPECT_FLOAT_EQ(At(In(kCourt, "t/paopaoAt/paopao"))->LocalScale().x, 1);
    task_->TaskTimeOut();
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(At(In(kCourt, "t/paopaoAt/paopao"))->LocalScale().x, 0);
    EXPECT_FALSE(SkipShown());
    EXPECT_FALSE(task_->isTriggerTask);
    EXPECT_EQ(Get<AT_TaskItem_RZS_JL>(Suspect(1))->chatStr, "这双船型木鞋是我在路边捡的。");
    // The bubble is closed, so the verdict is called directly. Setting rightChoose to 2 first
    // makes it one that would win an open case, so the absence of a success comes from the case
    // being closed.
    task_->rightChoose = 2;
    task_->ClickPaopao(2);
    StepSeconds(4);
    EXPECT_FALSE(Success()->IsOpen()) << "a closed case takes no verdict";
    EXPECT_TRUE(FailReported(5));
}

TEST_F(JLCourtroom, ASolvedCaseOffersTheShoesAtLoadAndSuspectOneHandsThemOverOnce) {
    Load({5});
    EXPECT_TRUE(BoxOn(Item(9, 3))) << "offered at once";
    Ask(9, 2.5);
    EXPECT_TRUE(BoxOn(Item(9, 3)));
    Tap("JL_FaTing");
    StepSeconds(0.5);
    ASSERT_TRUE(TapOn(Suspect(1)));
    StepSeconds(1);
    EXPECT_TRUE(costume_->isGetWoodenShoes);
    // The shoes are item 3 of the costume, so the hand-over raises that item's count and the total
    // together. The second tap below must leave the total at 1.
    EXPECT_EQ(costume_->count_ele[3], 1);
    EXPECT_EQ(costume_->nowCount, 1);
    StepSeconds(3);
    ASSERT_TRUE(TapOn(Suspect(1)));
    StepSeconds(1);
    EXPECT_EQ(costume_->nowCount, 1) << "only once";
}

TEST_F(JLCourtroom, ALoadWithCourtAndCostumeDoneShowsThePerformerInCostumeAndNoShoes) {
    Load({5, 9});
    EXPECT_FALSE(ShownAt(Giver(9)));
    EXPECT_TRUE(ShownAt(Item(7, 7)));
    EXPECT_FALSE(BoxOn(Item(9, 3)));
}

// ---- the lineup ------------------------------------------------------------------------

const std::string kLineup = "Game1_THG_JL";

class JLLineup : public JLSceneTest {
protected:
    // The panel is opened here, so each lineup test starts after the first opening has shuffled
    // the ladies.
    void SetUp() override {
        JLSceneTest::SetUp();
        LoadJL();
        task_ = Task<AT_IssueTask_THG_JL>(1);
        panel_ = PanelOf<Game1_THG_JL>(kLineup);
        ASSERT_TRUE(task_ && panel_);
        Tap("JL_GongMen");
        StepSeconds(0.5);
        ASSERT_TRUE(PanelOpen(kLineup));
    }
    static std::string Lady(int i) { return In(kLineup, "ladies/item_1_" + std::to_string(i)); }
    // Indexed by lady and not by place: nowPos is where she stands and id is the place she belongs
    // on. Lady 2 on place 5 puts a 5 at index 2 of Places().
    Game1_THG_JL_People* Place(int i) { return task_->game1_THG_JL_Peoples[i].Get(); }
    std::vector<int> Places() {
        std::vector<int> out;
        for (int i = 0; i < 8; ++i) out.push_back(Place(i)->nowPos);
        return out;
    }
    void Give() {
        Ask(In(kLineup, "giver_1"), 2.6);
        ASSERT_TRUE(task_->isTriggerTask);
    }

    AT_IssueTask_THG_JL* task_ = nullptr;
    Game1_THG_JL* panel_ = nullptr;
};

TEST_F(JLLineup, TheFirstOpeningShufflesOnceAndEachLadyStandsOnHerPlace) {
    const std::vector<int> shuffled = Places();
    std::vector<int> sorted = shuffled;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_NE(shuffled, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7})) << "seed 1 moves someone";
    for (int i = 0; i < 8; ++i) {
        const int p = Place(i)->nowPos;
        EXPECT_FLOAT_EQ(At(Lady(i))->LocalPosition().x,
                        At(In(kLineup, "places/place_" + std::to_string(p)))->LocalPosition().x);
        // The sprite follows the parity of the place, not the lady: place 3 takes sprite 0 and
        // place 4 takes sprite 1. A move between an odd and an even place therefore has to change
        // it.
        EXPECT_EQ(Get<engine::Image>(Lady(i) + "/main/content")->GetSprite(),
                  Place(i)->peopleSpites[p % 2 == 1 ? 0 : 1]);
    }
    ASSERT_TRUE(PressIn(kLineup, "btn_Close"));
    StepSeconds(0.6);
    Tap("JL_GongMen");
    StepSeconds(0.5);
    EXPECT_EQ(Places(), shuffled) << "a second opening keeps the order";
}

TEST_F(JLLineup, ATapSelectsASecondOnHerDeselectsAndSwapsPutTheLadiesInOrder) {
    Give();
    const float y = At(Lady(0))->LocalPosition().y;
    ASSERT_TRUE(TapOn(Lady(0)));
    EXPECT_EQ(task_->selectedId, 0);
    EXPECT_NE(At(Lady(0))->LocalPosition().y, y) << "she steps back";
    StepSeconds(0.3);
    EXPECT_EQ(BubbleLines(true), std::vector<std::string>{Text(2702)});
    ASSERT_TRUE(TapOn(Lady(0)));
    EXPECT_EQ(task_->selectedId, -1);
    EXPECT_FLOAT_EQ(At(Lady(0))->LocalPosition().y, y);
    // Each swap brings the first-tapped lady home.
    for (int guard = 0; guard < 8 && !task_->isTaskEnd; ++guard) {
        // Finds the first lady away from home. With none left the loop breaks off, since isTaskEnd
        // turns true only after the success pop-up.
        int off = -1;
        for (int i = 0; i < 8 && off < 0; ++i)
            if (Place(i)->nowPos != Place(i)->id) off = i;
        if (off < 0) break;
        // The lady now standing on that home place. If lady 0 is on place 3 and lady 5 on place 0,
        // tapping 0 and then 5 sends lady 0 home and lady 5 to place 3. Each swap settles at least
        // one lady, so eight passes are enough.
        int there = -1;
        for (int j = 0; j < 8; ++j)
            if (Place(j)->nowPos == Place(off)->id) there = j;
        ASSERT_TRUE(TapOn(Lady(off)));
        ASSERT_TRUE(TapOn(Lady(there)));
        EXPECT_EQ(Place(off)->nowPos, Place(off)->id);
        StepSeconds(0.3);
    }
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5)) << "after the success pop-up";
    EXPECT_TRUE(panel_->IsCloseLocked());
    EXPECT_FALSE(task_->isTriggerTask);
    ASSERT_TRUE(TakeReward(In(kLineup, "giver_1"), *task_));
    EXPECT_FALSE(panel_->IsCloseLocked());
}

TEST_F(JLLineup, ASkipPutsEveryLadyOnHerPlaceAndNoneCanBeTappedUntilTheSuccess) {
    Give();
    // A lady is already selected when the skip comes, so the skip must also cope with a swap half
    // made.
    ASSERT_TRUE(TapOn(Lady(3)));
    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressIn(kLineup, "btn_Skip"));
    StepSeconds(0.5);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Place(i)->nowPos, Place(i)->id) << i;
        EXPECT_FALSE(BoxOn(Lady(i))) << i;
    }
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 5));
    EXPECT_EQ(Get<AT_TaskItem_THG_JL>(Lady(0))->chatStr, "本宫最爱赏花。");
}

}  // namespace
