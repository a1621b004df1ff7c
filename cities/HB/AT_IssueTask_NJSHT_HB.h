#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_PanelGameTask.h"
#include "level/tasks/AT_TaskItem.h"

class Game5_NJSHT_HB_Food;
class Game5_NJSHT_HB_People;

// Slot 5, the restaurant (panel 5): up to five customers each order a dish
// of another kind; the table's places show dishes of eight kinds; tapping
// every table dish that a present customer ordered serves them all. A dish
// nobody ordered fails the task at once (no retry). The customers still to
// serve are the level record's, so a visit goes on where the last one
// stopped: a record of served customers starts the task by itself at the
// level's start, with no request bubble.
class AT_IssueTask_NJSHT_HB : public AT_PanelGameTask {
public:
    static void Describe(engine::Fields<AT_IssueTask_NJSHT_HB>& f);

    static constexpr int kSlot = 5;
    static constexpr int kGameID = 5;
    static constexpr int kKinds = 8;
    static constexpr int kMostOfAKind = 4;
    static constexpr const char* kWrongDish = "这不是他们想要的菜！";

    // A draw from 0 to n - 1.
    using Draw = std::function<int(int n)>;
    struct Deal {
        std::vector<int> orders;  // by present customer, in the record's order
        std::vector<int> table;   // by place
    };
    // The visit's orders for `customers` customers and its table of
    // `places` places: every customer a different kind; a place's kind
    // drawn, the kind below taken when four places hold it already; two
    // places drawn again with kinds wanted by a customer whose dish lies on
    // at most one place (the one customer's, whatever it lies on); and a
    // customer's dish on no place put in place of a dish nobody ordered
    // (else a dish lying twice), so that every deal can be won.
    static Deal DealTable(int customers, int places, const Draw& draw);

    AT_IssueTask_NJSHT_HB();

    // Opens the restaurant; wired to the element that opens it.
    void ClickTrigger();
    // The level's start: a record with customers served, or all of them,
    // starts the task by itself unless its souvenir was taken.
    void InitNjsht();
    void ClickTriggerEle() override;
    // Customers are not found during the game: their taps do nothing.
    void InitATItem() override;
    void TaskTimeOut() override;

    // A tap on a table dish that still takes taps.
    void OnDishTapped(Game5_NJSHT_HB_Food& food);

    void ChangeFoodButtons(bool isOpen);
    // Each customer and spePeople say their own line when tapped.
    void InitPeopleChat();
    void ChangePeopleBoxState();
    void ChangeFoodOnDeskShow(bool isOpen);
    // usedNum becomes the record.
    void UpdateUsedNum();
    // usedNum read again (the five-visit find writes the same record).
    void UpdateUsedNumData();

    engine::Handle<AT_TaskItem> spePeople;
    std::vector<engine::Handle<Game5_NJSHT_HB_People>> allPeople;
    std::vector<engine::Handle<Game5_NJSHT_HB_Food>> allFood;
    std::vector<engine::Handle<engine::Node>> allFoodOnDesk;

    std::vector<int> usedNum;
    std::vector<int> usedPeopleList;  // the present customers' orders
    std::vector<int> usedFoodList;    // the kind on each place
    std::vector<int> containsFood;    // the ordered dishes still on the table

private:
    // The record read, and written as a fresh run's when there is none.
    void InitNJSHT();
    void InitPeople(const Deal& deal);
    void InitFood(const Deal& deal);
    void InitContainsFoodList();
    int PresentCustomers() const { return static_cast<int>(usedNum.size()) - 1; }
    void Serve(int kind);
    void WinServed();
    void FailWrongDish(Game5_NJSHT_HB_Food& food);
    Game5_NJSHT_HB_People* Customer(int c) const;
};
