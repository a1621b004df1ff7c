// The festival's tasks in the shipped scene: the ribbons (slot 13), the hen
// and the door (7), the greetings (8), the bird's food (12, with its sheep)
// and the dyed rice (14).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cities/TT/AT_IssueTask_BHBD_TT.h"
#include "cities/TT/AT_IssueTask_HCDMB_TT.h"
#include "cities/TT/AT_IssueTask_NXT_TT.h"
#include "cities/TT/AT_IssueTask_YSHS_TT.h"
#include "cities/TT/AT_IssueTask_ZZBX_TT.h"
#include "cities/TT/AT_TaskItem_TT.h"
#include "cities/TT/ChatElement_TT.h"
#include "engine/anim/SkeletonPlayerBase.h"
#include "level/TouchElementContentController.h"
#include "tests/cities/TT/TTFestivalFixture.h"

namespace {

using ttfestival::TTFestivalTest;

// ---- the ribbons -----------------------------------------------------------------

class TTRibbonsTest : public TTFestivalTest {
protected:
    static std::string Tape(int k) { return "tape_13_" + std::to_string(k); }
    static std::string Wrong(int k) { return "wrongtape_13_" + std::to_string(k); }
    static int TapesShown() {
        int n = 0;
        for (int k = 0; k < 3; ++k) n += ShownAt(Tape(k)) ? 1 : 0;
        return n;
    }
};

// One visit passes through three stages: a wrong ribbon tapped before the grant, a wrong one that
// fails the given task, and another tapped after that. Each stage needs the state left by the one
// before.
TEST_F(TTRibbonsTest, AWrongRibbonFailsTheGivenTaskOnceAndASecondDoesNothing) {
    auto* task = Visit<AT_IssueTask_ZZBX_TT>(13);
    ASSERT_TRUE(task);
    auto* wrong0 = Get<AT_TaskItem_TT>(Wrong(0));
    auto* wrong1 = Get<AT_TaskItem_TT>(Wrong(1));
    ASSERT_TRUE(wrong0 && wrong1);

    Tap(Wrong(0));
    StepSeconds(0.1);
    EXPECT_TRUE(wrong0->isShowingChat) << "before the task a wrong ribbon only chats";
    EXPECT_FALSE(Failure()->IsOpen());
    // Without this pause the first chat could still be showing when the same ribbon is checked
    // after the grant, and that check would prove nothing.
    StepSeconds(3.5);

    Ask(13);
    // One good find first, so that one ribbon hangs; the same count of 1 at the end shows that the
    // failure neither hangs nor removes a ribbon.
    Find(13, 0);
    EXPECT_EQ(TapesShown(), 1);
    Tap(Wrong(0));
    StepSeconds(0.5);
    ASSERT_TRUE(Failure()->IsOpen());
    EXPECT_EQ(FailureReason(), Text(AT_IssueTask_ZZBX_TT::kWrongReasonText));
    EXPECT_TRUE(wrong0->isShowingChat) << "the wrong ribbon says its line";
    // The two flags part here: isOver rises with the pop-up, while IsTaskOver() stays false until
    // CloseFailure. The next tap falls into that gap.
    EXPECT_TRUE(task->isOver);
    EXPECT_FALSE(task->IsTaskOver()) << "the task fails when the pop-up closes";

    Tap(Wrong(1));
    StepSeconds(0.1);
    EXPECT_FALSE(wrong1->isShowingChat);
    CloseFailure(0, kNoRetry);
    EXPECT_TRUE(task->IsTaskOver());
    EXPECT_FALSE(task->isTaskGet);
    // A count of 1 shows that the second ribbon, tapped while the pop-up was open, queued no
    // second failure behind the first.
    EXPECT_EQ(log_.Count("手动使任务失败！"), 1u);
    Tap(Wrong(1));
    StepSeconds(0.5);
    EXPECT_FALSE(Failure()->IsOpen()) << "a failed task fails no more";
    EXPECT_EQ(TapesShown(), 1);
    EXPECT_FALSE(BoxOn(Item(13, 1))) << "its ribbons can no longer be found";
}

// End to end by finger taps: each find hangs the next ribbon, the finished
// task leaves the wrong ribbons harmless, and the next visit shows every
// ribbon from the start.
TEST_F(TTRibbonsTest, FindsHangTheRibbonsOneByOneAndALaterVisitShowsThemAll) {
    auto* task = Visit<AT_IssueTask_ZZBX_TT>(13);
    ASSERT_TRUE(task);
    EXPECT_EQ(TapesShown(), 0);
    // Taps further apart than a double tap.
    ASSERT_TRUE(TapOnScreen("giver_13"));
    StepSeconds(0.6);
    ASSERT_TRUE(task->isTaskTrigger);
    // Item 2 goes first so that item numbers and ribbon numbers differ: with currentIdx at 1 just
    // tape 0 may show, at 2 tapes 0 and 1, whichever items were found.
    for (int i : {2, 0, 1}) {
        ASSERT_TRUE(TapOnScreen(Item(13, i)));
        StepSeconds(0.6);
        const int hung = task->currentIdx;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(ShownAt(Tape(k)), k < hung) << k;
    }
    EXPECT_EQ(TapesShown(), 3);
    EXPECT_TRUE(task->isTaskEnd);
    ASSERT_TRUE(StepUntil([&] { return ShownAt("SucTellTC/main"); }, 8));
    StepSeconds(1);
    ASSERT_TRUE(PressAt("SucTellTC/main/btn"));
    StepSeconds(0.6);
    ASSERT_FALSE(ShownAt("SucTellTC/main"));
    auto* wrong = Get<AT_TaskItem_TT>(Wrong(0));
    ASSERT_TRUE(TapOnScreen(Wrong(0)));
    StepSeconds(0.6);
    // A tap that missed would also leave the failure pop-up closed, so the touch controller is
    // asked whether it registered this very ribbon.
    auto* taps = Get<TouchElementContentController>("Main Camera");
    ASSERT_TRUE(taps && wrong);
    EXPECT_EQ(taps->clickContent.Get(), wrong->ElementContent()) << "the tap landed";
    EXPECT_FALSE(Failure()->IsOpen()) << "the wrong ribbons are done with";
    ASSERT_TRUE(TapOnScreen("giver_13"));
    StepSeconds(0.6);
    ASSERT_TRUE(TapOnScreen("souvenir_13"));
    StepSeconds(0.6);
    EXPECT_TRUE(Taken(13));

    Visit<AT_IssueTask_ZZBX_TT>(13, {13});
    EXPECT_EQ(TapesShown(), 3) << "a later visit shows them all from the start";
}

// ---- the hen and the door --------------------------------------------------------

TEST_F(TTFestivalTest, TheHenBeforeTheTaskSpeaksMovesOnceAndUncoversItsEgg) {
    auto* task = Visit<AT_IssueTask_YSHS_TT>(7);
    ASSERT_TRUE(task);
    auto* hen = Get<ChatElement_TT>("yard_7/hen_7");
    ASSERT_TRUE(hen);
    // World position taken before the tap, since the tap moves her; the egg is compared with it
    // below.
    const engine::Vec3 from = hen->GetNode()->Position();
    EXPECT_FALSE(ShownAt(Item(7, 2)));

    Tap("yard_7/hen_7");
    StepSeconds(0.1);
    EXPECT_TRUE(hen->isShowingChat);
    EXPECT_TRUE(task->isShow);
    // Local coordinates, because 3.5 and 2.58 are relative to her parent, while from and moved are
    // world positions.
    const engine::Vec3 to = hen->GetNode()->LocalPosition();
    EXPECT_FLOAT_EQ(to.x, 3.5f);
    EXPECT_FLOAT_EQ(to.y, 2.58f);
    EXPECT_TRUE(ShownAt(Item(7, 2)));
    EXPECT_NEAR(At(Item(7, 2))->Position().x, from.x, 1e-3) << "the egg lay under her";
    EXPECT_FALSE(task->isTaskTrigger) << "the hen gives no task";

    // Outlasts her first line; the assertion after it makes sure that a chat seen after the second
    // tap is a new one.
    StepSeconds(3.5);
    ASSERT_FALSE(hen->isShowingChat);
    const engine::Vec3 moved = hen->GetNode()->Position();
    Tap("yard_7/hen_7");
    StepSeconds(0.1);
    EXPECT_TRUE(hen->isShowingChat) << "a second tap makes her speak";
    EXPECT_FLOAT_EQ(hen->GetNode()->Position().x, moved.x) << "and nothing more";
    EXPECT_FLOAT_EQ(hen->GetNode()->Position().y, moved.y);

    // Item 2 is the egg; it has to count for the task although it came to light before the grant.
    Ask(7);
    for (int i = 0; i < 3; ++i) Find(7, i);
    EXPECT_TRUE(task->isTaskEnd) << "the uncovered egg completes the task";
}

// The tap box is what receives a tap, so its absence afterwards is how the door refuses more.
// Asserting the box beforehand rules out a door that had none from the start.
TEST_F(TTFestivalTest, TheDoorOpensAtItsFirstTapAndThenTakesNoMore) {
    Visit<AT_IssueTask_YSHS_TT>(7);
    EXPECT_FALSE(ShownAt("door_7/main/content/open"));
    ASSERT_TRUE(BoxOn("door_7"));
    Tap("door_7");
    EXPECT_TRUE(ShownAt("door_7/main/content/open"));
    EXPECT_FALSE(BoxOn("door_7"));
}

// ---- the greetings -----------------------------------------------------------------

TEST_F(TTFestivalTest, EveryGreetingItemGreetsOnceTheLevelHasLoaded) {
    auto* task = Visit<AT_IssueTask_BHBD_TT>(8);
    ASSERT_TRUE(task);
    const std::string hello = Text(AT_IssueTask_BHBD_TT::kGreetingText);
    ASSERT_FALSE(hello.empty());
    std::vector<engine::Vec3> greeting;
    for (const auto& b : Bubbles())
        if (b.line == hello) greeting.push_back(b.at);
    // Equal counts plus a bubble at each item's anchor mean one greeting per item, as long as no
    // two anchors coincide. The bubbles may come in any order, so each item searches the whole
    // list.
    ASSERT_EQ(greeting.size(), task->ATelements.size());
    for (size_t i = 0; i < greeting.size(); ++i) {
        const engine::Vec3 anchor = At(Item(8, static_cast<int>(i)) + "/main/chatPos")->Position();
        bool found = false;
        for (const engine::Vec3& at : greeting)
            found = found || (std::abs(at.x - anchor.x) < 1e-3 && std::abs(at.y - anchor.y) < 1e-3);
        EXPECT_TRUE(found) << "item " << i;
    }
    // Two seconds suffice because the greeting was already running when Visit returned; a shorter
    // Visit would need a longer wait here.
    StepSeconds(2);
    for (const auto& b : Bubbles()) EXPECT_NE(b.line, hello) << "each greets for 3 s";
}

// ---- the item lists --------------------------------------------------------------

struct ListCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and made of
    // letters, digits or underscores.
    const char* name;
    int slot;
    // Item numbers in the order they are found; an empty list checks the request right after the
    // grant.
    std::vector<int> finds;
    std::vector<int> counts;  // in the request's order
    std::string text;
};

class TTItemListsTest : public TTFestivalTest, public ::testing::WithParamInterface<ListCase> {
protected:
    // The members are listed in the order in which the request names its kinds, so entry n belongs
    // to the n-th count in the text. A slot other than 12 is read as 14.
    std::vector<int> Counts(int slot) {
        if (slot == 12) {
            auto* t = Get<AT_IssueTask_NXT_TT>("task_12");
            return {t->hd, t->cz};
        }
        auto* t = Get<AT_IssueTask_HCDMB_TT>("task_14");
        return {t->zft, t->hh, t->fy, t->hl, t->lm};
    }
};

TEST_P(TTItemListsTest, EachFindRaisesItsKindAndTheRequestIsCutIntoLinesOfEight) {
    const ListCase& c = GetParam();
    auto* task = Visit<AT_IssueTask>(c.slot);
    ASSERT_TRUE(task);
    Ask(c.slot);
    ASSERT_TRUE(task->isTaskTrigger);
    for (int i : c.finds) Find(c.slot, i);
    EXPECT_EQ(Counts(c.slot), c.counts);
    // Traced on the third line of birdGranted: seven characters run up to the end of the
    // butterfly's name, the 0 makes eight, and the break falls before the slash. With one
    // butterfly found, the 1 and the slash add nothing, so the 3 is the eighth and the break falls
    // before the closing tag. A find can therefore move breaks as well as change a digit, which is
    // why the whole text is compared.
    EXPECT_EQ(task->triggerChatStr, c.text);
    EXPECT_EQ(task->nowCount, static_cast<int>(c.finds.size()));
    // Compares two truths, so one line serves finished and unfinished lists: the task must have
    // ended exactly when the finds number setCount.
    EXPECT_EQ(task->isTaskEnd, static_cast<int>(c.finds.size()) == task->setCount);
}

// A break may fall between a count's digit and its slash or before its
// closing tag; the digits 1 and 8 never count.
INSTANTIATE_TEST_SUITE_P(
    TTTexts, TTItemListsTest,
    ::testing::Values(
        ListCase{"birdGranted",
                 12,
                 {},
                 {0, 0},
                 "我的小鸟儿饿了，\n能给我的小鸟儿找\n点吃食吗？蝴蝶<color=\"#8C1111\">0\n/3</"
                 "color>、虫子<color=\"#8C1111\">0/8</color>"},
        ListCase{"birdWormAndButterfly",
                 12,
                 {8, 0},
                 {1, 1},
                 "我的小鸟儿饿了，\n能给我的小鸟儿找\n点吃食吗？蝴蝶<color=\"#8C1111\">1/3\n</"
                 "color>、虫子<color=\"#8C1111\">1/8</color>"},
        ListCase{"birdEverything",
                 12,
                 {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0},
                 {3, 8},
                 "我的小鸟儿饿了，\n能给我的小鸟儿找\n点吃食吗？蝴蝶<color=\"#8C1111\">3\n/3</"
                 "color>、虫子<color=\"#8C1111\">8/8</color>"},
        ListCase{"riceGranted",
                 14,
                 {},
                 {0, 0, 0, 0, 0},
                 "过节了，准备要做\n五色糯米饭了，首\n先要染色，能帮我\n去找找紫蕃藤<color=\"#"
                 "8C1111\">0/1</color>、\n黄花<color=\"#8C1111\">0/1</color>、枫叶<color=\"#"
                 "8C1111\">0/1</color>、\n红蓝<color=\"#8C1111\">0/1</color>、糯米<color=\"#"
                 "8C1111\">0/1</color>吗\n？"},
        ListCase{"riceFirstItemIsTheSecondKind",
                 14,
                 {0},
                 {0, 1, 0, 0, 0},
                 "过节了，准备要做\n五色糯米饭了，首\n先要染色，能帮我\n去找找紫蕃藤<color=\"#"
                 "8C1111\">0/1</color>、\n黄花<color=\"#8C1111\">1/1</color>、枫叶<color=\"#"
                 "8C1111\">0/1</color>、红\n蓝<color=\"#8C1111\">0/1</color>、糯米<color=\"#"
                 "8C1111\">0/1</color>吗？"},
        ListCase{"riceVineAndRice",
                 14,
                 {1, 2},
                 {1, 0, 0, 0, 1},
                 "过节了，准备要做\n五色糯米饭了，首\n先要染色，能帮我\n去找找紫蕃藤<color=\"#"
                 "8C1111\">1/1</color>、黄\n花<color=\"#8C1111\">0/1</color>、枫叶<color=\"#"
                 "8C1111\">0/1</color>、红\n蓝<color=\"#8C1111\">0/1</color>、糯米<color=\"#"
                 "8C1111\">1/1</color>吗？"},
        ListCase{"riceEverything",
                 14,
                 {4, 3, 2, 1, 0},
                 {1, 1, 1, 1, 1},
                 "过节了，准备要做\n五色糯米饭了，首\n先要染色，能帮我\n去找找紫蕃藤<color=\"#"
                 "8C1111\">1/1</color>、黄\n花<color=\"#8C1111\">1/1</color>、枫叶<color=\"#"
                 "8C1111\">1/1</color>、红蓝<color=\"#8C1111\">1/1</color>、\n糯米<color=\"#"
                 "8C1111\">1/1</color>吗？"}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return info.param.name; });

// ---- the sheep ---------------------------------------------------------------------

TEST_F(TTFestivalTest, TheSheepSpeaksAnimatesAndLeavesItsBiteOneAndAHalfSecondsLater) {
    auto* task = Visit<AT_IssueTask_NXT_TT>(12);
    ASSERT_TRUE(task);
    auto* sheep = Get<ChatElement_TT>("sheep_12");
    auto* skin = Get<engine::SkeletonPlayerBase>("sheep_12/main/skin");
    ASSERT_TRUE(sheep && skin);
    EXPECT_TRUE(skin->AnimationName().empty());
    EXPECT_FALSE(ShownAt("ken_12"));

    Tap("sheep_12");
    StepSeconds(0.1);
    EXPECT_TRUE(sheep->isShowingChat) << "before the task is given";
    EXPECT_EQ(skin->AnimationName(), "animation");
    EXPECT_TRUE(task->isClick);
    // The checks sit on both sides of 1.5 s: 0.1 + 1.2 = 1.3 s is too early for the bite, and
    // another 0.3 makes 1.6 s, when it must be there. isClick is read at both times to show that
    // it falls with the bite.
    StepSeconds(1.2);
    EXPECT_FALSE(ShownAt("ken_12"));
    EXPECT_TRUE(task->isClick) << "taps wait until the bite shows";
    StepSeconds(0.3);
    EXPECT_TRUE(ShownAt("ken_12"));
    EXPECT_FALSE(task->isClick);
    EXPECT_FALSE(task->isTaskTrigger);
}

}  // namespace
