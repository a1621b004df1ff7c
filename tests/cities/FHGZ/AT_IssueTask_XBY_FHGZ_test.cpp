// The duck dish: the request lists duck, rice and pepper with their counts in
// lines of eight counted characters; the flock scares off (once) when tapped
// before the duck is caught, and only chats otherwise.
#include "cities/FHGZ/AT_IssueTask_XBY_FHGZ.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cities/FHGZ/FHGZHouseFixture.h"

namespace {

using T = AT_IssueTask_XBY_FHGZ;

// Loads the house with no slot finished and takes task 5 from it. The items to find are item_5_0
// to item_5_2; the flock is a separate set of nodes, duck_5_0 to duck_5_2, whose taps chat or
// scare depending on the task's state.
class FHGZDuckDishTest : public fhgzhouse::HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        Load();
        dish_ = Get<T>("task_5");
        ASSERT_TRUE(dish_);
    }
    void Ask() {
        Tap("giver_5");
        StepSeconds(0.5);
        ASSERT_TRUE(dish_->isTaskTrigger);
    }
    void Find(int i) {
        Tap("item_5_" + std::to_string(i));
        StepSeconds(0.1);
    }
    static std::string Duck(int i) { return "duck_5_" + std::to_string(i); }
    AT_TaskItem_XBY_FHGZ* DuckAt(int i) { return Get<AT_TaskItem_XBY_FHGZ>(Duck(i)); }

    T* dish_ = nullptr;
};

struct ListCase {
    // Becomes the test's name suffix, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::vector<int> finds;  // item indexes: 0 rice, 1 duck, 2 pepper
    std::string text;
};

class FHGZDuckDishListTest : public FHGZDuckDishTest,
                             public ::testing::WithParamInterface<ListCase> {};

TEST_P(FHGZDuckDishListTest, TheCountsStandInDuckRicePepperOrderAndTheLinesHoldEight) {
    const ListCase& c = GetParam();
    Ask();
    // The finds go by item index, where rice is 0 and duck is 1, while the text always names the
    // duck first.
    for (int i : c.finds) Find(i);
    // With nothing found, the first line counts the six characters up to the duck, the 0 and the
    // comma, which makes eight; the color tags, the slash and the digit 1 add nothing. Once the
    // rice is found its 0 becomes a 1, the second line counts one fewer, and the character after
    // the pepper's count moves up into it.
    EXPECT_EQ(dish_->triggerChatStr, c.text);
}

// A break may fall between a count's digit and its slash; the digit 1 of a
// found count does not count.
INSTANTIATE_TEST_SUITE_P(
    FHGZTexts, FHGZDuckDishListTest,
    ::testing::Values(
        ListCase{"granted",
                 {},
                 "我需要本地鸭<color=\"#8C1111\">0/1</color>、\n糯米<color=\"#8C1111\">0/1</"
                 "color>、红辣椒<color=\"#8C1111\">0\n/1</color>来做一道当地美食\n：血粑鸭。"},
        ListCase{"riceCountsSecond",
                 {0},
                 "我需要本地鸭<color=\"#8C1111\">0/1</color>、\n糯米<color=\"#8C1111\">1/1</"
                 "color>、红辣椒<color=\"#8C1111\">0/1</color>来\n做一道当地美食：\n血粑鸭。"},
        ListCase{"duckCountsFirst",
                 {1},
                 "我需要本地鸭<color=\"#8C1111\">1/1</color>、糯\n米<color=\"#8C1111\">0/1</"
                 "color>、红辣椒<color=\"#8C1111\">0/1</color>来\n做一道当地美食：\n血粑鸭。"},
        ListCase{"riceAndDuck",
                 {1, 0},
                 "我需要本地鸭<color=\"#8C1111\">1/1</color>、糯\n米<color=\"#8C1111\">1/1</"
                 "color>、红辣椒<color=\"#8C1111\">0/1</color>来做\n一道当地美食：血\n粑鸭。"}),
    [](const ::testing::TestParamInfo<ListCase>& info) { return info.param.name; });

TEST_F(FHGZDuckDishTest, AFlockTapBeforeTheCatchScaresTheDucksOffAndFailsTheTaskOnce) {
    Tap(Duck(0));
    StepSeconds(0.1);
    EXPECT_FALSE(dish_->IsFlying()) << "before the task the flock only chats";
    EXPECT_TRUE(DuckAt(0)->isShowingChat);
    StepSeconds(3);

    Ask();
    // One item is found first, to show that only the duck protects against the scare, not progress
    // as such.
    Find(2);
    Tap(Duck(1));
    EXPECT_TRUE(dish_->IsFlying());
    StepSeconds(0.2);
    // More flock taps during the flight. They must not start a second flight or a second failure,
    // which the log count at the end confirms.
    Tap(Duck(2));
    Tap(Duck(0));
    // The place in feiyaPos that the duck to be found flies to; it leaves along with the flock.
    const engine::Vec3 to = dish_->feiyaPos[3]->Position();
    StepSeconds(0.4);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(ShownAt(Duck(i))) << i;
    EXPECT_FALSE(ShownAt("item_5_1"));
    // The node is hidden by now but can still be looked up, so where the flight ended and its
    // final half size can be read.
    EXPECT_NEAR(At("item_5_1")->Position().x, to.x, 0.01);
    EXPECT_NEAR(At("item_5_1")->LocalScale().x, 0.5f, 0.01);
    ASSERT_TRUE(StepUntil([&] { return Failure()->IsOpen(); }, 2));
    EXPECT_FALSE(dish_->IsTaskOver()) << "the task fails when the pop-up closes";
    StepSeconds(2.1);
    Failure()->CloseWindw();
    StepSeconds(0.5);
    EXPECT_TRUE(dish_->IsTaskOver());
    EXPECT_FALSE(dish_->isTaskGet);
    EXPECT_EQ(log_.Count("手动使任务失败！"), 1u) << "one failure for one flight";
    // Half a second after the closing no second pop-up has followed.
    EXPECT_FALSE(Failure()->IsOpen());
}

TEST_F(FHGZDuckDishTest, OnceTheDuckIsCaughtTheFlockOnlyChatsAndTheDishCanBeFinished) {
    Ask();
    // Catching the duck is what turns the flock harmless; the rice and the pepper are still
    // missing at this point.
    Find(1);
    Tap(Duck(0));
    StepSeconds(0.1);
    EXPECT_FALSE(dish_->IsFlying());
    EXPECT_TRUE(DuckAt(0)->isShowingChat);
    EXPECT_TRUE(ShownAt(Duck(0)));
    Find(0);
    Find(2);
    EXPECT_TRUE(dish_->isTaskEnd);
    EXPECT_FALSE(dish_->IsFlying());
    // Each count stands at exactly 1, so the flock tap in between added nothing.
    EXPECT_EQ(dish_->count_ele, (std::array<int, 3>{1, 1, 1}));
}

}  // namespace
