// The restaurant's serving game in the shipped scene: judging, full tables,
// the retry, the skip, the stored serving order and its restoring on later
// visits, and one whole game played by taps.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "tests/cities/YCL/YCLRestaurantFixture.h"

namespace {

using yclrestaurant::kChef;
using yclrestaurant::kGiver;
using yclrestaurant::kMain;
using yclrestaurant::Task;
using yclrestaurant::YCLRestaurantTest;

// Drives the serving game by taps and stepped time, then compares the task's counters, dish nodes,
// chat lines and stored record with the expected result. The tests call Load and then go through
// the door before touching the panel; Start or a tap on the giver begins a game. A dish has two
// numbers, its place in the task's dish list and its child index, and the two can part when a node
// is moved. The serving order is shuffled, so the tests read it from randIndex or from the dish on
// show. A finished slot takes the other path, where opening the restaurant lays the dishes out
// from the record.
constexpr int kSlot = 13;

// ---- judging ----------------------------------------------------------------------------

struct JudgeCase {
    // Becomes the test's name suffix, so it must be unique in the suite and hold only letters,
    // digits or underscores.
    const char* name;
    bool moveDish;    // the first dish moved under its parent to another table's index
    bool byListSpot;  // the table picked by the dish's place in the dish list
    int tableOffset;  // added to that table (mod 3)
    // True when the serving must be accepted; otherwise the failure pop-up must open.
    bool right;
};

class YCLRestaurantJudging : public YCLRestaurantTest,
                             public ::testing::WithParamInterface<JudgeCase> {};

TEST_P(YCLRestaurantJudging, ADishIsJudgedByItsChildIndexAgainstTheChosenTablesList) {
    const JudgeCase& c = GetParam();
    Load();
    Enter();
    const int listSpot = task_->randIndex.at(0);
    if (c.moveDish) {
        engine::Node* first = Dish(listSpot);
        // A dish of table 2 goes to the front, another one to the last index, 7. This has to come
        // before Start, because the announcement checked below names the dish by its new index.
        first->SetSiblingIndex(Task::TableOfDish(listSpot) == 2 ? 0 : Task::kDishCount - 1);
        // If both indices led to the same table, the two moved-dish cases could not tell which
        // index is judged.
        ASSERT_NE(Task::TableOfDish(first->SiblingIndex()), Task::TableOfDish(listSpot));
    }
    Start();
    const int child = OnShow();
    EXPECT_EQ(Chef()->chatStr, Text(809 + child)) << "announced by its child index";
    // With a dish of table 2 and offset 1 this gives (2 + 1) % 3 = 0, so offsets 1 and 2 together
    // reach both wrong tables.
    const int table = (Task::TableOfDish(c.byListSpot ? listSpot : child) + c.tableOffset) % 3;
    ASSERT_TRUE(Serve(table));
    StepSeconds(0.5);
    EXPECT_EQ(Failure()->IsOpen(), !c.right);
    if (c.right) {
        EXPECT_EQ(task_->selectCai, 1);
        StepSeconds(0.1);
        EXPECT_TRUE(task_->cai.at(1)->ActiveSelf()) << "the next dish is announced at once";
        EXPECT_EQ(Chef()->chatStr, Text(809 + task_->cai.at(1)->SiblingIndex()));
    } else {
        // A wrong table leads through two pop-ups: the first gives the reason, and closing it
        // brings up the retry offer.
        EXPECT_EQ(Failure()->txt_reason->GetText(), Text(Task::kWrongTableTextID));
        CloseFailure();
        EXPECT_EQ(Again()->txt_StringInfo->GetText(), Text(Task::kAgainTextID));
    }
}

// The last two cases move the dish in the same way and differ only in the table picked: the one
// for its new child index must accept it, the one for its old list place must refuse it.
INSTANTIATE_TEST_SUITE_P(
    YCL, YCLRestaurantJudging,
    ::testing::Values(JudgeCase{"OwnTable", false, false, 0, true},
                      JudgeCase{"NextTable", false, false, 1, false},
                      JudgeCase{"TableAfter", false, false, 2, false},
                      JudgeCase{"MovedDishAtItsNewIndexTable", true, false, 0, true},
                      JudgeCase{"MovedDishAtItsListSpotTable", true, true, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Serves correctly until one table is full, then errs on purpose to reach the retry, which must
// reset the count, the dishes and the buttons but not the order.
TEST_F(YCLRestaurantTest, AFullTablesButtonStaysHiddenUntilARetryThatKeepsTheOrder) {
    Load();
    Enter();
    Start();
    // A copy, since the comparison after the retry needs the order as it was before.
    const std::vector<int> order = task_->randIndex;
    int full = -1;
    while (full < 0) {
        const int served = task_->selectCai;
        ASSERT_TRUE(Serve(Task::TableOfDish(OnShow())));
        // Each pass must move the count on by exactly one. A refused serving stops the test here
        // instead of letting the loop run on.
        ASSERT_EQ(task_->selectCai, served + 1);
        for (int k = 0; k < 3; ++k)
            if (task_->selectIndex[k] == 1) full = k;
    }
    const int next = Task::TableOfDish(OnShow());
    // Waiting for the next table's button shows that the buttons are back after the last serving,
    // so the full table's button is truly held back and not just late.
    ASSERT_TRUE(StepUntil([&] { return Ready(next); }, 8));
    StepSeconds(1.5);
    EXPECT_FALSE(Ready(full));
    EXPECT_FLOAT_EQ(ButtonAlpha(full), 0.0f);
    EXPECT_FALSE(PressAt(Button(full)));
    const int served = task_->selectCai;

    // The table numbers 0, 1 and 2 add up to 3, so taking away two different ones leaves the
    // third: full 0 and next 2 give 1.
    const int wrong = 3 - full - next;  // the one open table the dish is not for
    ASSERT_TRUE(Serve(wrong));
    Retry();
    EXPECT_EQ(task_->selectCai, 0);
    EXPECT_EQ(task_->randIndex, order);
    const engine::Vec3 hatch = task_->startCaiPos->LocalPosition();
    for (int d = 0; d < Task::kDishCount; ++d) {
        EXPECT_LT((Dish(d)->LocalPosition() - hatch).Length(), 1e-3f) << d;
        // The first dish is left out because the restarted game may already have brought it out
        // again.
        if (d != order[0]) EXPECT_FALSE(Dish(d)->ActiveSelf()) << d;
    }
    ASSERT_TRUE(StepUntil([&] { return Dish(order[0])->ActiveSelf(); }, 4));
    // This includes the table that was full, whose button must come back once the retry has
    // emptied it.
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(StepUntil([&] { return Ready(k); }, 8)) << k;
    // Shows that the retry set the count back from a real number and that it was not 0 all along.
    EXPECT_GT(served, 0);
}

// ---- the whole game, by taps ------------------------------------------------------------

class YCLRestaurantScene : public YCLRestaurantTest {};

TEST_F(YCLRestaurantScene, EightDishesServedByTapsCompleteStoreTheOrderAndHoldTheRestaurant) {
    // The extra key lets the test see that storing the order adds to the record and does not
    // replace it.
    Load({}, R"({"other":"kept"})");
    Tap("YCL_FanDian/door_closed");
    Tap("YCL_FanDian/door_open");
    StepSeconds(0.5);
    ASSERT_TRUE(ShownAt(kMain));
    EXPECT_EQ(Get<ChatElement>(kMain + "diner_13")->chatStr, "这家的菜还没上齐呢。")
        << "the diner keeps his line until the souvenir is taken";
    // Read before the giver is tapped, because the game puts texts 818 to 825 in place of these
    // lines.
    std::vector<std::string> own;
    for (int i = 0; i < 8; ++i) own.push_back(Customer(i)->chatStr);
    Tap(kGiver);
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt(kMain + "btn_Skip"));
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Customer(i)->chatStr, Text(818 + i));
        EXPECT_EQ(Customer(i)->ColorIndex(), 1);
    }
    // Together with the 0.5 s above this makes 2.8 s, just short of the 3 s at which the first
    // dish comes out.
    StepSeconds(2.3);
    for (int d = 0; d < Task::kDishCount; ++d) EXPECT_FALSE(Dish(d)->ActiveSelf()) << "before 3 s";
    // The search may take 0.5 s, so the dish has to appear by about 3.3 s after the tap.
    ASSERT_TRUE(StepUntil([&] { return task_->cai.at(0)->ActiveSelf(); }, 0.5));
    StepSeconds(3.5);
    for (int k = 0; k < 3; ++k) EXPECT_FLOAT_EQ(ButtonAlpha(k), 0.0f) << "not before 4 s";
    EXPECT_FALSE(Ready(0) || Ready(1) || Ready(2));
    // Talking to the people and to the giver changes nothing in the game.
    Tap(kMain + "customer_13_0");
    Tap(kChef);
    StepSeconds(3);
    Tap(kGiver);
    EXPECT_EQ(task_->nowCount, 0);
    EXPECT_EQ(task_->selectCai, 0);
    EXPECT_TRUE(Get<ElementContent>(kMain + "customer_13_0/main/content")->Box2D()->Enabled());
    // The table is worked out anew for each dish from its child index, so the loop holds for
    // whatever order was shuffled.
    for (int served = 0; served < Task::kDishCount; ++served) {
        ASSERT_TRUE(StepUntil([&] { return task_->cai.at(served)->ActiveSelf(); }, 5)) << served;
        const int table = Task::TableOfDish(OnShow());
        ASSERT_TRUE(StepUntil([&] { return Ready(table); }, 8)) << served;
        ASSERT_TRUE(TapScreen(Button(table))) << served;
        ASSERT_EQ(task_->selectCai, served + 1) << "tapped table " << table;
    }
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_EQ(SavedOrder(), task_->randIndex);
    EXPECT_NE(Record().find("\"other\":\"kept\""), std::string::npos) << Record();
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(Customer(i)->chatStr, own[i]) << "their own lines back";
        EXPECT_EQ(Customer(i)->ColorIndex(), 0);
    }
    EXPECT_EQ(Chef()->ColorIndex(), 0);
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    EXPECT_FALSE(ShownAt(kMain + "btn_Close"));
    // Longer than the delay before the buttons appear, so a ninth round would have shown itself by
    // now.
    StepSeconds(6);
    EXPECT_FALSE(Ready(0) || Ready(1) || Ready(2)) << "nothing is served after the eighth";
    // The close button is hidden at this point, so the panel's own method is called to check that
    // the lock holds there too.
    panel_->CloseWindow();
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt(kMain)) << "no way out before the souvenir";

    Tap(kGiver);
    StepSeconds(0.5);
    ASSERT_TRUE(TakeSouvenir(*task_));
    StepSeconds(0.5);
    EXPECT_TRUE(task_->isTaskGet);
    EXPECT_TRUE(Taken(kSlot));
    // Close presses the real button and expects the panel to go, which proves that taking the
    // souvenir lifted the lock.
    Close();
}

// ---- the skip ---------------------------------------------------------------------------

TEST_F(YCLRestaurantTest, ASkipLaysTheDishesOutByIndexAndStoresTheShuffledOrder) {
    Load();
    Enter();
    Tap(kGiver);
    StepSeconds(0.5);
    std::vector<int> identity(Task::kDishCount);
    std::iota(identity.begin(), identity.end(), 0);
    // If the shuffle happened to give 0 to 7 in order, the layout and the stored order would be
    // equal and the checks below would prove nothing.
    ASSERT_NE(task_->randIndex, identity) << "a shuffled order tells the two apart";

    // An ad broken off early must change nothing, so the same button has to work again for the
    // completed ad below.
    NextAd(engine::AdResult::Skipped);
    ASSERT_TRUE(PressAt(kMain + "btn_Skip"));
    StepSeconds(1);
    EXPECT_FALSE(task_->isSkip);
    EXPECT_FALSE(task_->isTaskEnd);
    EXPECT_TRUE(log_.Contains("看广告失败，无法跳过"));

    NextAd(engine::AdResult::Completed);
    ASSERT_TRUE(PressAt(kMain + "btn_Skip"));
    ASSERT_TRUE(StepUntil([&] { return task_->isTaskEnd; }, 2));
    EXPECT_TRUE(log_.Contains("看广告成功，跳过玩法"));
    EXPECT_EQ(Placed(), Layout(identity)) << "by dish index, not by the serving order";
    EXPECT_EQ(SavedOrder(), task_->randIndex);
    EXPECT_EQ(Chef()->chatStr, Text(817));
    EXPECT_EQ(Chef()->ColorIndex(), 1) << "the chef keeps his colour after a skip";
    EXPECT_FALSE(ShownAt(kMain + "btn_Skip"));
    EXPECT_TRUE(panel_->IsCloseLocked());
    // The first dish's announcement was still due: it must not undo the layout.
    StepSeconds(8);
    // Eight seconds cover both the 3 s announcement and the 4 s button delay, so a leftover timer
    // would have fired by now.
    EXPECT_EQ(Placed(), Layout(identity));
    EXPECT_FALSE(Ready(0) || Ready(1) || Ready(2));
}

// A slot that runs out ends the game: nothing more is served, no ad is
// played for it, and the restaurant can still be left.
TEST_F(YCLRestaurantTest, ATimedOutGameServesNothingAndLeavesTheRestaurantOpen) {
    Load();
    Enter();
    Start();
    const int table = Task::TableOfDish(OnShow());
    // The button has to be live before the timeout; otherwise a press without effect could be put
    // down to the button not being there yet.
    ASSERT_TRUE(StepUntil([&] { return Ready(table); }, 8));
    task_->TaskTimeOut();
    // The result is left unchecked on purpose: the button may or may not take the press, but the
    // count must not move.
    PressAt(Button(table));
    EXPECT_EQ(task_->selectCai, 0);
    // Counted beforehand, so that the check is on ads added by the press and not on the total.
    const int ads = Sdk().CountCalls("show");
    PressAt(kMain + "btn_Skip");
    StepSeconds(1);
    EXPECT_EQ(Sdk().CountCalls("show"), ads);
    EXPECT_FALSE(panel_->IsCloseLocked());
    Close();
}

// ---- the stored order on later visits --------------------------------------------------

struct RecordCase {
    const char* name;
    // The raw text put into the city's levelInfo before the scene loads.
    const char* record;
    const char* logged;  // nullptr: restored
};

class YCLRestaurantRecord : public YCLRestaurantTest,
                            public ::testing::WithParamInterface<RecordCase> {};

TEST_P(YCLRestaurantRecord, OnlyAWholeOrderOfTheEightDishesIsLaidOut) {
    const RecordCase& c = GetParam();
    // The slot is loaded as finished, as on a later visit, so the dishes come from the record and
    // not from a game.
    Load({kSlot}, c.record);
    Enter();
    if (!c.logged) {
        // Places are given out per table in record order: dish 3 comes first and takes place 0 of
        // its table, and a later dish of that table takes place 1.
        EXPECT_EQ(Placed(), Layout({3, 0, 7, 1, 6, 2, 5, 4}));
        return;
    }
    for (int d = 0; d < Task::kDishCount; ++d) EXPECT_FALSE(Dish(d)->ActiveSelf()) << d;
    EXPECT_TRUE(log_.Contains(c.logged)) << c.record;
}

// Valid entries are 0 to 7, each once, as numbers or as texts. Repeated has the right length but
// holds 5 twice and lacks 4, and TooLarge ends in 8, one past the last dish.
INSTANTIATE_TEST_SUITE_P(
    YCL, YCLRestaurantRecord,
    ::testing::Values(RecordCase{"Numbers", R"({"a":"1","Pos":[3,0,7,1,6,2,5,4]})", nullptr},
                      RecordCase{"Texts", R"({"Pos":["3","0","7","1","6","2","5","4"]})", nullptr},
                      RecordCase{"Broken", R"({"Pos":[3,0,7,1,6,2,5)", "关卡记录无法解析"},
                      RecordCase{"Short", R"({"Pos":[3,0,7,1,6,2,5]})", "饭店上菜记录无效"},
                      RecordCase{"Repeated", R"({"Pos":[3,0,7,1,6,2,5,5]})", "饭店上菜记录无效"},
                      RecordCase{"TooLarge", R"({"Pos":[3,0,7,1,6,2,5,8]})", "饭店上菜记录无效"},
                      RecordCase{"NotNumbers", R"({"Pos":["3","0","7","1","6","2","5","x"]})",
                                 "饭店上菜记录无效"},
                      RecordCase{"NotAList", R"({"Pos":"3,0,7,1,6,2,5,4"})",
                                 "饭店上菜记录不是列表"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(YCLRestaurantTest, ALaterVisitLaysTheDishesOutOnceAndTheDinerSaysHisLine) {
    Load({kSlot}, R"({"Pos":[3,0,7,1,6,2,5,4]})");
    // A finished slot must not start the game on loading.
    EXPECT_FALSE(task_->isTaskTrigger);
    Enter();
    const auto first = Layout({3, 0, 7, 1, 6, 2, 5, 4});
    EXPECT_EQ(Placed(), first);
    StepSeconds(0.1);
    EXPECT_EQ(Get<ChatElement>(kMain + "diner_13")->chatStr, "吃饱喝足！土楼的客家菜真地道。");
    Close();
    // A second opening in the visit lays nothing out again.
    data_->BaseIDGetLevelData(yclscene::kCityID)->levelInfo = R"({"Pos":[0,1,2,3,4,5,6,7]})";
    // The door stays open after the first entry, so Enter, which begins with the closed door, does
    // not fit here.
    Tap("YCL_FanDian/door_open");
    StepSeconds(0.5);
    ASSERT_TRUE(ShownAt(kMain));
    EXPECT_EQ(Placed(), first);
}

}  // namespace
