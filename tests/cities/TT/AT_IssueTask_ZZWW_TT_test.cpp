// The card pairs (slot 4), played on the shipped scene: nine cards dealt to
// shuffled places, turned two at a time; after the four pairs the single
// completes the task.
#include "cities/TT/AT_IssueTask_ZZWW_TT.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "engine/random/RandomGenerator.h"
#include "level/RandomArrayOrder.h"
#include "level/chat/ChatElement.h"
#include "tests/cities/TT/TTVillageFixture.h"

namespace {

using Task = AT_IssueTask_ZZWW_TT;
constexpr int kSlot = 4;
constexpr int kSingle = 8;  // picture 5; the pairs are k and k + 4

class TTCardPairsTest : public ttvillage_test::TTVillageTest {
protected:
    void TearDown() override {
        // The clock source is static and outlives the test. Without this reset, later tests in the
        // same process would go on drawing from the fixed seed.
        engine::RandomGenerator::SetClockSource({});
        TTVillageTest::TearDown();
    }
    static std::string Card(int k) { return "item_4_" + std::to_string(k); }
    // The picture card k shows: 0 its back, else 1 to 5.
    int Face(int k) {
        // The position in sps is the picture number. A sprite missing from the list gives -1,
        // which equals no expected face, so a wrong sprite fails the comparison.
        auto it =
            std::find(task_->sps.begin(), task_->sps.end(), task_->ItemAt(k)->ElementSprite());
        return it == task_->sps.end() ? -1 : static_cast<int>(it - task_->sps.begin());
    }
    std::vector<int> Faces() {
        std::vector<int> out;
        for (int k = 0; k < Task::kCards; ++k) out.push_back(Face(k));
        return out;
    }
    // The collider decides whether a finger can reach the card, so this reads whether the card
    // still takes taps.
    bool CardBoxOn(int k) { return task_->ItemAt(k)->ElementContent()->Box2D()->Enabled(); }

    Task* task_ = nullptr;
};

TEST_F(TTCardPairsTest, TwoDifferentCardsTurnBackAfterOneSecondAndAThirdWaits) {
    struct Case {
        const char* name;
        int first, second;
    };
    for (const Case& c : {Case{"the single first", kSingle, 0}, Case{"two pictures", 1, 2}}) {
        SCOPED_TRACE(c.name);
        task_ = Start<Task>(kSlot);
        ASSERT_TRUE(task_);
        EXPECT_EQ(Faces(), std::vector<int>(Task::kCards, 0)) << "dealt face down";
        Tap(Card(c.first));
        Tap(Card(c.second));
        // p_types holds the picture by card, not by place: cards 0 and 4 have 1, and the single,
        // card 8, has 5.
        EXPECT_EQ(Face(c.first), task_->p_types[c.first]);
        EXPECT_EQ(Face(c.second), task_->p_types[c.second]);
        StepSeconds(0.5);
        // At 0.5 s both cards are still face up. A new card and one of the two open ones are
        // tried, since either could upset the pending turn back.
        Tap(Card(3));
        Tap(Card(c.first));
        EXPECT_EQ(Face(3), 0) << "taps wait during the mismatch";
        // 0.5 + 0.6 = 1.1 s, just past the one second after which the two cards turn back.
        StepSeconds(0.6);
        EXPECT_EQ(Faces(), std::vector<int>(Task::kCards, 0));
        // A lastIndex of -1 means no card is waiting for its partner. A stale index would pair the
        // next tap with a card that is face down again.
        EXPECT_EQ(task_->lastIndex, -1);
        EXPECT_TRUE(task_->openedIdxs.empty());
        Tap(Card(3));
        EXPECT_EQ(Face(3), 4) << "taps open again";
        EXPECT_EQ(task_->lastIndex, 3);
    }
}

TEST_F(TTCardPairsTest, AfterTheFourPairsTheSingleCompletesAndStaysFaceUp) {
    task_ = Start<Task>(kSlot);
    ASSERT_TRUE(task_);
    for (int k = 0; k < 4; ++k) {
        Tap(Card(k));
        // With k = 0 the cards 0 and 4 both show picture 1. The pair is settled at once, with no
        // time stepped before the next tap.
        Tap(Card(k + 4));
        Tap(Card(k));  // a card of a found pair does nothing
        EXPECT_EQ(task_->lastIndex, -1);
    }
    // isEnd marks the four pairs as found, while isTaskEnd waits for the single. The two flags
    // must not be merged.
    EXPECT_TRUE(task_->isEnd);
    EXPECT_FALSE(task_->isTaskEnd);
    Tap(Card(kSingle));
    EXPECT_TRUE(task_->isTaskEnd);
    // Longer than the one second of a mismatch, so a turn back wrongly started by the last tap
    // would show in the faces.
    StepSeconds(1.5);
    EXPECT_EQ(Faces(), (std::vector<int>{1, 2, 3, 4, 1, 2, 3, 4, 5}));
    EXPECT_EQ(task_->nowCount, 0) << "the cards are not counted";
    for (int k = 0; k < Task::kCards; ++k) EXPECT_FALSE(CardBoxOn(k)) << k;
    TakeReward(kSlot);
    ASSERT_TRUE(Taken(kSlot));
    // The colliders stay off until the souvenir is taken, then come back so that the cards can
    // chat.
    for (int k = 0; k < Task::kCards; ++k) EXPECT_TRUE(CardBoxOn(k)) << k;
    Tap(Card(0));
    EXPECT_TRUE(Get<ChatElement>(Card(0))->isShowingChat) << "a plain chat element now";
    EXPECT_EQ(Face(0), 1);
}

TEST_F(TTCardPairsTest, TheDealShufflesTheAuthoredPlacesAndChangesWithTheSeed) {
    auto deal = [&](uint64_t seed) {
        // The seed must be in place before the scene loads, because the cards are dealt during the
        // load.
        engine::RandomGenerator::SetClockSource([seed] { return seed; });
        Finished({});
        LoadTT();
        task_ = Get<Task>("task_4");
        std::vector<std::pair<float, float>> at;
        for (int k = 0; k < Task::kCards; ++k) {
            const engine::Vec3 p = At(Card(k))->LocalPosition();
            at.emplace_back(p.x, p.y);
        }
        return at;
    };
    const auto five = deal(5);
    ASSERT_TRUE(task_);
    // The expected deal is worked out again here: 0 to 8 in order, shuffled by a generator seeded
    // with 5. It matches only if the task draws nothing from its generator before the shuffle.
    std::vector<int> want(Task::kCards);
    std::iota(want.begin(), want.end(), 0);
    engine::RandomGenerator rng(5);
    RandomArrayOrder(want, rng);
    EXPECT_EQ(task_->womanIdxs, want) << "a fresh generator from the clock source";
    for (int p = 0; p < Task::kCards; ++p) {
        // womanIdxs runs from place to card. If want[0] were 7, card 7 would lie on the first
        // authored place, so the position is looked up by want[p] and not by p.
        EXPECT_FLOAT_EQ(five[want[p]].first, task_->poss[p].x) << p;
        EXPECT_FLOAT_EQ(five[want[p]].second, task_->poss[p].y) << p;
    }
    std::vector<std::pair<float, float>> places;
    for (const engine::Vec3& p : task_->poss) places.emplace_back(p.x, p.y);
    auto sorted = [](std::vector<std::pair<float, float>> v) {
        std::sort(v.begin(), v.end());
        return v;
    };
    // Sorting drops who lies where. Equal lists then mean that no place is used twice and none is
    // left empty.
    EXPECT_EQ(sorted(five), sorted(places)) << "every authored place holds one card";
    // These deals come last because each one reloads the scene and moves task_ to the new task,
    // whose order and places would no longer belong to five.
    EXPECT_EQ(deal(5), five);
    EXPECT_NE(deal(6), five);
}

}  // namespace
