// The Hukou waterfall's tasks in the place, played by taps on the shipped
// scene: the height ordering (slot 5), the beads (6), the glass jar (7),
// the sun-protection list (8), the flowers (9) and the river god (10).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "cities/HKPB/AT_Issue_BS_HKPB.h"
#include "cities/HKPB/AT_Issue_CLXP_HKPB.h"
#include "cities/HKPB/AT_Issue_LJJLH_HKPB.h"
#include "cities/HKPB/AT_Issue_RZZS_HKPB.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/PXUtils.h"
#include "level/tasks/AT_IssueTask.h"
#include "tests/cities/HKPB/HKPBSceneFixture.h"

namespace {

// Only the visit is common to these tasks. Each test or derived fixture asks its own giver,
// because some checks need the scene before its task has started.
class HKPBPlaceTest : public hkpbscene::HKPBSceneTest {
protected:
    void SetUp() override {
        HKPBSceneTest::SetUp();
        Visit();
    }
    static float LocalY(const std::string& path) { return At(path)->LocalPosition().y; }
};

// ---- the height ordering (slot 5) ---------------------------------------------------------

TEST(HKPBHeights, AnOrderDiffersAtItsFirstWrongPlace) {
    // Each entry is the item that belongs at that place, so item 4 comes first and item 3 last.
    const std::array<int, 5> right{4, 2, 0, 1, 3};
    struct Case {
        std::vector<int> queue;
        int first;
    };
    // The result is the index of the first mismatch, or -1 for a full match. 4, 2, 0, 3, 1 goes
    // wrong at index 3. A queue that is right but too short differs at its own length, so 4, 2
    // gives 2.
    for (const Case& c : {Case{{4, 2, 0, 1, 3}, -1}, Case{{4, 2, 0, 3, 1}, 3},
                          Case{{0, 1, 2, 3, 4}, 0}, Case{{4, 2}, 2}})
        EXPECT_EQ(AT_Issue_RZZS_HKPB::FirstDifference(c.queue, right), c.first);
}

class HKPBHeightsTest : public HKPBPlaceTest {
protected:
    void SetUp() override {
        HKPBPlaceTest::SetUp();
        task_ = TaskAt<AT_Issue_RZZS_HKPB>(5);
        ASSERT_TRUE(task_);
    }
    // One choice is two taps: the tag opens the options, which have grown to scale 3 after 0.6
    // seconds, and the option then places its stone. It works only once the task has been
    // accepted.
    void Choose(int item) {
        Tap("hkpb_tag");
        StepSeconds(0.6);
        EXPECT_NEAR(At("hkpb_options")->LocalScale().x, 3, 1e-3);
        Tap("hkpb_options/option_" + std::to_string(item));
        StepSeconds(0.3);
    }
    AT_Issue_RZZS_HKPB* task_ = nullptr;
};

TEST_F(HKPBHeightsTest, TheStonesTellTheirHeightsAndTheRightOrderWins) {
    Tap("hkpb_tag");
    StepSeconds(0.6);
    EXPECT_NEAR(At("hkpb_options")->LocalScale().x, 0, 1e-3) << "nothing before the task";
    Ask(5, 0.5);
    std::vector<std::string> lines = BubbleLines();
    std::vector<std::string> heights;
    for (int k = 0; k < 5; ++k) heights.push_back(Text(AT_Issue_RZZS_HKPB::kFirstLine + k));
    // Which stone says which line is left open, so both lists are sorted and only their contents
    // are compared.
    std::sort(lines.begin(), lines.end());
    std::sort(heights.begin(), heights.end());
    EXPECT_EQ(lines, heights);
    const std::array<int, 5> order{4, 2, 0, 1, 3};
    for (int p = 0; p < 5; ++p) {
        // Stone order[p] must land on place p. The first round sends stone 4 to poss[0], and its
        // option then disappears so that it cannot be chosen twice.
        Choose(order[static_cast<size_t>(p)]);
        const std::string stone = Item(5, order[static_cast<size_t>(p)]);
        EXPECT_NEAR(At(stone)->LocalPosition().x, task_->poss[static_cast<size_t>(p)].x, 1e-4);
        EXPECT_NEAR(At(stone)->LocalScale().x, 0.4f, 1e-4);
        EXPECT_FALSE(
            ShownAt("hkpb_options/option_" + std::to_string(order[static_cast<size_t>(p)])));
        // The tag moves on to the next free place. After the fifth stone there is none, and the
        // tag is hidden instead.
        if (p < 4)
            EXPECT_NEAR(At("hkpb_tag")->LocalPosition().x,
                        task_->tag_poss[static_cast<size_t>(p + 1)].x, 1e-4);
    }
    EXPECT_FALSE(ShownAt("hkpb_tag"));
    ASSERT_TRUE(Success()->IsOpen());
    ASSERT_TRUE(StepUntil([&] { return task_->IsTaskOver(); }, 5));
    EXPECT_TRUE(TakeReward(Giver(5), *task_));
}

TEST_F(HKPBHeightsTest, AWrongOrderFailsAfterTheFifthAndTheRetryPutsEveryStoneBack) {
    Ask(5, 0.5);
    // The resting place is read before any stone moves, to compare with after the retry.
    const engine::Vec3 home = At(Item(5, 3))->LocalPosition();
    // The order is already wrong at the fourth stone, where 3 stands in place of 1, yet no failure
    // may show until all five are placed.
    for (int item : {4, 2, 0, 3}) {
        Choose(item);
        EXPECT_FALSE(Failure()->IsOpen());
    }
    Choose(1);
    CloseFailureSaying(AT_Issue_RZZS_HKPB::kReasonText, AT_Issue_RZZS_HKPB::kAgainText, 0.5);
    AnswerAgain(true);
    EXPECT_NEAR(At(Item(5, 3))->LocalPosition().x, home.x, 1e-4);
    EXPECT_NEAR(At(Item(5, 3))->LocalPosition().y, home.y, 1e-4);
    EXPECT_NEAR(At(Item(5, 3))->LocalScale().x, 0.4f, 1e-4) << "their scale stays";
    EXPECT_TRUE(ShownAt("hkpb_tag"));
    EXPECT_NEAR(At("hkpb_tag")->LocalPosition().x, task_->tag_poss[0].x, 1e-4);
    // The tag's picture changes along with its place, so a retry has to reset both.
    EXPECT_EQ(Get<engine::SpriteRenderer>("hkpb_tag/look")->sprite, task_->tag_sps[0]);
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(ShownAt("hkpb_options/option_" + std::to_string(k)));
    // A queue left filled would carry the old stones into the next try's comparison.
    EXPECT_TRUE(task_->queues.empty());
}

// ---- the beads (slot 6) ---------------------------------------------------------------------

// The first bead of each of the nine kinds, and a bead of a kind already
// among them (kinds 3 7 1 5 9 2 7 4 6 2 8 5 in item order).
constexpr std::array<int, 9> kNineKinds{0, 1, 2, 3, 4, 5, 7, 8, 10};
// Item 6 is of kind 7, like item 1. The items left out of the list above, 6, 9 and 11, repeat
// kinds 7, 2 and 5.
constexpr int kSecondSeven = 6;

class HKPBBeadsTest : public HKPBPlaceTest {
protected:
    void SetUp() override {
        HKPBPlaceTest::SetUp();
        task_ = TaskAt<AT_Issue_LJJLH_HKPB>(6);
        ASSERT_TRUE(task_);
        Ask(6, 0.5);
        ASSERT_TRUE(task_->isTaskTrigger);
    }
    // Counts the beads on the string by their nodes, apart from the task's own nowCount, so that
    // the tests can check one against the other.
    int BeadsShown() {
        int n = 0;
        for (int k = 0; k < 9; ++k) n += ShownAt("hkpb_beads/bead_" + std::to_string(k));
        return n;
    }
    AT_Issue_LJJLH_HKPB* task_ = nullptr;
};

TEST_F(HKPBBeadsTest, NineDifferentKindsWinAtNineOfNine) {
    EXPECT_EQ(task_->setCount, 9);
    for (int i : kNineKinds) {
        // Checked before every tap, so the task may not end until the ninth bead is taken.
        EXPECT_FALSE(task_->IsTaskOver());
        ASSERT_TRUE(TapOn(Item(6, i))) << i;
        StepSeconds(0.3);
    }
    EXPECT_EQ(task_->nowCount, 9);
    EXPECT_EQ(BeadsShown(), 9);
    EXPECT_TRUE(task_->IsTaskOver());
    EXPECT_TRUE(task_->isOver);
    EXPECT_TRUE(TakeReward(Giver(6), *task_));
}

TEST_F(HKPBBeadsTest, AKindTakenTwiceFailsAtOnceAndTheRetryPutsEveryBeadBack) {
    // These are kinds 3, 7 and 1, so the bead tapped next repeats the second of them.
    for (int i : {0, 1, 2}) {
        TapOn(Item(6, i));
        StepSeconds(0.3);
    }
    ASSERT_TRUE(TapOn(Item(6, kSecondSeven)));
    EXPECT_EQ(task_->nowCount, 3) << "nothing counts for it";
    // The flag is set by a failure as well as by a win. It means that picking has stopped, not
    // that the task was won.
    EXPECT_TRUE(task_->isOver);
    // Item 3 is of kind 5, which is still missing, so only the stop on picking keeps the count at
    // 3.
    TapOn(Item(6, 3));
    EXPECT_EQ(task_->nowCount, 3) << "no picks while the pop-ups show";
    CloseFailureSaying(AT_Issue_LJJLH_HKPB::kReasonText, AT_Issue_LJJLH_HKPB::kAgainText, 0.5);
    AnswerAgain(true);
    EXPECT_EQ(task_->nowCount, 0);
    EXPECT_EQ(BeadsShown(), 0);
    // All twelve beads must take taps again, both those picked and those never touched.
    for (int i = 0; i < 12; ++i) EXPECT_TRUE(BoxOn(Item(6, i))) << i;
    EXPECT_TRUE(ShownAt(Item(6, 0) + "/main")) << "a bead taken before is back";
    // The bead that caused the failure now counts as the first of its kind, which shows that the
    // kinds taken were cleared along with the count.
    ASSERT_TRUE(TapOn(Item(6, kSecondSeven)));
    EXPECT_EQ(task_->nowCount, 1) << "a new try counts it";
}

// ---- the glass jar (slot 7) -------------------------------------------------------------------

TEST_F(HKPBPlaceTest, StonesRaiseTheWaterAndTheCrowEndsTheTask) {
    auto* task = TaskAt<AT_Issue_BS_HKPB>(7);
    ASSERT_TRUE(task);
    Ask(7, 0.5);
    ASSERT_TRUE(ShownAt("hkpb_jar/water"));
    // The level is read once the task has been accepted and is the base for every rise below.
    const float start = LocalY("hkpb_jar/water");
    for (int k = 1; k <= 5; ++k) {
        ASSERT_TRUE(TapOn(Item(7, k))) << k;
        // Each stone adds 0.07, so the third stands at 0.21 above the start and the fifth at 0.35.
        EXPECT_NEAR(LocalY("hkpb_jar/water"), start + 0.07f * k, 1e-4);
        // Item 0 is the crow, so stones are numbered from 1 and stone k takes place k - 1.
        EXPECT_NEAR(At(Item(7, k))->LocalPosition().x,
                    task->stonePoss[static_cast<size_t>(k - 1)].x, 1e-4);
        // The sorting order falls from 28 for the first stone to 24 for the fifth, so no two
        // stones share one.
        EXPECT_EQ(Get<engine::SpriteRenderer>(Item(7, k) + "/main/content")->sortingOrder, 29 - k);
        EXPECT_FALSE(BoxOn(Item(7, k))) << "a dropped stone stays";
    }
    ASSERT_TRUE(TapOn(Item(7, 0)));
    // The crow sets the water to a fixed level at once, while the change of jar is checked only
    // after the wait.
    EXPECT_NEAR(LocalY("hkpb_jar/water"), 0.27f, 1e-4);
    StepSeconds(0.6);
    EXPECT_FALSE(ShownAt("hkpb_jar/jar_0"));
    EXPECT_TRUE(ShownAt("hkpb_jar/jar_1"));
    EXPECT_FALSE(ShownAt(Item(7, 0)));
    EXPECT_TRUE(task->IsTaskOver());
    EXPECT_TRUE(TakeReward(Giver(7), *task));
}

// ---- the sun-protection list (slot 8) -------------------------------------------------------

TEST_F(HKPBPlaceTest, TheListCountsEachKindInTheGiversLineOfEights) {
    auto* task = TaskAt<AT_Issue_CLXP_HKPB>(8);
    ASSERT_TRUE(task);
    Ask(8, 0.5);
    // Builds the expected line from five texts, each followed by its count out of one in colour.
    // Only the last count, the fan's, varies, as the line is compared just before and just after
    // the fan is found.
    auto line = [&](int fan) {
        auto c = [](int n) { return PXUtils::AddRichColor(std::to_string(n) + "/1", "8C1111"); };
        return Text(2200) + c(0) + Text(2201) + c(0) + Text(2202) + c(0) + Text(2203) + c(0) +
               Text(2204) + c(fan);
    };
    // The giver's line carries line breaks for its bubble. They are removed from a copy, so the
    // text can be compared wherever it was broken and the task's own string stays as it is.
    auto unbroken = [&] {
        std::string s = task->triggerChatStr;
        std::erase(s, '\n');
        return s;
    };
    EXPECT_EQ(unbroken(), line(0));
    EXPECT_NE(task->triggerChatStr.find('\n'), std::string::npos);
    ASSERT_TRUE(TapOn(Item(8, 0)));  // the fan
    EXPECT_EQ(unbroken(), line(1));
    EXPECT_EQ(task->sz, 1);
    for (int i = 1; i < 5; ++i) {
        TapOn(Item(8, i));
        StepSeconds(0.3);
    }
    // The four other counters are checked by their sum, so the test does not depend on which item
    // feeds which.
    EXPECT_EQ(task->mj + task->mz + task->fss + task->tys, 4);
    EXPECT_TRUE(task->IsTaskOver());
}

// ---- the flowers (slot 9) and the river god (slot 10) ---------------------------------------

TEST_F(HKPBPlaceTest, EachFoundItemShowsTheNextFlower) {
    // Items 3 and 1 show flowers 0 and 1: the flower follows how many have been found, not which
    // item was tapped.
    Ask(9, 0.5);
    ASSERT_TRUE(TapOn(Item(9, 3)));
    ASSERT_TRUE(TapOn(Item(9, 1)));
    EXPECT_TRUE(ShownAt("hkpb_flowers/flower_0"));
    EXPECT_TRUE(ShownAt("hkpb_flowers/flower_1"));
    EXPECT_FALSE(ShownAt("hkpb_flowers/flower_2"));
}

TEST_F(HKPBPlaceTest, TheRiverGodShowsOnlyWhenTheShrineCallsIt) {
    // Checked before the tap, since the river god must start hidden for its showing to mean
    // anything.
    EXPECT_FALSE(ShownAt("hkpb_rivergod"));
    ASSERT_TRUE(TapOn("hkpb_shrine"));
    EXPECT_TRUE(ShownAt("hkpb_rivergod"));
}

}  // namespace
