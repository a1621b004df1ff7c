// The frog chorus (slot 12), played by taps on the shipped scene: six frogs
// croak in a shuffled order, 3 s each after 3 s of silence, and only the
// fourth croaker tapped during its croak wins.
#include "cities/HGSPB/AT_IssueTask_JC_HGSPB.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "engine/random/RandomGenerator.h"
#include "engine/ui/Text.h"
#include "level/RandomArrayOrder.h"
#include "level/tasks/AT_TriggerElement.h"
#include "tests/cities/HGSPB/HGSPBSceneFixture.h"

namespace {

using Task = AT_IssueTask_JC_HGSPB;
constexpr int kSlot = Task::kSlot;
constexpr int kFrogs = Task::kFrogs;

class AT_IssueTask_JC_HGSPBTest : public hgspbscene::HGSPBSceneTest {
protected:
    void TearDown() override {
        // The clock source is shared by all generators, so it is cleared here, or the fixed seed
        // of one test would carry over into the next.
        engine::RandomGenerator::SetClockSource({});
        HGSPBSceneTest::TearDown();
    }
    // A fresh visit; the giver's tap starts the chorus at time 0.
    void Start(const std::function<void(Task&)>& before = {}) {
        // The optional callback runs after the scene is loaded and before the giver's tap, the
        // point at which a test can still change what the chorus starts with.
        Finished({});
        LoadHGSPB();
        task_ = Get<Task>("task_" + std::to_string(kSlot));
        ASSERT_TRUE(task_);
        if (before) before(*task_);
        Tap("giver_12");
        ASSERT_TRUE(task_->isTaskTrigger);
        now_ = 0;
    }
    // Runs the clock to `t` seconds after the giver's tap.
    void RunTo(double t) {
        StepSeconds(t - now_);
        now_ = t;
    }
    static std::string Frog(int f) { return "item_12_" + std::to_string(f); }
    static bool BubbleShown(int f) { return ShownAt(Frog(f) + "/main/croak"); }
    // The look is the frog's sprite and is separate from the bubble. The two can differ: after a
    // wrong tap the bubble is hidden while the croaking sprite stays.
    bool LooksCroaking(int f) const {
        return task_->ItemAt(f)->ElementSprite() == task_->sprites2[f];
    }
    // The frogs whose bubble shows.
    std::vector<int> Croaking() const {
        std::vector<int> out;
        for (int f = 0; f < kFrogs; ++f)
            if (BubbleShown(f)) out.push_back(f);
        return out;
    }
    AT_TriggerElement* Giver() const { return Get<AT_TriggerElement>("giver_12"); }

    Task* task_ = nullptr;
    double now_ = 0;
};

TEST_F(AT_IssueTask_JC_HGSPBTest, OnlyTheFourthCroakerTappedDuringItsCroakWins) {
    struct Case {
        const char* name;
        double at;  // seconds after the giver's tap
        int croak;  // the tapped frog: the one croaking croak-th (1-based)
        bool wins;
    };
    // Croak n lasts from 3n to 3n + 3 seconds after the giver's tap, so the fourth runs from 12 to
    // 15. The times 11.8, 12.2, 14.8 and 15.2 test both edges from either side.
    const std::vector<Case> cases = {
        {"in the silence", 2.0, 4, false},
        {"during croak 1", 4.5, 4, false},
        {"the second croaker during its croak", 7.5, 2, false},
        {"just before croak 4", 11.8, 4, false},
        {"early in croak 4", 12.2, 4, true},
        {"late in croak 4", 14.8, 4, true},
        {"the third croaker during croak 4", 13.5, 3, false},
        {"the fifth croaker during croak 4", 13.5, 5, false},
        {"just after croak 4", 15.2, 4, false},
        {"during croak 6", 20.5, 4, false},
    };
    const std::string reason = CFGMananger::Instance()->GetDynamicText(Task::kFailText).text;
    ASSERT_FALSE(reason.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(Start());
        RunTo(c.at);
        // The croak number is 1-based and forgIdxs is 0-based, so the fourth croaker is
        // forgIdxs[3].
        const int frog = task_->forgIdxs[c.croak - 1];
        // Saved before the tap, to show later that the chorus did not move on.
        const int whichOne = task_->whichOne;
        Tap(Frog(frog));
        EXPECT_TRUE(task_->isOver);
        EXPECT_TRUE(Croaking().empty()) << "the tap hides the croak bubble";
        if (c.wins) {
            EXPECT_TRUE(task_->isTaskEnd);
            EXPECT_EQ(task_->nowCount, 1);
            StepSeconds(1);
            EXPECT_FALSE(Failure()->IsOpen());
            EXPECT_TRUE(Giver()->QMark()->ActiveSelf()) << "the reward waits at the giver";
        } else {
            ASSERT_TRUE(StepUntil([&] { return Failure()->IsOpen(); }, 1));
            EXPECT_EQ(Failure()->txt_reason->GetText(), reason);
            // Losing has two stages: isOver is set by the tap, but the task counts as over only
            // once the player has closed the pop-up.
            EXPECT_FALSE(task_->IsTaskOver()) << "the task fails when the pop-up closes";
            StepSeconds(2.1);
            Failure()->CloseWindw();
            StepSeconds(0.5);
            EXPECT_TRUE(task_->IsTaskOver());
            EXPECT_FALSE(Again()->IsOpen()) << "no second try";
            EXPECT_TRUE(Giver()->WMark()->ActiveSelf());
            // The frog croaking at the tap keeps its look; the others stay quiet.
            const int croaker = whichOne > 0 ? task_->forgIdxs[whichOne - 1] : -1;
            // In the first silence whichOne is 0, so croaker is -1 and every frog must look quiet.
            // At 13.5 s whichOne is 4, so forgIdxs[3] keeps its croaking look even though another
            // frog was tapped.
            for (int f = 0; f < kFrogs; ++f) EXPECT_EQ(LooksCroaking(f), f == croaker) << f;
        }
        // The chorus has stopped for good.
        StepSeconds(8);
        EXPECT_EQ(task_->whichOne, whichOne);
        EXPECT_TRUE(Croaking().empty());
        // This holds after a win too, since the reward has not been collected from the giver.
        EXPECT_FALSE(Taken(kSlot));
    }
}

TEST_F(AT_IssueTask_JC_HGSPBTest,
       EveryFrogCroaksOnceAloneInTheSeededOrderAndSixUntappedCroaksFail) {
    // Set before Start, because the shuffle takes its seed from this source.
    engine::RandomGenerator::SetClockSource([] { return uint64_t{77}; });
    ASSERT_NO_FATAL_FAILURE(Start());
    // The expected order comes from the same shuffle applied to 0 to 5 with an equal seed, so no
    // order is written down here.
    std::vector<int> want{0, 1, 2, 3, 4, 5};
    engine::RandomGenerator rng(77);
    RandomArrayOrder(want, rng);
    EXPECT_EQ(task_->forgIdxs, want) << "a fresh generator from the clock source";

    std::vector<int> heard;
    // Samples four times a second up to tick 83, which is 20.75 s and still inside the sixth croak
    // that ends at 21 s.
    for (int tick = 1; tick * 0.25 <= 20.75; ++tick) {
        RunTo(tick * 0.25);
        const std::vector<int> now = Croaking();
        ASSERT_LE(now.size(), 1u) << "at " << now_;
        for (int f = 0; f < kFrogs; ++f)
            EXPECT_EQ(LooksCroaking(f), now.size() == 1 && now[0] == f) << f << " at " << now_;
        // A croak spans about twelve samples but is noted once. A frog that came back later would
        // be noted again, and the comparison with forgIdxs would fail.
        if (now.size() == 1 && (heard.empty() || heard.back() != now[0])) heard.push_back(now[0]);
        if (now_ < 3) {
            EXPECT_TRUE(now.empty()) << "the silence at " << now_;
        }
    }
    EXPECT_EQ(heard, task_->forgIdxs);
    EXPECT_FALSE(task_->IsTaskOver());
    // Just past the end of the last croak at 21 s.
    RunTo(21.3);
    EXPECT_TRUE(task_->IsTaskOver()) << "the sixth croak ended untapped";
    EXPECT_EQ(task_->whichOne, kFrogs);
    EXPECT_FALSE(Failure()->IsOpen()) << "no pop-up for a chorus that passed";
    EXPECT_TRUE(Giver()->WMark()->ActiveSelf());
}

TEST_F(AT_IssueTask_JC_HGSPBTest, TheSlotsTimeOutStopsTheChorusAndTheRightTapThenTakesNothing) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // 13 s lies within the fourth croak, so without the time-out the tap below would win.
    RunTo(13);
    const int fourth = task_->forgIdxs[3];
    ASSERT_EQ(Croaking(), std::vector<int>{fourth});
    task_->TaskTimeOut();
    EXPECT_TRUE(Croaking().empty());
    EXPECT_FALSE(LooksCroaking(fourth)) << "the croaking frog goes quiet";
    Tap(Frog(fourth));
    StepSeconds(10);
    // The count stays at the croak that was cut off, although 10 s would have been enough for the
    // remaining two.
    EXPECT_EQ(task_->whichOne, 4);
    EXPECT_TRUE(Croaking().empty());
    EXPECT_EQ(task_->nowCount, 0);
    EXPECT_FALSE(Failure()->IsOpen());
    EXPECT_FALSE(Giver()->QMark()->ActiveSelf());
    EXPECT_FALSE(Taken(kSlot));
}

TEST_F(AT_IssueTask_JC_HGSPBTest, AnAuthoredOrderThatIsNoPermutationFallsBackToEveryFrogOnce) {
    // This order is too short and repeats frog 0. The task must log it once and use a full order,
    // which is sorted before comparing because its sequence is not fixed.
    ASSERT_NO_FATAL_FAILURE(Start([](Task& t) { t.forgIdxs = {0, 0, 1}; }));
    EXPECT_EQ(log_.Count("JC: forgIdxs"), 1u);
    std::vector<int> order = task_->forgIdxs;
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5}));
}

}  // namespace
