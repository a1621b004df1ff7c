// Hebei's saved record, the "usedNum" list that the restaurant (slot 5) and
// the five-visit find (slot 14) share: what a stored list reads as, who
// writes it, and what it carries from visit to visit, played on the shipped
// scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/HB/AT_IssueTask_NJSHT_HB.h"
#include "cities/HB/AT_IssueTask_ZZNL_HB.h"
#include "cities/HB/Game5_NJSHT_HB_Food.h"
#include "cities/HB/Game5_NJSHT_HB_People.h"
#include "cities/HB/LevelSceneMananger_HB.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/ATBaseMananger.h"
#include "tests/cities/HB/HBSceneFixture.h"

namespace {

using hbscene::kRestaurant;
using List = std::vector<int>;
const List kNone = LevelSceneMananger_HB::kNoRecord;

TEST(HBRecordForm, OnlyListsAWriterMakesAreRecords) {
    struct Case {
        List list;
        bool record;
    };
    for (const Case& c : {Case{{0, 1, 2, 3, 4, 5}, true}, Case{{5}, true}, Case{{1, 2, 4, 8}, true},
                          Case{{11}, true}, Case{{4, 0, 7}, true}, Case{{}, false},
                          Case{{0, 1, 2, 3, 4, 0, 5}, false}, Case{{0, 0, 5}, false},
                          Case{{5, 5}, false}, Case{{0, 6}, false}, Case{{0, 12}, false},
                          Case{{-1, -1}, false}, Case{{0, 1, 2, 3, 4, 4}, false}})
        EXPECT_EQ(LevelSceneMananger_HB::IsRecord(c.list), c.record)
            << testing::PrintToString(c.list);
}

class HBRecordTest : public hbscene::HBSceneTest {
protected:
    AT_IssueTask_NJSHT_HB* Restaurant() { return TaskAt<AT_IssueTask_NJSHT_HB>(5); }
    AT_IssueTask_ZZNL_HB* Finds() { return TaskAt<AT_IssueTask_ZZNL_HB>(14); }

    // The restaurant opened and given at its giver.
    void GiveRestaurant() {
        Open("restaurant_5");
        Ask(kRestaurant + "giver_5", 1);
    }
    // Every table dish that customer c ordered pressed.
    void Serve(int c) {
        AT_IssueTask_NJSHT_HB* task = Restaurant();
        ASSERT_TRUE(task);
        Game5_NJSHT_HB_People* people = task->allPeople.at(c).Get();
        ASSERT_TRUE(people && people->id >= 0) << c;
        int pressed = 0;
        for (size_t i = 0; i < task->allFood.size(); ++i)
            if (task->allFood[i]->id == people->id &&
                Press(kRestaurant + "desk/dish_" + std::to_string(i)))
                ++pressed;
        EXPECT_GT(pressed, 0) << c;
        StepSeconds(0.4);
    }
    // The five-visit find's shown item found.
    void Find(int i) {
        ASSERT_TRUE(TapOn(Item(14, i))) << i;
        StepSeconds(1);
    }
};

TEST_F(HBRecordTest, StoredTextsReadAsTheirListOrAsNoRecord) {
    Visit();
    struct Case {
        const char* text;
        List list;
        int progress;
    };
    const std::vector<Case> cases = {
        {"", kNone, 0},
        {R"({"usedNum":[0,1,2,3,4,5]})", {0, 1, 2, 3, 4, 5}, 0},
        {R"({"usedNum":[1,2,4,8]})", {1, 2, 4, 8}, 2},
        {R"({"usedNum":[11]})", {11}, 5},
        {R"({"usedNum":["3","7"]})", {3, 7}, 1},
        {R"({"other":1})", kNone, 0},
        {"not json", kNone, 0},
        {R"({"usedNum":"0,5"})", kNone, 0},
        {R"({"usedNum":[0,"x",5]})", kNone, 0},
        {R"({"usedNum":[0,0,5]})", kNone, 0},
        {R"({"usedNum":[0,1,2,3,4,99]})", kNone, 0},
        {R"({"usedNum":[9,5]})", kNone, 0},
        {R"({"usedNum":[]})", kNone, 0},
    };
    for (const Case& c : cases) {
        SetRecord(c.text);
        EXPECT_EQ(HB()->GetData1(), c.list) << c.text;
        EXPECT_EQ(HB()->GetData(), c.progress) << c.text;
    }
    // A write replaces the whole text and the level's copy follows at once.
    SetRecord(R"({"usedNum":[0,0,5],"x":"y"})");
    HB()->SetData1({2, 4, 9});
    EXPECT_EQ(RecordText(), R"({"usedNum":[2,4,9],"x":"y"})");
    EXPECT_EQ(HB()->levelStr, RecordText());
}

TEST_F(HBRecordTest, TheFirstGrantWritesEveryCustomerAndAFirstFindKeepsThem) {
    Visit();
    GiveRestaurant();
    EXPECT_EQ(RecordText(), R"({"usedNum":[0,1,2,3,4,5]})");
    EXPECT_EQ(HB()->GetData(), 0);

    // A find before the restaurant was ever given writes the customers too,
    // and the restaurant's later start keeps the list.
    Visit({}, "");
    Ask(14, 1);
    EXPECT_TRUE(ShownAt(Item(14, 0)));
    EXPECT_FALSE(ShownAt(Item(14, 1)));
    Find(0);
    EXPECT_EQ(Record(), (List{0, 1, 2, 3, 4, 7}));
    EXPECT_FALSE(ShownAt(Item(14, 1))) << "the next item waits for the next visit";
    GiveRestaurant();
    EXPECT_EQ(Record(), (List{0, 1, 2, 3, 4, 7}));
}

TEST_F(HBRecordTest, ServedCustomersAndFindsGoOnFromVisitToVisit) {
    Visit();
    GiveRestaurant();
    Serve(0);
    Serve(3);
    EXPECT_EQ(Record(), (List{1, 2, 4, 5}));
    Ask(14, 1);
    Find(0);
    EXPECT_EQ(Record(), (List{1, 2, 4, 7}));
    EXPECT_EQ(Restaurant()->usedNum, (List{1, 2, 4, 7})) << "the restaurant reads the find's write";

    // The next visit: the restaurant resumes unasked with the three left,
    // no request bubble, the giver deaf; the find shows item 1 and starts.
    Visit();
    AT_IssueTask_NJSHT_HB* restaurant = Restaurant();
    EXPECT_TRUE(restaurant->isTaskTrigger);
    EXPECT_TRUE(restaurant->isChatAni);
    EXPECT_EQ(restaurant->usedPeopleList.size(), 3u);
    Open("restaurant_5");
    for (int c = 0; c < 5; ++c)
        EXPECT_EQ(restaurant->allPeople[c]->isShowing, c == 1 || c == 2 || c == 4) << c;
    Tap(kRestaurant + "giver_5");
    StepSeconds(0.5);
    EXPECT_FALSE(restaurant->chatModel.Get()) << "no bubble for a resumed run";
    EXPECT_TRUE(Finds()->isTaskTrigger);
    EXPECT_EQ(Finds()->nowCount, 1);
    EXPECT_TRUE(ShownAt(Item(14, 1)));
    Find(1);
    EXPECT_EQ(Record(), (List{1, 2, 4, 8}));

    // And the next: again unasked, and item 2.
    Visit();
    EXPECT_TRUE(Restaurant()->isTaskTrigger);
    EXPECT_TRUE(ShownAt(Item(14, 2)));
    EXPECT_FALSE(ShownAt(Item(14, 1)));
    EXPECT_EQ(Finds()->nowCount, 2);
}

TEST_F(HBRecordTest, AllCustomersServedOnEarlierVisitsCompleteTheRestaurantAtTheStart) {
    Visit({}, RecordOf({5}).c_str());
    ASSERT_TRUE(Success()->IsOpen());
    ASSERT_TRUE(StepUntil([&] { return Restaurant()->isTaskEnd; }, 5));
    EXPECT_FALSE(ShownAt(hbscene::kPanels + "Game5_NJSHT_HB/main")) << "the panel stays shut";
    Open("restaurant_5");
    EXPECT_FALSE(ShownAt(kRestaurant + "desk")) << "no table without a game";
    ASSERT_TRUE(TakeReward(kRestaurant + "giver_5", *Restaurant()));
    EXPECT_TRUE(Taken(5));

    // Once taken, the record changes nothing more.
    Visit({5}, RecordOf({5}).c_str());
    EXPECT_FALSE(Restaurant()->isTaskTrigger);
}

TEST_F(HBRecordTest, AnUntakenFifthFindCompletesAtTheNextStartOnceItHoldsItsSlot) {
    Visit({}, RecordOf({0, 1, 2, 3, 4, 10}).c_str());
    EXPECT_TRUE(ShownAt(Item(14, 4)));
    Find(4);
    EXPECT_TRUE(Finds()->isTaskEnd);
    EXPECT_EQ(Record().back(), 11);

    // Left untaken: the next start completes it again.
    Visit({}, RecordOf({0, 1, 2, 3, 4, 11}).c_str());
    EXPECT_TRUE(Finds()->isTaskEnd);
    EXPECT_TRUE(MarkShown(Giver(14), "QMark"));
    TakeReward(14);
    EXPECT_TRUE(Taken(14));

    // A bar that refuses the slot at the start (here the visit's limit,
    // used up) leaves the task waiting: no completion without a slot; a
    // granted giver tap completes it.
    Visit({}, RecordOf({0, 1, 2, 3, 4, 11}).c_str(), [&] {
        Tasks()->unLimitTrigger = ATSharedList<int>(std::vector<int>{});
        Tasks()->triggerList = {8, 9, 10, 11};
    });
    EXPECT_FALSE(Finds()->isTaskTrigger);
    EXPECT_FALSE(Finds()->isTaskEnd);
    EXPECT_EQ(Record().back(), 11);
    StepSeconds(3);
    Tasks()->unLimitTrigger = ATSharedList<int>(std::vector<int>{14});
    Ask(14, 1);
    EXPECT_TRUE(Finds()->isTaskEnd);
}

TEST_F(HBRecordTest, ABrokenRecordStartsNothing) {
    Visit({}, R"({"usedNum":[0,0,9]})");
    EXPECT_FALSE(Restaurant()->isTaskTrigger);
    EXPECT_FALSE(Finds()->isTaskTrigger);
    EXPECT_FALSE(ShownAt(Item(14, 0)));
    GiveRestaurant();
    EXPECT_EQ(Record(), (List{0, 1, 2, 3, 4, 5}));
}

}  // namespace
