// Hebei's restaurant (slot 5, panel 5): the deal of orders and table, and
// the game played by taps on the shipped scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "cities/HB/AT_IssueTask_NJSHT_HB.h"
#include "cities/HB/Game5_NJSHT_HB.h"
#include "cities/HB/Game5_NJSHT_HB_Food.h"
#include "cities/HB/Game5_NJSHT_HB_People.h"
#include "engine/random/RandomGenerator.h"
#include "level/minigames/BaseGamePanel.h"
#include "tests/cities/HB/HBSceneFixture.h"

namespace {

using hbscene::kRestaurant;
using List = std::vector<int>;

// Each case scripts the random numbers, so the deal has a single right answer. DealTable first
// draws the orders, then one dish for each place, then two pairs of place and scarce order if an
// order is scarce. Making up for an order that is still absent takes no draw.
TEST(HBRestaurantDeal, OrdersDifferTheTableIsCappedAndEveryOrderLies) {
    struct Case {
        const char* what;
        int customers;
        int places;
        // Handed out front to back. An order draw counts into the dishes not yet ordered, so 0, 0
        // gives the orders 0 and 1. A table draw is the dish kind itself.
        std::deque<int> draws;
        List orders;
        List table;
    };
    // First case traced: the table draws give 0 0 0 0, then the fifth 0 becomes 1, then 3 3 3.
    // Order 1 lies only once, so the pairs (7, 0) and (6, 0) put it at places 7 and 6, giving 0 0
    // 0 0 1 3 1 1. Fourth case: order 1 is missing and goes to places 0 and 1, which covers both
    // copies of order 0. Dish 0 then takes place 2, the first whose dish nobody ordered.
    const std::vector<Case> cases = {
        {"a fifth of a kind takes the kind below (0 the kind 1); scarce orders reinforced",
         2,
         8,
         {0, 0, /*table*/ 0, 0, 0, 0, 0, 3, 3, 3, /*twice*/ 7, 0, 6, 0},
         {0, 1},
         {0, 0, 0, 0, 1, 3, 1, 1}},
        {"the kind below is taken even when it lies four times",
         1,
         10,
         {5, /*table*/ 1, 1, 1, 1, 2, 2, 2, 2, 2, 4, /*twice*/ 0, 0, 9, 0},
         {5},
         {5, 1, 1, 1, 2, 2, 2, 2, 1, 5}},
        {"one customer's dish is reinforced however often it lies",
         1,
         8,
         {2, /*table*/ 2, 2, 3, 3, 4, 4, 5, 5, /*twice*/ 4, 0, 6, 0},
         {2},
         {2, 2, 3, 3, 2, 4, 2, 5}},
        {"an order the reinforcement covered up takes an unordered dish's place",
         2,
         8,
         {0, 0, /*table*/ 0, 0, 3, 3, 4, 4, 5, 5, /*twice*/ 0, 0, 1, 0},
         {0, 1},
         {1, 1, 0, 3, 4, 4, 5, 5}},
        {"with every dish ordered it takes a doubled one's place",
         5,
         8,
         {0, 0, 0, 0, 0, /*table*/ 0, 0, 1, 1, 2, 2, 3, 3, /*twice*/ 1, 0, 0, 0},
         {0, 1, 2, 3, 4},
         {0, 4, 1, 1, 2, 2, 3, 3}},
        {"no scarce order: nothing reinforced",
         2,
         8,
         {0, 0, /*table*/ 0, 0, 1, 1, 3, 3, 4, 4},
         {0, 1},
         {0, 0, 1, 1, 3, 3, 4, 4}},
    };
    for (const Case& c : cases) {
        std::deque<int> draws = c.draws;
        // The callback gets n, the number of choices at that moment. Checking the scripted value
        // against n catches a deal that draws in another order or from a list of another size.
        const auto deal = AT_IssueTask_NJSHT_HB::DealTable(c.customers, c.places, [&](int n) {
            EXPECT_FALSE(draws.empty()) << c.what;
            // Taking the front of an empty deque is undefined, so a deal that draws too often is
            // reported above and goes on with 0.
            if (draws.empty()) return 0;
            const int v = draws.front();
            draws.pop_front();
            EXPECT_LT(v, n) << c.what;
            return v;
        });
        EXPECT_EQ(deal.orders, c.orders) << c.what;
        EXPECT_EQ(deal.table, c.table) << c.what;
        // Leftover draws mean a step was skipped. The last case depends on this too: its ten draws
        // are two orders and eight places, with none for reinforcement.
        EXPECT_TRUE(draws.empty()) << c.what;
    }
}

// The rules checked on 1000 deals, 200 for each number of customers: no two customers order the
// same dish, and every ordered dish lies on the table. An order without a dish could never be
// served, so the game could not be won.
TEST(HBRestaurantDeal, EverySeededDealCanBeWon) {
    // One generator with a fixed seed runs through all the rounds, so a failing round comes back
    // on the next run.
    engine::RandomGenerator random(7);
    for (int customers = 1; customers <= 5; ++customers)
        for (int round = 0; round < 200; ++round) {
            const auto deal = AT_IssueTask_NJSHT_HB::DealTable(
                customers, 8, [&](int n) { return random.Int(0, n); });
            List sorted = deal.orders;
            std::sort(sorted.begin(), sorted.end());
            // std::unique only drops equal neighbours, hence the sort. It returns the end only if
            // there was no duplicate.
            EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end());
            for (int k : deal.orders)
                EXPECT_NE(std::find(deal.table.begin(), deal.table.end(), k), deal.table.end())
                    << customers << " " << round;
        }
}

class HBRestaurantTest : public hbscene::HBSceneTest {
protected:
    AT_IssueTask_NJSHT_HB* Task() { return TaskAt<AT_IssueTask_NJSHT_HB>(5); }
    Game5_NJSHT_HB* Panel() { return Get<Game5_NJSHT_HB>(hbscene::kPanels + "Game5_NJSHT_HB"); }
    // The number in the node's name is also the index into allFood, so a place found by PlacesOf()
    // can be pressed directly.
    static std::string Dish(size_t i) { return kRestaurant + "desk/dish_" + std::to_string(i); }
    static std::string Giver() { return kRestaurant + "giver_5"; }
    // The giver stands inside the panel, so the panel has to be opened before it can be asked.
    void Give() {
        Open("restaurant_5");
        Ask(Giver(), 1);
        ASSERT_TRUE(Task()->isTaskTrigger);
    }
    // The table places of dish `kind`.
    std::vector<size_t> PlacesOf(int kind) {
        std::vector<size_t> at;
        for (size_t i = 0; i < Task()->allFood.size(); ++i)
            if (Task()->allFood[i]->id == kind) at.push_back(i);
        return at;
    }
    int OrderOf(int c) { return Task()->allPeople.at(c)->id; }
    // A kind that no present customer ordered and that lies on the table.
    int Unordered() {
        for (int k : Task()->usedFoodList)
            if (std::find(Task()->usedPeopleList.begin(), Task()->usedPeopleList.end(), k) ==
                Task()->usedPeopleList.end())
                return k;
        // -1 if every dish on the table is ordered; the caller asserts against it before using the
        // kind as an order.
        return -1;
    }
    // A customer is served only when the last copy of its dish is pressed, so all are pressed. The
    // places are looked up once, before the first press.
    void ServeAll(int c) {
        for (size_t i : PlacesOf(OrderOf(c))) EXPECT_TRUE(Press(Dish(i))) << c << " " << i;
        StepSeconds(0.4);
    }
};

TEST_F(HBRestaurantTest, BeforeTheGrantCustomersTalkAndDishesTakeNoTaps) {
    Visit();
    Open("restaurant_5");
    EXPECT_FALSE(Press(Dish(0)));
    Tap(Item(5, 0));
    StepSeconds(0.3);
    EXPECT_FALSE(BubbleLines(true).empty()) << "the customer says its line";
}

TEST_F(HBRestaurantTest, EveryCopyOfEveryOrderServedWinsAndThePanelWaitsForTheSouvenir) {
    Visit();
    Give();
    // A new record is 0 to 5, but only 0 to 4 are customers. The 5 is the five-visit find's entry,
    // so five customers come.
    ASSERT_EQ(Task()->usedPeopleList.size(), 5u);
    for (int c = 0; c < 5; ++c) EXPECT_TRUE(Task()->allPeople[c]->isShowing) << c;
    // A customer whose dish lies twice is served at the second copy.
    int twice = -1;
    for (int c = 0; c < 5 && twice < 0; ++c)
        if (PlacesOf(OrderOf(c)).size() >= 2) twice = c;
    // Without a doubled dish the half-served state could not be seen, so a change to the deal that
    // breaks this needs another seed here.
    ASSERT_GE(twice, 0) << "seed 1 deals a dish twice";
    const std::vector<size_t> copies = PlacesOf(OrderOf(twice));
    ASSERT_TRUE(Press(Dish(copies[0])));
    StepSeconds(0.4);
    EXPECT_FALSE(Press(Dish(copies[0]))) << "a tapped dish takes no more taps";
    EXPECT_LT(Task()->allFood[copies[0]]->foodImg->GetColor().a, 0.05f) << "faded, left lying";
    EXPECT_TRUE(Task()->allPeople[twice]->BubbleOpen());
    for (size_t k = 1; k < copies.size(); ++k) ASSERT_TRUE(Press(Dish(copies[k])));
    StepSeconds(0.4);
    EXPECT_FALSE(Task()->allPeople[twice]->BubbleOpen());
    const List left = Record();
    EXPECT_EQ(std::count(left.begin(), left.end(), twice), 0);

    for (int c = 0; c < 5; ++c)
        if (c != twice) ServeAll(c);
    // Taking customers 0 to 4 out of 0 to 5 leaves the find's entry alone.
    EXPECT_EQ(Record(), List{5});
    ASSERT_TRUE(Success()->IsOpen());
    ASSERT_TRUE(StepUntil([&] { return Task()->isTaskEnd; }, 5));
    EXPECT_TRUE(Panel()->IsCloseLocked());
    // Called directly, as the close button would do, to show that the lock itself keeps the panel
    // open.
    Panel()->CloseWindow();
    StepSeconds(0.5);
    EXPECT_TRUE(ShownAt(hbscene::kPanels + "Game5_NJSHT_HB/main")) << "held until the souvenir";
    ASSERT_TRUE(TakeReward(Giver(), *Task()));
    EXPECT_FALSE(Panel()->IsCloseLocked());
}

TEST_F(HBRestaurantTest, ADishNobodyOrderedFailsAtOnceAndServesEveryoneAgain) {
    Visit({}, nullptr, {}, 2);  // a deal with a dish nobody ordered
    Give();
    // Two customers are served first so that the failure has something to undo: the record goes
    // from 2, 3, 4, 5 back to all six entries.
    ServeAll(0);
    ServeAll(1);
    EXPECT_EQ(Record(), (List{2, 3, 4, 5}));
    const int wrong = Unordered();
    ASSERT_GE(wrong, 0);
    ASSERT_TRUE(Press(Dish(PlacesOf(wrong)[0])));
    EXPECT_EQ(CloseFailure(1, kNoRetry), AT_IssueTask_NJSHT_HB::kWrongDish);
    EXPECT_FALSE(Again()->IsOpen()) << "no retry";
    EXPECT_TRUE(FailReported(5));
    EXPECT_EQ(Record(), (List{0, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(ShownAt(Dish(0))) << "the table is cleared";
    StepSeconds(0.6);
    EXPECT_TRUE(MarkShown(Giver(), "WMark"));
}

TEST_F(HBRestaurantTest, TheSlotsTimeOutStopsTheDishes) {
    Visit();
    Give();
    Task()->TaskTimeOut();
    // This dish is one customer 0 ordered, so only the time-out can be the reason it takes no
    // press.
    EXPECT_FALSE(Press(Dish(PlacesOf(OrderOf(0))[0])));
    EXPECT_TRUE(Task()->IsTaskOver());
}

}  // namespace
