// Hong Kong's smaller finds: the broken signs count only when tapped at
// night and have no box before their task; the night market's items come
// with the night; the fish balls' request counts each kind in red; the
// fleeing figure must be caught six times.
#include <gtest/gtest.h>

#include <string>

#include "cities/HK/AT07_XGSL_HK.h"
#include "cities/HK/AT08_SBPK_HK.h"
#include "cities/HK/AT08_TaskItem_SBPK_HK.h"
#include "cities/HK/AT14_CHJ_HK.h"
#include "foundation/PXUtils.h"
#include "level/StrCutLine.h"
#include "tests/cities/HK/HKSceneFixture.h"

namespace {

// Checks four finding tasks through real taps at the items' nodes, using the task objects for
// counts and the nodes for what is shown or can be tapped. Load is called by the tests rather than
// by SetUp, since the finished slots must be known before the scene loads. The clock then decides
// which items appear and whether a tap on a sign counts.
class HKFindsTest : public hkscene::HKSceneTest {
protected:
    void Load(std::initializer_list<int> taken = {}) {
        Finished(taken);
        LoadShipped();
    }
    AT08_TaskItem_SBPK_HK* Sign(int k) { return Get<AT08_TaskItem_SBPK_HK>(Item(8, k)); }
    // Reads the lit part of the sign, a child node, so it can be false while the sign itself is in
    // view.
    bool Lit(int k) { return ShownAt(Item(8, k) + "/main/obj_Liang"); }
};

TEST_F(HKFindsTest, ASignCountsOnlyWhenTappedAtNightAndStaysFixed) {
    Load();
    auto* task = Get<AT08_SBPK_HK>(TaskPath(8));
    EXPECT_FALSE(BoxOn(Item(8, 0))) << "no sign takes a tap before the task";
    Ask(8);
    // The clock stands at 20:59:01, still day: the tap sets the sign's angle to 0 but adds nothing
    // to nowCount and leaves the box on for the night.
    SetTime(20, 59);
    ASSERT_TRUE(TapOn(Item(8, 0)));
    EXPECT_EQ(task->nowCount, 0);
    EXPECT_FLOAT_EQ(Sign(0)->GetNode()->LocalEulerAngles().z, 0) << "straightened";
    EXPECT_TRUE(BoxOn(Item(8, 0))) << "still broken, still tappable";
    SetTime(21, 0);
    ASSERT_TRUE(TapOn(Item(8, 0)));
    EXPECT_EQ(task->nowCount, 1);
    EXPECT_TRUE(Lit(0));
    EXPECT_FALSE(BoxOn(Item(8, 0)));
    SetTime(6, 0);
    EXPECT_FALSE(Lit(0));
    SetTime(21, 0);
    EXPECT_TRUE(Lit(0));
    EXPECT_FALSE(Lit(1)) << "a broken sign stays dark";
    // One sign is fixed already, so these three bring the count to four and end the task.
    for (int k = 1; k < 4; ++k) ASSERT_TRUE(TapOn(Item(8, k)));
    StepSeconds(0.5);
    EXPECT_TRUE(task->isTaskEnd);
}

TEST_F(HKFindsTest, AVisitAfterTheSignsWereFixedKeepsThemAsAuthored) {
    Load({8});
    SetTime(21, 0);
    EXPECT_TRUE(Lit(0));
    // A sign finished on an earlier visit lights at night without being marked as fixed in this
    // one, so isDestory cannot be used to tell whether it is whole.
    EXPECT_FALSE(Sign(0)->isDestory);
    EXPECT_FALSE(BoxOn(Item(8, 0)));
}

TEST_F(HKFindsTest, TheNightMarketsItemsComeWithTheNight) {
    Load();
    for (int k = 0; k < 6; ++k) EXPECT_EQ(ShownAt(Item(12, k)), k == 1 || k == 2) << k;
    SetTime(21, 0);
    for (int k = 0; k < 6; ++k) EXPECT_TRUE(ShownAt(Item(12, k))) << k;
}

TEST_F(HKFindsTest, TheFishBallRequestCountsEachKindInRed) {
    Load();
    auto* task = Get<AT07_XGSL_HK>(TaskPath(7));
    Ask(7);
    // Of these three taps, one goes to the first kind and two to the second, giving 1/3, 2/3, 0/3
    // and 0/3 in the text. The item number is therefore not the kind's index.
    for (int i : {0, 4, 5}) ASSERT_TRUE(TapOn(Item(7, i)));
    auto count = [](const char* n) { return PXUtils::AddRichColor(n, "8C1111"); };
    EXPECT_EQ(task->triggerChatStr,
              StrCutLine(Text(3027) + count("1/3") + Text(3028) + count("2/3") + Text(3029) +
                         count("0/3") + Text(3030) + count("0/3")));
    EXPECT_EQ(task->item, (std::array<int, 4>{1, 2, 0, 0}));
}

TEST_F(HKFindsTest, TheFigureIsCaughtOnTheSixthTap) {
    Load();
    auto* task = Get<AT14_CHJ_HK>(TaskPath(14));
    Ask(14);
    for (int k = 0; k < 5; ++k) {
        ASSERT_TRUE(TapOn(Item(14, 0))) << k;
        // Taps 0 to 4 speak texts 3031 to 3035 in turn.
        EXPECT_EQ(BubbleLines(), std::vector<std::string>{Text(3031 + k)});
        // The box is still off 3.6 s after the tap and back by 5.1 s, so the next round's tap must
        // not come sooner.
        StepSeconds(3.6);
        EXPECT_FALSE(TapOn(Item(14, 0))) << "no box while she moves";
        StepSeconds(1.5);
    }
    EXPECT_NEAR(Get<AT_TaskItem>(Item(14, 0))->GetNode()->Position().x, 14.6, 0.01);
    EXPECT_FALSE(task->isTaskEnd);
    ASSERT_TRUE(TapOn(Item(14, 0)));
    // The sixth catch ends the task with a delay of between 3.4 and 3.6 s.
    StepSeconds(3.4);
    EXPECT_FALSE(task->isTaskEnd);
    StepSeconds(0.2);
    EXPECT_TRUE(task->isTaskEnd);
}

}  // namespace
