// Ningxia's in-scene tasks: the mill, the staged story and maps, the
// two-kind requests, the memory pairs and the partners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/NX/AT_IssueTask_DJJB_NX.h"
#include "cities/NX/AT_IssueTask_HLPY_NX.h"
#include "cities/NX/AT_IssueTask_LMKZT_NX.h"
#include "cities/NX/AT_IssueTask_LSD_NX.h"
#include "cities/NX/AT_IssueTask_MXDB_NX.h"
#include "cities/NX/AT_IssueTask_TYQP_NX.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/PXUtils.h"
#include "level/ElementContent.h"
#include "tests/cities/NX/NXSceneFixture.h"

namespace {

using Mill = AT_IssueTask_TYQP_NX;

// Progress 0 to 9 runs through stages of 2, 6 and 1. A full stage is shown as the next one at
// zero: progress 2 reads "0/2"'s successor "0/6", and progress 8 (2 + 6) reads "0/1". Only the
// last stage is ever shown full, as "1/1".
TEST(NXMillSteps, TheBarCountsTheCurrentStageAndTheLandladysLineFollowsTheProgress) {
    const std::vector<std::string> bar{"0/2", "1/2", "0/6", "1/6", "2/6",
                                       "3/6", "4/6", "5/6", "0/1", "1/1"};
    for (int p = 0; p < static_cast<int>(bar.size()); ++p)
        EXPECT_EQ(Mill::StageCount(p), bar[p]) << p;
    struct Case {
        int corn, progress;
        std::string clip;
        float seconds;
    };
    // With fewer than two corn the first clip is due. With two, progress picks the clip: 1 gives
    // the second, 2 and 7 (both ends of the six finds) the third, and 8 the fourth.
    for (const Case& c : std::vector<Case>{{0, 0, "landladyChat1", 2.23f},
                                           {1, 0, "landladyChat1", 2.23f},
                                           {2, 1, "landladyChat2", 6.27f},
                                           {2, 2, "landladyChat3", 2.75f},
                                           {2, 7, "landladyChat3", 2.75f},
                                           {2, 8, "landladyChat4", 3.344f}}) {
        const Mill::Clip clip = Mill::ClipFor(c.corn, c.progress);
        EXPECT_EQ(clip.name, c.clip) << c.corn << "/" << c.progress;
        EXPECT_FLOAT_EQ(clip.seconds, c.seconds);
    }
}

// Loading is left to each test because the partner test needs LoadOffering(13) where the others
// use 0.
class NXFindsTest : public nxscene::NXSceneTest {
protected:
    static float ScaleOf(const std::string& path) { return At(path)->LocalScale().x; }
    // The request with its line breaks taken out.
    static std::string Flat(std::string s) {
        // The request may be wrapped anywhere, so the breaks are removed before a text and its
        // count are searched for as one run. The argument is a copy; the task's own string is
        // untouched.
        std::erase(s, '\n');
        return s;
    }
    static std::string Count(int found, int needed) {
        return PXUtils::AddRichColor(std::to_string(found) + "/" + std::to_string(needed),
                                     "8C1111");
    }
};

// ---- the mill (slot 0) -------------------------------------------------------------------

class NXMillTest : public NXFindsTest {
protected:
    void SetUp() override {
        NXFindsTest::SetUp();
        LoadOffering(0);
        task_ = TaskAt<Mill>(0);
        ASSERT_TRUE(task_);
        ASSERT_TRUE(ShownAt("giver_0"));
        Ask(0, 0.5);
        ASSERT_TRUE(task_->isTaskTrigger);
        // The line started by the grant has to end here, or the test that asks again could not
        // tell a newly started line from this one by isChatAni.
        ASSERT_TRUE(StepUntil([&] { return !task_->isChatAni; }, 10));
    }
    void Grind() {
        Tap("mill_0");
        StepSeconds(0.8);
    }

    Mill* task_ = nullptr;
};

// Progress goes from 0 to 2 with the buckets, to 8 with items 2 to 7, and to 9 with item 8. Each
// stage is also tapped too early once, to show that it refuses.
TEST_F(NXMillTest, TheGiverShowsTheMillOnceAndTheBucketsGoToThePersonsBeforeTheFinds) {
    EXPECT_FALSE(ShownAt("mill_0/main/content")) << "the grant alone shows no mill";
    Ask(0, 0.3);
    EXPECT_TRUE(ShownAt("mill_0/main/content"));
    EXPECT_TRUE(ShownAt("sign_0"));
    EXPECT_TRUE(task_->isChatAni) << "the recorded line plays";
    EXPECT_FALSE(task_->isOnlyOne);

    Grind();
    EXPECT_FLOAT_EQ(ScaleOf(Item(0, 0)), Mill::kBucketScale);
    const engine::Vec3 rest = At(Item(0, 0))->Position();
    EXPECT_NEAR(rest.x, -0.499f, 1e-4);
    EXPECT_NEAR(rest.y, 1.588f, 1e-4);
    EXPECT_FALSE(TapOn(Item(0, 0))) << "no bucket is taken before the second grind";
    Grind();
    EXPECT_FALSE(BoxOn("mill_0")) << "the mill grinds twice";
    // The person may accept the tap itself; what matters is that progress does not move.
    EXPECT_FALSE(TapOn("person_0_0") && task_->progressCount > 0)
        << "a person without a bucket takes nothing";
    EXPECT_EQ(task_->progressCount, 0);

    ASSERT_TRUE(TapOn(Item(0, 0)));
    EXPECT_FLOAT_EQ(ScaleOf(Item(0, 0)), 1);
    // One bucket is held at a time: scale 1 marks the held one, kBucketScale one at rest. Taking
    // bucket 1 puts bucket 0 back, so bucket 0 must be tapped again before it can be handed over.
    ASSERT_TRUE(TapOn(Item(0, 1)));
    EXPECT_FLOAT_EQ(ScaleOf(Item(0, 0)), Mill::kBucketScale) << "the first bucket goes back";
    EXPECT_TRUE(BoxOn(Item(0, 0)));
    TapOn("person_0_1");
    StepSeconds(0.3);
    EXPECT_EQ(task_->GetTaskCountInfo(false), "1/2");
    EXPECT_FALSE(TapOn(Item(0, 2))) << "the finds wait for both buckets";
    ASSERT_TRUE(TapOn(Item(0, 0)));
    TapOn("person_0_1");
    StepSeconds(0.3);
    EXPECT_EQ(task_->GetTaskCountInfo(false), "0/6") << "one person may take both";

    // Item 8 is tried before each of the six finds, so it is also refused when only one of them is
    // still open.
    for (int i = 2; i < 8; ++i) {
        EXPECT_FALSE(TapOn(Item(0, 8))) << "the last find waits for the six";
        EXPECT_TRUE(TapOn(Item(0, i))) << i;
        StepSeconds(0.2);
    }
    EXPECT_EQ(task_->GetTaskCountInfo(false), "0/1");
    EXPECT_TRUE(TapOn(Item(0, 8)));
    StepSeconds(0.5);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(ShownAt("sign_0"));
    StepSeconds(4);
    TakeReward(0);
    EXPECT_TRUE(Taken(0));
}

TEST_F(NXMillTest, ATimeOutSilencesThePersonsAndStopsTheMill) {
    Ask(0, 0.3);
    Grind();
    task_->TaskTimeOut();
    StepSeconds(0.3);
    // A time out sets isTaskEnd just as a win does, so this flag alone does not tell the two
    // apart.
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(BoxOn("mill_0"));
    EXPECT_FALSE(ShownAt("sign_0"));
    for (const char* person : {"person_0_0", "person_0_1"}) {
        EXPECT_FALSE(BoxOn(person)) << person;
        EXPECT_TRUE(Get<ChatElement>(person)->chatStr.empty()) << person;
    }
}

// ---- the staged story (slot 1) and maps (slot 2) -------------------------------------------

TEST_F(NXFindsTest, TheStoryOpensItsStagesInTurnAndItsGiverWalksOn) {
    LoadOffering(0);
    auto* task = TaskAt<AT_IssueTask_DJJB_NX>(1);
    ASSERT_TRUE(task);
    Ask(1, 0.5);
    EXPECT_EQ(task->GetTaskCountInfo(false), "0/2");
    EXPECT_FALSE(TapOn(Item(1, 2))) << "a later stage waits, though it shows";
    // The stages add up to nine items, numbered straight through by `item`: 0 and 1, then 2 to 4,
    // 5 and 6, 7 and 8. After the first stage the count therefore reads "0/3".
    const std::vector<int> stages{2, 3, 2, 2};
    int item = 0;
    for (int s = 0; s < 4; ++s) {
        for (int k = 0; k < stages[s]; ++k) {
            ASSERT_TRUE(TapOn(Item(1, item))) << item;
            ++item;
            StepSeconds(0.2);
        }
        // The last stage has no successor, so stages[s + 1] would read past the end; its station
        // and count are checked after the loop.
        if (s == 3) break;
        EXPECT_EQ(task->triggerChatStr, Text(1600 + s)) << s;
        EXPECT_EQ(task->GetTaskCountInfo(false), "0/" + std::to_string(stages[s + 1])) << s;
        const engine::Vec3 at = At("station_1_" + std::to_string(s))->Position();
        EXPECT_EQ(At(Giver(1))->Position().x, at.x) << s;
        StepSeconds(3);
    }
    StepSeconds(0.5);
    EXPECT_TRUE(task->isTaskEnd);
    EXPECT_EQ(task->GetTaskCountInfo(false), "2/2");
    EXPECT_EQ(At(Giver(1))->Position().x, At("station_1_3")->Position().x);
}

TEST_F(NXFindsTest, TheMapsChangeTheLineOnceAndDoNotMoveTheGiver) {
    LoadOffering(0);
    auto* task = TaskAt<AT_IssueTask_HLPY_NX>(2);
    ASSERT_TRUE(task);
    const engine::Vec3 start = At(Giver(2))->Position();
    Ask(2, 0.5);
    // The results of these two taps are not checked here; the count "0/5" below proves that both
    // were taken, since it appears only when the first stage is full.
    TapOn(Item(2, 0));
    TapOn(Item(2, 1));
    StepSeconds(0.2);
    EXPECT_EQ(task->triggerChatStr, Text(1603));
    EXPECT_EQ(task->GetTaskCountInfo(false), "0/5");
    for (int i = 2; i < 7; ++i) EXPECT_TRUE(TapOn(Item(2, i))) << i;
    StepSeconds(0.5);
    EXPECT_TRUE(task->isTaskEnd);
    EXPECT_EQ(At(Giver(2))->Position().x, start.x);
}

// ---- the two-kind requests (slots 9 to 11) ------------------------------------------------

TEST_F(NXFindsTest, TheTreesCountTheWillowsSecondAndThePoplarsFirst) {
    LoadOffering(0);
    auto* task = TaskAt<AT_IssueTask_LSD_NX>(10);
    ASSERT_TRUE(task);
    Ask(10, 0.5);
    // The request holds both kinds with their own counts. Item 0 raises the count behind text 1612
    // and item 5 the one behind 1611, so each tap is checked against its own text.
    EXPECT_NE(Flat(task->triggerChatStr).find(Text(1611) + Count(0, 5)), std::string::npos);
    ASSERT_TRUE(TapOn(Item(10, 0)));
    EXPECT_NE(Flat(task->triggerChatStr).find(Text(1612) + Count(1, 5)), std::string::npos)
        << task->triggerChatStr;
    ASSERT_TRUE(TapOn(Item(10, 5)));
    EXPECT_NE(Flat(task->triggerChatStr).find(Text(1611) + Count(1, 5)), std::string::npos);
    for (int i : {1, 2, 3, 4, 6, 7, 8, 9}) ASSERT_TRUE(TapOn(Item(10, i))) << i;
    StepSeconds(0.5);
    EXPECT_TRUE(task->isTaskEnd);
    EXPECT_EQ(task->count_ele, (std::array<int, 2>{5, 5}));
}

// ---- the pairs (slots 12 and 13) -----------------------------------------------------------

TEST_F(NXFindsTest, ARightPairIsCollectedAndOneWrongPairFailsAndEndsTheTurning) {
    LoadOffering(0);
    auto* task = TaskAt<AT_IssueTask_LMKZT_NX>(12);
    ASSERT_TRUE(task);
    Ask(12, 0.5);
    auto sprite = [&](int i) { return Get<AT_TaskItem>(Item(12, i))->ElementSprite(); };
    // Taken before any tap. The cover of card 0 also serves as the expected cover of cards 1 and
    // 5, so the cards must share one cover picture.
    const engine::SpritePtr cover = sprite(0);
    ASSERT_TRUE(TapOn(Item(12, 2)));
    EXPECT_EQ(sprite(2), task->sprites[2]);
    ASSERT_TRUE(TapOn(Item(12, 6)));
    // nowCount counts cards, not pairs: one right pair makes it 2.
    EXPECT_EQ(task->nowCount, 2);
    EXPECT_FALSE(BoxOn(Item(12, 2)));
    // The second tap on the same card takes back the turn, and clickTimes returns to 0, so cards 1
    // and 3 below are judged as a fresh pair.
    ASSERT_TRUE(TapOn(Item(12, 0)));
    ASSERT_TRUE(TapOn(Item(12, 0)));
    EXPECT_EQ(sprite(0), cover) << "the turned card tapped again is covered";
    EXPECT_EQ(task->clickTimes, 0);

    ASSERT_TRUE(TapOn(Item(12, 1)));
    ASSERT_TRUE(TapOn(Item(12, 3)));
    EXPECT_EQ(sprite(1), cover);
    TapOn(Item(12, 5));
    EXPECT_EQ(sprite(5), cover) << "a lost game takes no tap";
    EXPECT_EQ(FailureReason(), Text(AT_IssueTask_LMKZT_NX::kFailTextID));
    CloseFailure(0, kNoRetry);
    EXPECT_TRUE(FailReported(12));
    // The lost game keeps the pair found before it.
    EXPECT_EQ(task->nowCount, 2);
}

TEST_F(NXFindsTest, APartnerComingBackFirstTalksAndTheSecondStaysSilent) {
    LoadOffering(13);
    auto* task = TaskAt<AT_IssueTask_MXDB_NX>(13);
    ASSERT_TRUE(task);
    ASSERT_TRUE(ShownAt("giver_13"));
    Ask(13, 0.5);
    ASSERT_TRUE(TapOn(Item(13, 1)));
    StepSeconds(1.2);
    auto* first = Get<AT_TaskItem>(Item(13, 1));
    EXPECT_EQ(first->chatStr, Text(AT_IssueTask_MXDB_NX::kWaitTextID));
    // The partner's "main" child is what travels home, so its position is read rather than that of
    // the item.
    EXPECT_EQ(At(Item(13, 1) + "/main")->Position().x, At("home_13_1")->Position().x);
    // The first one back stays tappable so that it can talk; the second, below, loses both its
    // line and its box.
    EXPECT_TRUE(BoxOn(Item(13, 1)));

    ASSERT_TRUE(TapOn(Item(13, 5)));
    StepSeconds(1.2);
    auto* second = Get<AT_TaskItem>(Item(13, 5));
    EXPECT_TRUE(second->chatStr.empty());
    EXPECT_FALSE(BoxOn(Item(13, 5)));
    EXPECT_LT(second->ElementContent()->SprteR()->color.a, 0.01f) << "item 5 all but vanishes";
    // No time is stepped between these taps or before the check after them, so the task has to end
    // on the last tap and not on the last arrival home.
    for (int i : {0, 2, 3, 4, 6, 7}) ASSERT_TRUE(TapOn(Item(13, i))) << i;
    EXPECT_TRUE(task->isTaskEnd) << "the last find completes before it is back";
    StepSeconds(1.2);
    EXPECT_EQ(task->alredyClickIndex.size(), 8u);
}

}  // namespace
