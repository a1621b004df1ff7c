/*
 * Plays the cauldron panel, where bottles are taken from a shelf and poured drop by drop. Potions
 * 0 to 4 need 4, 2, 3, 1 and 3 drops, in any order; one drop too many loses the attempt. Here the
 * panel opens before the request, and the giver is tapped inside it, so the tests call Visit, Open
 * and Trigger in that order. The last right drop sends the tray in, ends the task and keeps the
 * panel from closing until the souvenir is taken.
 */
#include "cities/NMG/TC_Game2_TaoTieTuHai_NMG.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/NMG/AT_IssueTask_TTTH_NMG.h"
#include "tests/cities/NMG/NMGGamesAFixture.h"

namespace {

using Panel = TC_Game2_TaoTieTuHai_NMG;

const std::string kPanel = "TC_Game2_TaoTieTuHai_NMG";
const std::string kMain = kPanel + "/main/";

std::string Bottle(int k) {
    return kMain + "shelf/bottle_" + std::to_string(k) + "/btn";
}

class CauldronTest : public nmggames::NMGGamesTest {
protected:
    void Visit(std::initializer_list<int> finished = {}) {
        Load(finished);
        panel_ = Get<Panel>(kPanel);
        task_ = Get<AT_IssueTask_TTTH_NMG>("task_2");
        ASSERT_TRUE(panel_ && task_);
    }
    bool Open() {
        if (!TapOn("task_2/NMG_TaoTieTuHai")) return false;
        StepSeconds(0.5);
        return ShownAt(kPanel + "/main");
    }
    // The giver sits in the panel, so Open must have succeeded before this tap can land.
    void Trigger() {
        Tap(kMain + "giver_2");
        StepSeconds(0.5);
        ASSERT_TRUE(task_->isTaskTrigger);
    }
    // Potion k taken (unless in hand: its shelf place is empty then) and
    // `drops` drops poured, each let land.
    void Pour(int k, int drops) {
        // With zero drops this only puts the bottle in the hand.
        if (panel_->selectDrug != k) ASSERT_TRUE(PressAt(Bottle(k)));
        EXPECT_FALSE(PressAt(Bottle(k))) << "the bottle in hand is off the shelf";
        for (int i = 0; i < drops; ++i) {
            ASSERT_TRUE(PressAt(kMain + "btn_Pour"));
            // Lets the drop land, since a pour made while one is falling is ignored and would be
            // missing from the count.
            StepSeconds(0.35);
        }
    }
    bool HandShows() { return panel_->drug_bottle->GetNode()->ActiveSelf(); }
    // The button is a child of the bottle's shelf place, and it is that parent which is switched
    // off while the bottle is in the hand.
    bool OnShelf(int k) { return panel_->buttons[k]->GetNode()->Parent()->ActiveSelf(); }
    int MarkersShown() {
        int n = 0;
        for (int j = 0; j < panel_->tips->ChildCount(); ++j)
            if (panel_->tips->GetChild(j)->ActiveSelf()) ++n;
        return n;
    }
    const engine::Sprite* Cauldron() { return panel_->water->GetSprite().get(); }

    Panel* panel_ = nullptr;
    AT_IssueTask_TTTH_NMG* task_ = nullptr;
};

TEST_F(CauldronTest, ThePanelOpensAtOnceButItsBottlesWaitForTheTrigger) {
    Visit();
    ASSERT_TRUE(Open());
    ASSERT_TRUE(PressAt(Bottle(0)));
    EXPECT_FALSE(HandShows());
    EXPECT_EQ(panel_->selectDrug, -1);
    Trigger();
    ASSERT_TRUE(PressAt(Bottle(0)));
    EXPECT_TRUE(HandShows());
    EXPECT_FALSE(OnShelf(0));
    EXPECT_TRUE(OnShelf(1));
    EXPECT_EQ(panel_->selectDrug, 0);
}

TEST_F(CauldronTest, ExactDropsInAnyOrderMoveTheTrayInAndLockThePanelUntilTheSouvenirIsTaken) {
    Visit();
    ASSERT_TRUE(Open());
    Trigger();
    Pour(0, 2);
    Pour(4, 3);
    Pour(0, 0);
    EXPECT_EQ(MarkersShown(), 2) << "a potion taken again keeps its drops";
    EXPECT_EQ(Cauldron(), panel_->waterSps[5].get()) << "the cauldron shows the last drop poured";
    // A second pour while a drop falls is ignored.
    ASSERT_TRUE(PressAt(kMain + "btn_Pour"));
    ASSERT_TRUE(PressAt(kMain + "btn_Pour"));
    StepSeconds(0.35);
    // Two drops from before and one from the double press make three; the next one brings potion 0
    // to the four it needs.
    EXPECT_EQ(panel_->Poured(0), 3);
    Pour(0, 1);
    Pour(3, 1);
    Pour(1, 2);
    Pour(2, 3);
    EXPECT_TRUE(panel_->isOver);
    // The attempt is over with the last drop, but the task ends only after the tray's move, within
    // the 1.1 seconds stepped next.
    EXPECT_FALSE(task_->isTaskEnd) << "the tray moves in first";
    StepSeconds(1.1);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(panel_->IsCanCloseWindow());
    EXPECT_FALSE(HandShows());
    for (int k = 0; k < Panel::kPotions; ++k) EXPECT_TRUE(OnShelf(k)) << k;
    EXPECT_FLOAT_EQ(panel_->pallet->LocalPosition().y, -115);
    panel_->CloseWindow();
    StepSeconds(0.5);
    ASSERT_TRUE(ShownAt(kPanel + "/main")) << "closing would strand the souvenir";
    EXPECT_TRUE(TakeReward(kMain + "giver_2", *task_));
    EXPECT_TRUE(Taken(2));
    EXPECT_TRUE(panel_->IsCanCloseWindow());
    EXPECT_TRUE(PressAt(kMain + "btn_Close"));
    StepSeconds(0.5);
    EXPECT_FALSE(ShownAt(kPanel + "/main"));
}

TEST_F(CauldronTest, OneDropTooManyLosesTheAttemptAndARetryStartsAfresh) {
    Visit();
    ASSERT_TRUE(Open());
    Trigger();
    // Four drops are exactly what potion 0 takes, so the loss below comes from potion 3 alone.
    Pour(0, 4);
    Pour(3, 2);  // potion 3 takes exactly one drop
    EXPECT_TRUE(panel_->isOver);
    CloseFailure();
    // The press lands, but the hand keeps potion 3 until the try-again question is answered.
    ASSERT_TRUE(PressAt(Bottle(1)));
    EXPECT_EQ(panel_->selectDrug, 3) << "the pop-ups hold the attempt";
    AnswerAgain(true);
    EXPECT_FALSE(panel_->isOver);
    for (int k = 0; k < Panel::kPotions; ++k) {
        EXPECT_EQ(panel_->Poured(k), 0) << k;
        EXPECT_TRUE(OnShelf(k)) << k;
    }
    EXPECT_EQ(panel_->selectDrug, -1);
    EXPECT_FALSE(HandShows());
    EXPECT_EQ(MarkersShown(), 0);
    EXPECT_EQ(Cauldron(), panel_->waterSps[0].get());
    EXPECT_FALSE(task_->isTaskEnd);
    // Only the potion just poured is judged for an excess: the rest may
    // still be short.
    Pour(2, 4);
    // Potion 2 takes three drops, so the fourth loses although the other potions have none yet.
    EXPECT_TRUE(panel_->isOver);
    CloseFailure();
    AnswerAgain(false);
    // Declining the retry ends the task and reports the failure, whereas accepting it left the
    // task open.
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_TRUE(FailReported(2));
}

TEST_F(CauldronTest, AFinishedSlotOpensWithTheTrayInPlaceAndStaysInert) {
    Visit({2});
    ASSERT_TRUE(Open());
    // The tray stands at the same height as after a win, though no drop was poured in this visit.
    EXPECT_FLOAT_EQ(panel_->pallet->LocalPosition().x, 39);
    EXPECT_FLOAT_EQ(panel_->pallet->LocalPosition().y, -115);
    ASSERT_TRUE(PressAt(Bottle(0)));
    EXPECT_FALSE(HandShows());
    EXPECT_TRUE(PressAt(kMain + "btn_Close"));
}

TEST_F(CauldronTest, ATimeOutLeavesTheCauldronDead) {
    Visit();
    ASSERT_TRUE(Open());
    Trigger();
    // Takes the bottle before the time-out, so the pour below is refused because the task has
    // ended and not because the hand is empty.
    Pour(3, 0);
    task_->TaskTimeOut();
    ASSERT_TRUE(PressAt(kMain + "btn_Pour"));
    StepSeconds(0.35);
    EXPECT_EQ(panel_->Poured(3), 0);
    EXPECT_TRUE(PressAt(kMain + "btn_Close"));
}

}  // namespace
