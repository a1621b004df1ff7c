// Liaoning's find variants and walkers on the shipped scene: the people and
// the tree (slot 14) in either order, the unlucky find (6), the former giver
// (12), the eggs (7), the ice with looks (8), the dog (11) and the figures
// walking their loops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/LN/AT_IssueTask_BD_LN.h"
#include "cities/LN/AT_IssueTask_JHQ_LN.h"
#include "cities/LN/AT_IssueTask_JNB_LN.h"
#include "cities/LN/AT_IssueTask_SMGS_LN.h"
#include "cities/LN/AT_IssueTask_YW_LN.h"
#include "cities/LN/AT_IssueTask_ZCSC_LN.h"
#include "cities/LN/PersonMove_LN.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/random/RandomGenerator.h"
#include "level/ElementContent.h"
#include "level/chat/ATTriggerChatModel.h"
#include "tests/cities/LN/LNSceneFixture.h"

namespace {

using lnscene::LNSceneTest;

// ---- the people and the tree (slot 14) -------------------------------------------------

constexpr int kTree = 14;

class LNTreeTest : public LNSceneTest {
protected:
    // Slot 13 has to be finished, or the giver of slot 14 does not start the task.
    void Start() {
        Visit({13});
        task_ = Accept<AT_IssueTask_SMGS_LN>(kTree, 2.5);
        ASSERT_TRUE(task_ && task_->isTaskTrigger);
    }
    // Works once for each person in a visit: after the talk smgs_ren_k is hidden and smgs_ren2_k
    // stands in its place, so a second call would fail.
    void Talk(int k) {
        ASSERT_TRUE(TapOn("smgs_ren_" + std::to_string(k))) << k;
        StepFrames(1);
    }
    // A tap on the tree's tap area, while it takes taps.
    bool Shake() {
        // The click goes straight to the element and passes by the collider. The helper therefore
        // checks for itself that the box is there, enabled and in view, and returns false without
        // clicking if not.
        auto* box = Get<engine::BoxCollider2D>("smgs_grove/smgs_tree/shu");
        if (!box || !box->Enabled() || !box->GetNode()->ActiveInHierarchy()) return false;
        box->GetNode()->GetComponent<ElementContent>()->Click(false);
        StepSeconds(0.2);
        return true;
    }
    // Whether a tap on item i counts it (and so finds it).
    bool Finds(int i) {
        // The result of the tap is not used, because a locked item can take a tap and answer with
        // a bubble without being counted. A true result uses the item up, so an item can be asked
        // again only after a false one.
        const int before = task_->nowCount;
        TapOn(Item(kTree, i));
        StepFrames(1);
        return task_->nowCount == before + 1;
    }
    std::vector<bool> Marks() {
        std::vector<bool> out;
        for (int k = 0; k < 3; ++k) out.push_back(ShownAt("smgs_shui_" + std::to_string(k)));
        return out;
    }

    AT_IssueTask_SMGS_LN* task_ = nullptr;
};

TEST_F(LNTreeTest, BeforeSlotThirteenIsFinishedItsGiverDoesNothing) {
    Visit();
    auto* task = Get<AT_IssueTask_SMGS_LN>(TaskPath(kTree));
    ASSERT_TRUE(task);
    // The giver is tapped directly, without Accept, because here the task is expected not to
    // start.
    Tap(Giver(kTree));
    StepSeconds(0.5);
    EXPECT_FALSE(task->isTaskTrigger);
    EXPECT_FALSE(Shake()) << "nor does the tree";
}

TEST_F(LNTreeTest, TalksFirstOpenItemsZeroAndOneThenTheLeavesOpenTheRest) {
    Start();
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(Finds(6)) << "free from the acceptance";
    EXPECT_FALSE(Finds(0));
    EXPECT_EQ(BubbleLines(), std::vector<std::string>{Text(2506)});
    Talk(0);
    EXPECT_EQ(Marks(), (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(ShownAt("smgs_ren_0"));
    EXPECT_TRUE(ShownAt("smgs_ren2_0")) << "each person once";
    // Two more talks complete the three that items 0 and 1 wait for. Item 2 needs the fallen
    // leaves as well, so it stays locked.
    Talk(1);
    Talk(2);
    EXPECT_EQ(Marks(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(Finds(0));
    EXPECT_TRUE(Finds(1));
    EXPECT_FALSE(Finds(2)) << "the tree is still to shake";
    // The third shake brings the leaves down, but items 2 to 5 open only when they have landed.
    // The 3 s step below covers the fall.
    for (int n = 0; n < 3; ++n) ASSERT_TRUE(Shake()) << n;
    EXPECT_FALSE(Finds(3)) << "the leaves are still falling";
    StepSeconds(3);
    EXPECT_FALSE(Shake()) << "the fallen leaves leave no tree to shake";
    for (int i : {2, 3, 4, 5}) EXPECT_TRUE(Finds(i)) << i;
    // Item 7 is the eighth find, after 6, 0, 1, 2, 3, 4 and 5, and so ends the task.
    EXPECT_TRUE(Finds(7));
    EXPECT_TRUE(task_->isTaskEnd);
}

TEST_F(LNTreeTest, ShakesFirstOpenTheLeavesItemsAndTheThirdTalkItemTwo) {
    Start();
    // Three shakes are enough for the leaves. The fourth comes while they are still falling and
    // must be taken without upsetting them.
    for (int n = 0; n < 4; ++n) ASSERT_TRUE(Shake()) << "a fourth shake swings again " << n;
    StepSeconds(3);
    for (int i : {3, 4, 5}) EXPECT_TRUE(Finds(i)) << i;
    EXPECT_FALSE(Finds(2));
    EXPECT_EQ(BubbleLines(), std::vector<std::string>{Text(2506)}) << "item 2's new line";
    // The talks run 2, 0, 1 to show that their number matters and not their order: after two of
    // them item 2 is still locked, and the third opens it.
    Talk(2);
    Talk(0);
    EXPECT_FALSE(Finds(2));
    Talk(1);
    EXPECT_TRUE(Finds(2));
    EXPECT_TRUE(task_->isOneUnLock);
}

// ---- the unlucky find (slot 6) ---------------------------------------------------------

constexpr int kUnlucky = 6;

// A seed whose first draw from 0 to 9 is (or, `zero` false, is not) 0.
uint64_t SeedDrawing(bool zero) {
    // Tries seeds from 1 upwards with a generator of its own, so the search leaves the level's
    // random numbers alone. The result holds for the first draw only, so the level must be seeded
    // right before the tap that is to use it.
    uint64_t seed = 1;
    while ((engine::RandomGenerator(seed).Int(0, 10) == 0) != zero) ++seed;
    return seed;
}

TEST_F(LNSceneTest, AnUnluckyDrawFailsTheTaskEvenAtTheLastItem) {
    Visit();
    auto* task = Accept<AT_IssueTask_JHQ_LN>(kUnlucky);
    ASSERT_TRUE(task);
    for (int i = 0; i < 2; ++i) {
        // Seeded anew before each tap, since every find makes its own draw and a 0 would fail the
        // task.
        engine::Random::SetSeed(SeedDrawing(false));
        ASSERT_TRUE(TapOn(Item(kUnlucky, i)));
    }
    EXPECT_EQ(task->nowCount, 2);
    engine::Random::SetSeed(SeedDrawing(true));
    ASSERT_TRUE(TapOn(Item(kUnlucky, 2)));
    // The unlucky tap uses the item up without adding to the count: it stays at 2 of 3, so the
    // task fails although every item was tapped.
    EXPECT_EQ(task->nowCount, 2) << "nothing counted";
    EXPECT_FALSE(BoxOn(Item(kUnlucky, 2)));
    ASSERT_NO_FATAL_FAILURE(CloseFailureSaying(2547, -1, 1));
    EXPECT_TRUE(task->IsTaskOver());
    EXPECT_FALSE(task->isTaskGet);
    EXPECT_TRUE(FailReported(kUnlucky));
}

TEST_F(LNSceneTest, FindsWithoutAnUnluckyDrawCompleteTheTask) {
    Visit();
    auto* task = Accept<AT_IssueTask_JHQ_LN>(kUnlucky);
    ASSERT_TRUE(task);
    for (int i = 0; i < 3; ++i) {
        engine::Random::SetSeed(SeedDrawing(false));
        ASSERT_TRUE(TapOn(Item(kUnlucky, i)));
    }
    EXPECT_TRUE(task->isTaskEnd);
    EXPECT_FALSE(Failure()->IsOpen());
}

// ---- the former giver (slot 12) --------------------------------------------------------

constexpr int kHunterKin = 12;
constexpr int kBirds = 9;

TEST_F(LNSceneTest, TheBirdShootingsGiverBecomesAnItemOnceItsSouvenirWasTaken) {
    Visit();
    auto* task = Get<AT_IssueTask_JNB_LN>(TaskPath(kHunterKin));
    ASSERT_TRUE(task);
    Tap(Giver(kHunterKin));
    StepSeconds(0.5);
    EXPECT_FALSE(task->isTaskTrigger) << "not offered before slot 9 is finished";
    EXPECT_TRUE(Get<AT_TriggerElement>(Giver(kBirds)));

    // The second visit loads the scene with slot 9 finished, so the task is looked up again and
    // the old pointer is not used further.
    Visit({kBirds});
    task = Get<AT_IssueTask_JNB_LN>(TaskPath(kHunterKin));
    // The same node has changed its part: its trigger is gone and a task item has taken its place,
    // with a name of its own.
    EXPECT_FALSE(Get<AT_TriggerElement>(Giver(kBirds)));
    auto* hunter = Get<AT_TaskItem>(Giver(kBirds));
    ASSERT_TRUE(hunter);
    EXPECT_EQ(hunter->taskItemName, Text(2526));
    EXPECT_EQ(hunter->taskNameLocalizationID, 2526);
    // Two items of its own plus the former giver make three. The giver is tapped between the other
    // two below, so the end depends on all three and not on the giver coming last.
    ASSERT_EQ(task->ATelements.size(), 3u);
    EXPECT_FALSE(TapOn(Giver(kBirds))) << "an item opens with its task";
    Ask(kHunterKin);
    EXPECT_TRUE(TapOn(Item(kHunterKin, 0)));
    EXPECT_TRUE(TapOn(Giver(kBirds)));
    EXPECT_TRUE(TapOn(Item(kHunterKin, 1)));
    EXPECT_TRUE(task->isTaskEnd);
}

// ---- the eggs (slot 7) and the ice (slot 8) --------------------------------------------

TEST_F(LNSceneTest, EachFindShowsTheNextEggWhicheverItemAndNoneBeyondTheList) {
    Visit();
    auto* task = Accept<AT_IssueTask_YW_LN>(7);
    ASSERT_TRUE(task);
    // Read afresh at each call, as the eggs change with every find.
    auto eggs = [&] {
        std::vector<bool> out;
        for (int k = 0; k < 3; ++k) out.push_back(ShownAt("yw_egg_" + std::to_string(k)));
        return out;
    };
    EXPECT_EQ(eggs(), (std::vector<bool>{false, false, false}));
    // Item 2 is found first and yet egg 0 appears: the egg follows the number of finds, not the
    // item's index.
    ASSERT_TRUE(TapOn(Item(7, 2)));
    EXPECT_EQ(eggs(), (std::vector<bool>{true, false, false}));
    ASSERT_TRUE(TapOn(Item(7, 0)));
    EXPECT_EQ(eggs(), (std::vector<bool>{true, true, false}));
    task->egg.pop_back();  // a list shorter than the finds
    // The third find has no egg left to show, but it still counts and ends the task.
    ASSERT_TRUE(TapOn(Item(7, 1)));
    EXPECT_EQ(eggs(), (std::vector<bool>{true, true, false}));
    EXPECT_TRUE(task->isTaskEnd);
}

TEST_F(LNSceneTest, TheSixthIceBlockTakesTwoLooksAndHalfItsSizeBeforeItCounts) {
    Visit();
    auto* task = Accept<AT_IssueTask_BD_LN>(8);
    ASSERT_TRUE(task);
    // An ordinary item is found first, so the count stands at 1 and any find counted too early on
    // the block would show as 2.
    ASSERT_TRUE(TapOn(Item(8, 0)));
    EXPECT_EQ(task->nowCount, 1) << "other items count at once";
    auto* block = Get<AT_TaskItem>(Item(8, 5));
    // The block goes through stateIma[0] on the first tap and stateIma[1] at half size on the
    // second. Neither tap adds to the count, and only the third does.
    ASSERT_TRUE(TapOn(Item(8, 5)));
    EXPECT_EQ(block->ElementContent()->SprteR()->sprite, task->stateIma[0]);
    ASSERT_TRUE(TapOn(Item(8, 5)));
    EXPECT_EQ(block->ElementContent()->SprteR()->sprite, task->stateIma[1]);
    EXPECT_FLOAT_EQ(block->GetNode()->LocalScale().x, 0.5f);
    EXPECT_EQ(task->nowCount, 1);
    ASSERT_TRUE(TapOn(Item(8, 5)));
    EXPECT_EQ(task->nowCount, 2) << "the third tap finds it";
}

// ---- the dog (slot 11) -----------------------------------------------------------------

TEST_F(LNSceneTest, TheDogAnswersEachFurtherTapWithItsNextLineAndShowsTheBoneWhenDone) {
    Visit();
    auto* task = Get<AT_IssueTask_ZCSC_LN>(TaskPath(11));
    ASSERT_TRUE(task);
    // The dog stands exactly where zcsc_dong lies, which is hidden at the start of the visit.
    EXPECT_EQ(At(Giver(11))->LocalPosition(), At("zcsc_dong")->LocalPosition());
    EXPECT_FALSE(ShownAt("zcsc_dong"));
    Tap(Giver(11));
    StepSeconds(0.1);
    ATTriggerChatModel* bubble = task->chatModel.Get();
    ASSERT_TRUE(bubble);
    // The bubble breaks its text into lines, so the line breaks are taken out before the text is
    // compared.
    std::string shown = bubble->GetChatStr();
    std::erase(shown, '\n');
    EXPECT_EQ(shown, task->triggerChatStr + " " + Text(2516)) << "the request and line 0";
    // Only 0.1 s after the first tap the bubble is still up, so this tap must not move on to the
    // next line.
    Tap(Giver(11));
    EXPECT_EQ(task->nowCickCount, 0) << "ignored while the bubble shows";
    // The lines run from 2516 to 2521, index 0 to 5. The sixth round asks for min(6, 5) = 5 and so
    // gets 2521 again: the last line repeats and the count stops. The 2.6 s let the previous
    // bubble go, or the tap would be ignored.
    for (int line = 1; line <= 6; ++line) {
        StepSeconds(2.6);
        Tap(Giver(11));
        EXPECT_EQ(task->nowCickCount, std::min(line, 5));
        shown = bubble->GetChatStr();
        std::erase(shown, '\n');
        EXPECT_EQ(shown, Text(2516 + std::min(line, 5)));
    }
    StepSeconds(2.6);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(TapOn(Item(11, i)));
    EXPECT_TRUE(task->isTaskEnd);
    EXPECT_TRUE(ShownAt("zcsc_bone"));
}

// ---- the walkers -----------------------------------------------------------------------

TEST_F(LNSceneTest, AWalkerWaitsOneToThreeSecondsThenWalksItsRoundInFifteen) {
    Visit();
    auto* walker = Get<PersonMove_LN>("walker_0");
    // The walk has to be running from the visit itself, before the test starts it again.
    ASSERT_TRUE(walker && walker->tween.IsActive());
    const engine::Vec3 start = At("walk_0_0")->Position();
    // Walked again from its first point, as when its object starts.
    walker->tween.Kill();
    walker->GetNode()->SetPosition(start);
    walker->Move();
    double waited = 0;
    // Counts frames of 1/60 s until the walker has left its start. The 5 s limit ends the loop for
    // a walker that never moves, which then fails the upper bound below.
    while ((walker->GetNode()->Position() - start).Length() < 1e-3f && waited < 5) {
        StepFrames(1);
        waited += 1.0 / 60;
    }
    // The pause is 1 to 3 s. The 0.05 s on either side allow for counting in whole frames and for
    // the first tiny movement.
    EXPECT_GE(waited, 0.95);
    EXPECT_LE(waited, 3.05);
    // 7.5 s is half of the 15 s round, when the walker should be at walk_0_1.
    StepSeconds(7.5);
    EXPECT_LT((walker->GetNode()->Position() - At("walk_0_1")->Position()).Length(), 0.1f);
}

}  // namespace
