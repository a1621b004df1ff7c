/*
 * Checks the painting task of slot 11, first its mixing rules as plain functions and then the game
 * played by taps. Paints are picked from three buckets, and the requests follow as green, purple
 * and black. Green and purple are judged at the second pick and lead on through the reset, while
 * black takes all three paints and ends the task. A wrong mix opens the failure pop-up, whose
 * answer either starts again from green or gives the task up.
 */
#include "cities/LJS/AT_IssueTask_BX_LJS.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/chat/ATTriggerChatModel.h"
#include "tests/cities/LJS/LJSSwapFixture.h"

namespace {

using engine::AdResult;
using ljsswaps::LJSSwapTest;
using T = AT_IssueTask_BX_LJS;
using Look = T::Look;

TEST(TaijiMix, TwoAndThreePaintsShowTheirMix) {
    struct Two {
        int a, b;
        T::Picture shown;
    };
    // The order of the paints does not matter. Two different paints give the Taijitu picture
    // numbered after the paint left out, so 1 and 2 give 0; the same paint twice keeps its
    // single-paint picture.
    const std::vector<Two> two = {
        {1, 2, {Look::Taijitu, 0}},   {2, 1, {Look::Taijitu, 0}},   {0, 2, {Look::Taijitu, 1}},
        {2, 0, {Look::Taijitu, 1}},   {0, 1, {Look::Taijitu, 2}},   {1, 0, {Look::Taijitu, 2}},
        {0, 0, {Look::Sanyuanse, 0}}, {1, 1, {Look::Sanyuanse, 1}}, {2, 2, {Look::Sanyuanse, 2}},
    };
    for (const Two& c : two) EXPECT_EQ(T::TwoPaintMix(c.a, c.b), c.shown) << c.a << c.b;

    struct Three {
        int a, b, c;
        T::Picture shown;
    };
    // All three paints give Taijitu 3. Two of one and one of another give Taijitu2, numbered by
    // pair (0 with 1, 0 with 2, 1 with 2) and then by which is doubled, the lower first: 0, 2, 2
    // is the second pair with the higher doubled, 2*1 + 1 = 3.
    const std::vector<Three> three = {
        {0, 1, 2, {Look::Taijitu, 3}},   {2, 0, 1, {Look::Taijitu, 3}},
        {0, 0, 1, {Look::Taijitu2, 0}},  {1, 0, 0, {Look::Taijitu2, 0}},
        {0, 1, 1, {Look::Taijitu2, 1}},  {1, 0, 1, {Look::Taijitu2, 1}},
        {0, 0, 2, {Look::Taijitu2, 2}},  {2, 0, 0, {Look::Taijitu2, 2}},
        {0, 2, 2, {Look::Taijitu2, 3}},  {2, 2, 0, {Look::Taijitu2, 3}},
        {1, 1, 2, {Look::Taijitu2, 4}},  {1, 2, 1, {Look::Taijitu2, 4}},
        {1, 2, 2, {Look::Taijitu2, 5}},  {2, 1, 2, {Look::Taijitu2, 5}},
        {0, 0, 0, {Look::Sanyuanse, 0}}, {1, 1, 1, {Look::Sanyuanse, 1}},
        {2, 2, 2, {Look::Sanyuanse, 2}},
    };
    for (const Three& c : three)
        EXPECT_EQ(T::ThreePaintMix(c.a, c.b, c.c), c.shown) << c.a << c.b << c.c;
}

const std::string kTask = "task_11";

std::string Bucket(int p) {
    return kTask + "/youqitong_" + std::to_string(p);
}

// SetUp makes a first visit, and a test may call Visit again for a fresh one. The task is looked
// up after each load, so task_ belongs to the scene now standing.
class TaijiTest : public LJSSwapTest {
protected:
    void SetUp() override {
        LJSSwapTest::SetUp();
        Visit();
    }
    // Slot 10 taken, so the painting is the one of the pair offered.
    void Visit() {
        Load({10});
        task_ = Get<T>(kTask);
        ASSERT_TRUE(task_);
    }
    void Trigger() {
        Tap(kTask + "/giver_11");
        StepSeconds(0.1);
        ASSERT_TRUE(task_->isTaskTrigger);
    }
    void Pick(std::initializer_list<int> paints) {
        for (int p : paints) ASSERT_TRUE(TapOn(Bucket(p))) << "paint " << p;
    }
    bool BucketOpen(int p) { return task_->elementContents_youqitong[p]->Box2D()->Enabled(); }
    bool ResetShown() { return task_->ele_Reset->GetNode()->ActiveInHierarchy(); }
    // The taiji objects that show, as "s<i>", "t<i>" and "w<i>".
    std::vector<std::string> Looks() {
        // Groups come in the fixed order s, t, w, so a whole picture compares as one list. A
        // single entry also proves that no earlier look was left showing, and an empty list means
        // an unpainted taiji.
        std::vector<std::string> out;
        auto add = [&](const char* tag, const std::vector<engine::Handle<engine::Node>>& list) {
            for (size_t i = 0; i < list.size(); ++i)
                if (list[i]->ActiveSelf()) out.push_back(tag + std::to_string(i));
        };
        add("s", task_->sanyuanse);
        add("t", task_->taijitu);
        add("w", task_->taijitu2);
        return out;
    }
    using Looks_ = std::vector<std::string>;

    T* task_ = nullptr;
};

// Plays all three requests through. Paints 2 and 1 make green (t0), 0 and 2 purple (t1), and all
// three black (t3). After each of the first two the reset is the only way on: it clears the
// picture, hides itself and moves to the next round.
TEST_F(TaijiTest, GreenThenPurpleThenBlackCompletes) {
    EXPECT_FALSE(BucketOpen(0)) << "no painting before the request";
    Trigger();
    Pick({2});
    EXPECT_EQ(Looks(), Looks_{"s2"});
    EXPECT_FALSE(BucketOpen(2)) << "a picked bucket shuts";
    Pick({1});
    EXPECT_EQ(Looks(), Looks_{"t0"});
    EXPECT_FALSE(BucketOpen(0)) << "the third bucket waits for the reset";
    ASSERT_TRUE(ResetShown());
    EXPECT_FALSE(Failure()->IsOpen());
    ASSERT_TRUE(TapOn(kTask + "/taiji_reset"));
    EXPECT_EQ(task_->roundNum, 2);
    EXPECT_TRUE(Looks().empty());
    EXPECT_FALSE(ResetShown());
    Pick({0, 2});
    EXPECT_EQ(Looks(), Looks_{"t1"});
    ASSERT_TRUE(TapOn(kTask + "/taiji_reset"));
    Pick({0, 1});
    // Red and yellow (t2) would be wrong for green, yet here it is only a step towards black, so
    // the last bucket must stay open.
    EXPECT_EQ(Looks(), Looks_{"t2"}) << "the black request judges nothing at two picks";
    EXPECT_TRUE(BucketOpen(2));
    EXPECT_FALSE(task_->isTaskEnd);
    Pick({2});
    EXPECT_EQ(Looks(), Looks_{"t3"});
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(ResetShown());
    EXPECT_FALSE(Failure()->IsOpen());
}

// The mix is judged at the second pick, and by then the wrong picture already shows. Failing at
// purple also goes back to round 1, so the green already answered is lost.
TEST_F(TaijiTest, AWrongMixFailsAndARetryStartsAgainFromGreen) {
    struct Case {
        const char* name;
        int round;  // the request that goes wrong
        std::vector<int> wrong;
        Looks_ shown;
    };
    const std::vector<Case> cases = {
        {"green asked, red and yellow given", 1, {0, 1}, {"t2"}},
        {"purple asked, green given", 2, {1, 2}, {"t0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The case before leaves its task in mid-play, so each one starts from a new load.
        Visit();
        Trigger();
        if (c.round == 2) {
            // Green has to be answered and reset before the purple request can go wrong.
            Pick({1, 2});
            ASSERT_TRUE(TapOn(kTask + "/taiji_reset"));
        }
        // Pick takes an initializer list, which a vector does not convert to, so the taps are
        // written out.
        for (int p : c.wrong) ASSERT_TRUE(TapOn(Bucket(p)));
        EXPECT_EQ(Looks(), c.shown) << "the wrong mix shows while the pop-up opens";
        EXPECT_TRUE(Failure()->IsOpen());
        EXPECT_FALSE(ResetShown());
        for (int p = 0; p < 3; ++p) EXPECT_FALSE(BucketOpen(p));
        CloseFailureAndAnswer(true);
        EXPECT_EQ(task_->roundNum, 1);
        EXPECT_TRUE(task_->clickIndex.empty());
        EXPECT_TRUE(Looks().empty());
        for (int p = 0; p < 3; ++p) EXPECT_TRUE(BucketOpen(p));
        // Playing green again shows that the retry left a working game and not just cleared
        // fields.
        Pick({1, 2});
        EXPECT_TRUE(ResetShown()) << "green answers the first request again";
    }
}

// A task given up counts as ended but not as got, which is what sets it apart from a win.
TEST_F(TaijiTest, GivingUpFailsTheTask) {
    Trigger();
    Pick({0, 2});  // purple for the green request
    CloseFailureAndAnswer(false);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(task_->isTaskGet);
    EXPECT_FALSE(ResetShown());
}

TEST_F(TaijiTest, AFinishedSlotShowsTheBlackTaijiAtLoad) {
    // With both souvenirs taken either task may show; the one that does
    // brings its finished look.
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        // The visit from SetUp had only slot 10 taken, so it is replaced here. The loop stops at
        // the first seed whose draw shows this task, and the assertion below catches the case
        // where none did.
        Load({10, 11}, seed);
        if (ShownAt(kTask)) break;
    }
    ASSERT_TRUE(ShownAt(kTask));
    task_ = Get<T>(kTask);
    EXPECT_EQ(Looks(), Looks_{"t3"});
    EXPECT_FALSE(BucketOpen(0));
}

TEST_F(TaijiTest, ATimeOutShutsTheBucketsAndTheReset) {
    Trigger();
    // Green is answered first so that the reset is showing; otherwise its disappearance at the
    // time-out would prove nothing.
    Pick({2, 1});
    ASSERT_TRUE(ResetShown());
    task_->TaskTimeOut();
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(ResetShown());
    for (int p = 0; p < 3; ++p) EXPECT_FALSE(BucketOpen(p));
}

// Only the first of three lines is authored. The trigger fills the rest by position: the second
// from text 301, the third from the built-in lines. The authored line is kept even though a text
// with its number exists.
TEST_F(TaijiTest, AShortAuthoredLineListIsFilledSoEveryRequestCanBeAnswered) {
    SetTexts({{300, ""}, {301, "乙"}, {302, ""}});
    task_->chatStr = {"甲"};
    Trigger();
    EXPECT_TRUE(log_.Contains("台词只配置了1句"));
    EXPECT_EQ(task_->chatStr, (std::vector<std::string>{"甲", "乙", T::BuiltInLines()[2]}))
        << "the text of a missing line is loaded too";
    Pick({0, 1});  // the retry line is the third
    CloseFailureAndAnswer(true);
    EXPECT_EQ(task_->roundNum, 1);
    Pick({1, 2});
    ASSERT_TRUE(TapOn(kTask + "/taiji_reset"));
    Pick({0, 2});
    EXPECT_TRUE(ResetShown()) << "purple answered";
    // The second line was never authored, so finding it in the chat shows that the filled list is
    // the one the requests speak from.
    EXPECT_NE(task_->chatModel->GetChatStr().find("乙"), std::string::npos);
}

}  // namespace
