/*
 * Runs a serving game whose progress outlives a visit. usedNum holds the numbers of the customers
 * still to serve, followed by one marker entry, and is copied to the level record after each
 * serving. Starting the task loads that list, deals orders and dishes for the customers left in
 * it, and then opens the dishes to taps. Each right tap shortens containsFood, and a customer is
 * served when the last copy of their dish goes. An empty containsFood with only the marker left in
 * usedNum wins; a wrong dish fails the task and refills the record.
 */
#include "cities/HB/AT_IssueTask_NJSHT_HB.h"

#include <algorithm>
#include <string>

#include "cities/HB/Game5_NJSHT_HB.h"
#include "cities/HB/Game5_NJSHT_HB_Food.h"
#include "cities/HB/Game5_NJSHT_HB_People.h"
#include "cities/HB/HBSteps.h"
#include "cities/HB/LevelSceneMananger_HB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "level/NodeSteps.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/minigames/PanelSteps.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_IssueTask_NJSHT_HB::Describe(engine::Fields<AT_IssueTask_NJSHT_HB>& f) {
    using T = AT_IssueTask_NJSHT_HB;
    f.Base<AT_PanelGameTask>();
    f.Field("spePeople", &T::spePeople);
    f.Field("allPeople", &T::allPeople);
    f.Field("allFood", &T::allFood);
    f.Field("game5_NJSHT_HB", &T::gamePanel);
    f.Field("allFoodOnDesk", &T::allFoodOnDesk);
    f.Method("ClickTrigger", &T::ClickTrigger);
}

using engine::Log;
using Record = LevelSceneMananger_HB;

namespace {

bool Has(const std::vector<int>& list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

std::string Joined(const std::vector<int>& list) {
    std::string s;
    for (int v : list) s += (s.empty() ? "" : ",") + std::to_string(v);
    return s;
}

// Every customer again, the find's marker kept.
std::vector<int> FreshRecord(int last) {
    std::vector<int> list;
    for (int c = 0; c < Record::kCustomers; ++c) list.push_back(c);
    list.push_back(last);
    return list;
}

}  // namespace

AT_IssueTask_NJSHT_HB::AT_IssueTask_NJSHT_HB() {
    // The souvenir waits at the giver in the panel: the panel stays shut,
    // its close button hidden, until it is taken.
    hidesCloseWhileLocked = true;
}

// ---- the deal ---------------------------------------------------------------------

AT_IssueTask_NJSHT_HB::Deal AT_IssueTask_NJSHT_HB::DealTable(int customers, int places,
                                                             const Draw& draw) {
    // All chance comes in through draw, so a given sequence of draws gives the same deal each
    // time. The steps build on each other: orders, a random table, two places redrawn, then a
    // repair of whatever is still missing.
    Deal d;
    std::vector<int> notOrdered;
    for (int k = 0; k < kKinds; ++k) notOrdered.push_back(k);
    for (int c = 0; c < customers && !notOrdered.empty(); ++c) {
        const int at = draw(static_cast<int>(notOrdered.size()));
        d.orders.push_back(notOrdered[static_cast<size_t>(at)]);
        // Taking the kind out of the pool keeps orders distinct, which Serve relies on to find one
        // customer by dish. With more customers than kinds the pool empties and the rest get no
        // order.
        notOrdered.erase(notOrdered.begin() + at);
    }
    std::vector<int> onTable(kKinds, 0);
    for (int i = 0; i < places; ++i) {
        int k = draw(kKinds);
        // With four of kind 5 on the table, another 5 becomes a 4; kind 0 has none below it and
        // becomes 1.
        if (onTable[static_cast<size_t>(k)] >= kMostOfAKind) k = k == 0 ? 1 : k - 1;
        onTable[static_cast<size_t>(k)] += 1;
        d.table.push_back(k);
    }
    // Two places again with dishes that are scarce on the table.
    std::vector<int> wanted;
    // A single customer's dish is favoured however often it lies there; with several customers
    // only dishes with no copy or one copy are.
    if (d.orders.size() == 1) {
        wanted = d.orders;
    } else {
        for (int k : d.orders)
            if (onTable[static_cast<size_t>(k)] <= 1) wanted.push_back(k);
    }
    Log::Info("餐厅顾客人数:" + std::to_string(d.orders.size()));
    if (!wanted.empty() && places > 0) {
        for (int n = 0; n < 2; ++n) {
            // Both draws may hit the same place, and either may cover the only copy of another
            // ordered dish. That is why the repair below looks at the table itself and not at the
            // onTable counts, which are out of date from here on.
            const int j = draw(places);
            d.table[static_cast<size_t>(j)] =
                wanted[static_cast<size_t>(draw(static_cast<int>(wanted.size())))];
        }
    }
    // A customer whose dish lies nowhere could never be served: the dish
    // takes a place of one nobody ordered, else of one that lies twice.
    for (int k : d.orders) {
        // For orders 2 and 5 on a table of 5, 5, 1, dish 2 is missing and takes the place of the
        // 1. On a table of 5, 5 it would take the first 5, and the other still serves its
        // customer.
        if (Has(d.table, k)) continue;
        auto spare =
            std::find_if(d.table.begin(), d.table.end(), [&](int t) { return !Has(d.orders, t); });
        if (spare == d.table.end())
            spare = std::find_if(d.table.begin(), d.table.end(), [&](int t) {
                return std::count(d.table.begin(), d.table.end(), t) > 1;
            });
        // Reached only with fewer places than orders: here every place holds a different ordered
        // dish and at least one order has none.
        if (spare == d.table.end()) {
            Log::Error("餐厅桌位不够摆下每位顾客的菜");
            break;
        }
        Log::Info("顾客的菜" + std::to_string(k) + "不在桌上，换下" + std::to_string(*spare));
        *spare = k;
    }
    return d;
}

// ---- the start --------------------------------------------------------------------

void AT_IssueTask_NJSHT_HB::ClickTrigger() {
    hbsteps::OpenPanel(kGameID);
}

// Differs from InitNJSHT only in letter case: this one decides at the level's start whether the
// task begins by itself, the other loads usedNum once it has begun.
void AT_IssueTask_NJSHT_HB::InitNjsht() {
    LevelSceneMananger_HB* record = hbsteps::Record();
    if (!record) return;
    const std::vector<int> list = record->GetData1();
    // A full list is every customer plus the marker, so nobody has been served yet and the player
    // has to ask the giver.
    if (list.size() == Record::kCustomers + 1) return;  // a fresh run: the giver starts it
    if (!Record::HasNoRecord(list) && !hbsteps::SouvenirTaken(kSlot)) ClickTriggerEle();
}

void AT_IssueTask_NJSHT_HB::InitNJSHT() {
    LevelSceneMananger_HB* record = hbsteps::Record();
    // Without a level record the game still runs on a fresh list, but its progress is not saved.
    if (!record) {
        usedNum = FreshRecord(Record::kNoFind);
        return;
    }
    usedNum = record->GetData1();
    if (Record::HasNoRecord(usedNum) && !hbsteps::SouvenirTaken(kSlot)) {
        // A last entry of -1 stands for no marker and is stored as kNoFind; any other value
        // carries over into the fresh list.
        const int last = usedNum.back() != -1 ? usedNum.back() : Record::kNoFind;
        Log::Info("餐厅记录的最后一位:" + std::to_string(last));
        usedNum = FreshRecord(last);
        record->SetData1(usedNum);
    }
}

// Serves both the giver's tap and the automatic start. The length of usedNum picks the course: the
// marker alone goes straight to the success, a full list shows the request before the deal, and
// anything between deals for the customers left, without a request.
void AT_IssueTask_NJSHT_HB::ClickTriggerEle() {
    if (givertask::BeginGiverTap(*this) != givertask::GiverTap::Granted) return;
    TriggerTask();
    if (AT_TriggerElement* giver = triggerEle.Get()) giver->TriggerGame();
    isTriggerTask = true;
    // Has to come before the length checks and the deal, as both go by usedNum.
    InitNJSHT();
    if (usedNum.size() == 1) {
        // Every customer was served on earlier visits.
        panelsteps::ShowWin(kSlot, engine::Guard(this, [this] {
                                if (IsTaskOver()) return;
                                if (auto* panel = dynamic_cast<Game5_NJSHT_HB*>(GamePanel()))
                                    panel->isCompleted = true;
                                ChangeFoodOnDeskShow(false);
                                CompleteTask({0, 0, 0});
                                ChangePeopleBoxState();
                            }));
        return;
    }
    if (usedNum.size() == Record::kCustomers + 1) {
        if (ATTriggerChatModel* bubble = givertask::TakeGiverBubble(*this, false))
            bubble->ShowChat(givertask::ChatAnchor(triggerEle.Get()), triggerChatStr, GetChatStr(),
                             engine::Guard(this, [this] { isChatAni = false; }), true, chatOffset);
        else
            isChatAni = false;
    }
    // A resumed run shows no request, and the giver takes no taps until the
    // task ends (isChatAni stays set).
    InitATItem();
    const Deal deal = DealTable(PresentCustomers(), static_cast<int>(allFood.size()),
                                [](int n) { return engine::Random::Int(0, n); });
    InitPeople(deal);
    InitFood(deal);
    // Needs the orders and the table that InitPeople and InitFood have just stored. Dishes take
    // taps only after this, since a tap on a dish not in the list fails the task.
    InitContainsFoodList();
    ChangeFoodButtons(true);
}

void AT_IssueTask_NJSHT_HB::InitATItem() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = ItemAt(i);
        if (!item) continue;
        nodesteps::SetLocalZ(item->GetNode(), -4);
        item->InitControlAndID(this);
        // Switching off the boxes and dropping the click actions silences the customers;
        // ChangePeopleBoxState brings both back after a win.
        if (::ElementContent* content = item->ElementContent()) {
            content->SetBoxState(false);
            content->RmL_AllAction();
        }
    }
}

Game5_NJSHT_HB_People* AT_IssueTask_NJSHT_HB::Customer(int c) const {
    return nodesteps::At(allPeople, c);
}

void AT_IssueTask_NJSHT_HB::InitPeople(const Deal& deal) {
    usedPeopleList = deal.orders;
    for (int i = 0; i < PresentCustomers() && i < static_cast<int>(deal.orders.size()); ++i) {
        // Orders go by position in usedNum, not by customer number. With customers 1 and 4 left,
        // the first order goes to customer 1 and the second to customer 4.
        Game5_NJSHT_HB_People* people = Customer(usedNum[static_cast<size_t>(i)]);
        if (!people) {
            Log::Error("餐厅缺少顾客:" + std::to_string(usedNum[static_cast<size_t>(i)]));
            continue;
        }
        people->ChangeFood(deal.orders[static_cast<size_t>(i)]);
        people->ShowPaopao();
    }
}

void AT_IssueTask_NJSHT_HB::InitFood(const Deal& deal) {
    usedFoodList = deal.table;
    for (int i = 0; i < static_cast<int>(deal.table.size()); ++i)
        if (Game5_NJSHT_HB_Food* food = nodesteps::At(allFood, i))
            food->ChangeFoodOnDesk(deal.table[static_cast<size_t>(i)]);
}

void AT_IssueTask_NJSHT_HB::InitContainsFoodList() {
    // Holds one entry for each place, not for each kind: orders 2 and 5 on a table of 2, 2, 5, 7
    // give 2, 2, 5, so both copies of dish 2 have to be tapped.
    containsFood.clear();
    for (int k : usedFoodList)
        if (Has(usedPeopleList, k)) containsFood.push_back(k);
}

// ---- the dishes -------------------------------------------------------------------

void AT_IssueTask_NJSHT_HB::OnDishTapped(Game5_NJSHT_HB_Food& food) {
    if (!IsGameLive()) return;
    // Off before anything else, so that a dish already fading cannot be tapped again and use up
    // the entry of another copy.
    food.SetTakesTaps(false);
    const int kind = food.id;
    auto it = std::find(containsFood.begin(), containsFood.end(), kind);
    if (it == containsFood.end()) {
        FailWrongDish(food);
        return;
    }
    food.FadeServed();
    // Removes one copy only. From 2, 2, 5 the first tap on a 2 leaves 2, 5 and serves nobody; the
    // second leaves 5 and serves the customer who ordered 2; the 5 then empties the list and the
    // win check runs.
    containsFood.erase(it);
    if (Has(containsFood, kind)) return;  // another copy of the dish still waits
    Serve(kind);
    Log::Info("餐厅待服务顾客:" + Joined(usedNum));
    if (containsFood.empty() && usedNum.size() == 1) WinServed();
}

void AT_IssueTask_NJSHT_HB::Serve(int kind) {
    for (int c = 0; c < static_cast<int>(allPeople.size()); ++c) {
        Game5_NJSHT_HB_People* people = Customer(c);
        if (!people || people->id != kind) continue;
        people->ClosePaopao();
        usedNum.erase(std::remove(usedNum.begin(), usedNum.end(), c), usedNum.end());
        // Saved at once and not at the end, so leaving in the middle of a game keeps the customers
        // served so far.
        UpdateUsedNum();
        return;
    }
}

void AT_IssueTask_NJSHT_HB::WinServed() {
    // The task completes only when the success closes, so until then this flag and the closed
    // dishes hold the game still. The callback checks again whether the task has ended in the
    // meantime.
    isTriggerTask = false;  // no dish takes a tap while the success shows
    ChangeFoodButtons(false);
    panelsteps::ShowWin(kSlot, engine::Guard(this, [this] {
                            if (IsTaskOver()) return;
                            for (auto& h : allFood)
                                if (Game5_NJSHT_HB_Food* food = h.Get()) food->CloseAllBtns();
                            ChangePeopleBoxState();
                            CompleteTask({0, 0, 0});
                        }));
}

void AT_IssueTask_NJSHT_HB::FailWrongDish(Game5_NJSHT_HB_Food& food) {
    isTriggerTask = false;
    ChangeFoodButtons(false);
    // The callback runs later, when the failure notice is done, so it holds a handle and looks the
    // dish up again instead of keeping the reference.
    engine::Handle<Game5_NJSHT_HB_Food> dish(&food);
    ShowPanelFail(kWrongDish, kSlot, engine::Guard(this, [this, dish] {
                      if (Game5_NJSHT_HB_Food* f = dish.Get()) f->CloseAllBtns();
                      for (auto& h : allPeople)
                          if (Game5_NJSHT_HB_People* people = h.Get()) people->ClosePaopao();
                      TaskManualFail();
                      // The customers served before count as not served again.
                      if (LevelSceneMananger_HB* record = hbsteps::Record()) {
                          // The marker is read from the record and not from usedNum, because the
                          // five-visit find writes there too and may have changed it since the
                          // task began.
                          const int last = record->GetData1().back();
                          usedNum = FreshRecord(last != -1 ? last : Record::kNoFind);
                          record->SetData1(usedNum);
                      }
                  }));
}

// Unlike a wrong dish, this override does not refill the record: it only closes the dishes.
void AT_IssueTask_NJSHT_HB::TaskTimeOut() {
    AT_PanelGameTask::TaskTimeOut();
    ChangeFoodButtons(false);
}

// ---- switches and the record ---------------------------------------------------------

void AT_IssueTask_NJSHT_HB::ChangeFoodButtons(bool isOpen) {
    for (auto& h : allFood)
        if (Game5_NJSHT_HB_Food* food = h.Get()) food->SetTakesTaps(isOpen);
}

void AT_IssueTask_NJSHT_HB::InitPeopleChat() {
    auto talk = [](AT_TaskItem* person) {
        ::ElementContent* content = person ? person->ElementContent() : nullptr;
        if (content)
            content->SetL_ClickAction(
                engine::Action::Bind(static_cast<ChatElement*>(person), &ChatElement::ClickChat));
    };
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) talk(ItemAt(i));
    // spePeople gets the same tap action through its own handle, and its box state is left alone
    // by ChangePeopleBoxState.
    talk(spePeople.Get());
}

// Undoes InitATItem once the game is won: the boxes come on again and each tap action is set to
// the person's own line.
void AT_IssueTask_NJSHT_HB::ChangePeopleBoxState() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i))
            if (::ElementContent* content = item->ElementContent()) content->SetBoxState(true);
    InitPeopleChat();
}

void AT_IssueTask_NJSHT_HB::ChangeFoodOnDeskShow(bool isOpen) {
    nodesteps::SetShown(allFoodOnDesk, isOpen);
}

void AT_IssueTask_NJSHT_HB::UpdateUsedNum() {
    if (LevelSceneMananger_HB* record = hbsteps::Record()) record->SetData1(usedNum);
}

// The reverse of UpdateUsedNum: the record replaces usedNum. Without a record usedNum stays as it
// is.
void AT_IssueTask_NJSHT_HB::UpdateUsedNumData() {
    if (LevelSceneMananger_HB* record = hbsteps::Record()) usedNum = record->GetData1();
}

QV_COMPONENT(AT_IssueTask_NJSHT_HB);
