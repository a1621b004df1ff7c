// The festival ground in the shipped scene: the fireworks put to their
// colours by taps, the fence built board by board, the costume whose shoes
// wait for the courtroom and whose souvenir dresses the performer for the
// photographer, and the right person among the tourists. The task manager
// rebuilds what each shows from the souvenir flags.
#include <gtest/gtest.h>

#include <string>

#include "cities/JL/AT_IssueTask_MZHB_JL.h"
#include "cities/JL/AT_IssueTask_RZS_JL.h"
#include "cities/JL/AT_IssueTask_SYJ_JL.h"
#include "cities/JL/AT_IssueTask_XZ_JL.h"
#include "cities/JL/AT_TaskBase_XNB_JL.h"
#include "level/tasks/AT_IssueTask.h"
#include "tests/cities/JL/JLSceneFixture.h"

namespace {

using jlscene::JLSceneTest;

std::string Firework(int i) {
    return "JL_YanHua_" + std::to_string(i);
}

std::string Section(int k) {
    return "JL_ZhaLan_" + std::to_string(k);
}

class JLFestival : public JLSceneTest {};

TEST_F(JLFestival, TheFireworksTappedToTheirColoursShowTheSouvenirAndTakeNoMoreTaps) {
    LoadJL();
    auto* task = Task<AT_TaskBase_XNB_JL>(3);
    ASSERT_TRUE(task);
    // Taps needed by each firework from its starting colour, one step a tap. The 0 belongs to
    // firework 4, which starts on its target; a tap too many would move it off again.
    const int taps[] = {2, 4, 3, 5, 0, 2, 5};
    for (int i = 0; i < 7; ++i)
        for (int k = 0; k < taps[i]; ++k) ASSERT_TRUE(TapOn(Firework(i))) << i;
    EXPECT_EQ(task->colorOrdors, task->colorOrdorsResult);
    EXPECT_TRUE(Success()->IsOpen());
    StepSeconds(4);
    for (int i = 0; i < 7; ++i) EXPECT_FALSE(BoxOn(Firework(i))) << i;
    ASSERT_TRUE(TakeSouvenir(*task));
    StepSeconds(0.5);
    EXPECT_TRUE(Taken(3));
}

TEST_F(JLFestival, AFireworkTappedPastItsColourComesRoundAgainWithoutAWin) {
    LoadJL();
    auto* task = Task<AT_TaskBase_XNB_JL>(3);
    ASSERT_TRUE(TapOn(Firework(4)));  // already purple, its target
    // The target of this firework is the last colour, so one more step wraps round to colour 0.
    EXPECT_EQ(task->colorOrdors[4], 0);
    EXPECT_EQ(Get<engine::SpriteRenderer>(Firework(4) + "/main/content")->sprite,
              task->fireworksColors[0]);
    StepSeconds(0.5);
    EXPECT_FALSE(Success()->IsOpen());
}

TEST_F(JLFestival, DoneSlotsComeBackFromTheFlags) {
    struct Case {
        std::initializer_list<int> done;
        bool fireworksTappable, fenceBuilt, inCostume;
    };
    // Slots 3, 13 and 9 are the fireworks, the fence and the costume. The second load in the same
    // test shows that the look follows the flags and not what the load before left behind.
    for (const Case& c : {Case{{}, true, false, false}, Case{{3, 13, 9}, false, true, true}}) {
        SCOPED_TRACE(c.done.size());
        LoadJL(c.done);
        EXPECT_EQ(BoxOn(Firework(0)), c.fireworksTappable);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(ShownAt(Section(k)), c.fenceBuilt) << k;
        EXPECT_EQ(ShownAt(Giver(9)), !c.inCostume);
        EXPECT_EQ(ShownAt(Item(7, 7)), c.inCostume);
        // Item 7 of the photographer's task is the performer, so its isShowTipsEffect must agree
        // with whether the costume is on.
        EXPECT_EQ(Task<AT_IssueTask_SYJ_JL>(7)->ATelements[7]->isShowTipsEffect, c.inCostume);
    }
}

TEST_F(JLFestival, EachFoundBoardShowsTheNextSectionOfTheFence) {
    LoadJL();
    auto* task = Task<AT_IssueTask>(13);
    Ask(13, 2.5);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(TapOn(Item(13, i))) << i;
        StepSeconds(0.5);
        // After board i exactly sections 0 to i show: with i = 1 that is sections 0 and 1, while 2
        // and 3 stay hidden.
        for (int k = 0; k < 4; ++k) EXPECT_EQ(ShownAt(Section(k)), k <= i) << i << " " << k;
    }
    EXPECT_TRUE(task->isTaskEnd);
}

TEST_F(JLFestival, TheShoesWaitForTheCourtroomAndTheCostumeDressesThePerformerForThePhotographer) {
    LoadJL();
    auto* costume = Task<AT_IssueTask_XZ_JL>(9);
    auto* photographer = Task<AT_IssueTask_SYJ_JL>(7);
    Ask(7, 2.5);
    Ask(9, 2.5);
    EXPECT_TRUE(costume->isTriggerTask);
    EXPECT_EQ(costume->info[0], Text(2722));
    std::string request = costume->triggerChatStr;
    size_t counters = 0;
    // The request has one counter for each of the five costume pieces, and before a find they all
    // read 0/1.
    for (size_t at = request.find("0/1"); at != std::string::npos; at = request.find("0/1", at + 1))
        ++counters;
    EXPECT_EQ(counters, 5u);
    EXPECT_FALSE(BoxOn(Item(9, 3))) << "the shoes wait for the courtroom";
    ASSERT_TRUE(TapOn(Item(9, 0)));
    EXPECT_EQ(costume->count_ele[0], 1);
    EXPECT_NE(costume->triggerChatStr.find("1/1"), std::string::npos);
    // The courtroom solved while the costume runs releases the shoes at once.
    Task<AT_IssueTask_RZS_JL>(5)->CompleteTask({0, 0, 0});
    EXPECT_TRUE(BoxOn(Item(9, 3)));
    // Item 0 was found above; the shoes, item 3, are now tapped like the rest.
    for (int i = 1; i < 5; ++i) {
        ASSERT_TRUE(TapOn(Item(9, i))) << i;
        StepSeconds(0.4);
    }
    EXPECT_TRUE(costume->isGetWoodenShoes);
    ASSERT_TRUE(costume->isTaskEnd);
    EXPECT_FALSE(ShownAt(Item(7, 7))) << "the performer dresses when the souvenir is taken";
    TakeReward(9);
    ASSERT_TRUE(Taken(9));
    EXPECT_FALSE(ShownAt(Giver(9)));
    EXPECT_TRUE(ShownAt(Item(7, 7)));
    // The count is read just before the tap, so the check is on this one find. It can rise because
    // the photographer's request was given at the start of the test.
    const int before = photographer->nowCount;
    ASSERT_TRUE(TapOn(Item(7, 7))) << "the running photographer finds the performer";
    EXPECT_EQ(photographer->nowCount, before + 1);
}

TEST_F(JLFestival, TheRightPersonIsDrawnAtTheRequestAndStaysRightAcrossARetry) {
    LoadJL();
    auto* task = Task<AT_IssueTask_MZHB_JL>(4);
    Ask(4, 2.5);
    const int right = task->chooseNum;
    // The draw is among the first three, so item 3 is a sure wrong answer whichever was drawn.
    ASSERT_GE(right, 0);
    ASSERT_LT(right, 3);
    ASSERT_TRUE(TapOn(Item(4, 3))) << "the last is never right";
    EXPECT_FALSE(BoxOn(Item(4, right)));
    CloseFailureSaying(AT_IssueTask_MZHB_JL::kFailText, AT_IssueTask_MZHB_JL::kAgainText);
    AnswerAgain(true, 1);
    // A retry does not draw again, so the index read before the failure still serves for the tap
    // below.
    EXPECT_EQ(task->chooseNum, right);
    ASSERT_TRUE(TapOn(Item(4, right)));
    ASSERT_TRUE(StepUntil([&] { return task->isTaskEnd; }, 5));
    EXPECT_TRUE(BoxOn(Item(4, 0))) << "the tourists speak again";
    TakeReward(4);
    EXPECT_TRUE(Taken(4));
}

}  // namespace
