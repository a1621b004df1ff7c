// The shipped order board over a small order table: building and sorting,
// the refill to the good finger's target, deliver-all on competing goods,
// the gold claim and its free first double, the good finger's levels and
// the slot dialog, refresh-all after an ad, the replacement without the
// window, slots from outside, the desk's red dot and the cells.
#include "economy/orders/OrderWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "data/GoodFingerCFG.h"
#include "data/MapCFG.h"
#include "data/OrderCFG.h"
#include "data/OrderFlashProbabilityCFG.h"
#include "data/OrderProbabilityCFG.h"
#include "data/SpecialtyCFG.h"
#include "data/WCFGDataAsset.h"
#include "economy/EconomyHallLinks.h"
#include "economy/orders/OrderGetGoldWindow.h"
#include "economy/orders/OrderGoodFingerService.h"
#include "economy/orders/OrderRedPointService.h"
#include "economy/orders/OrderWantItem.h"
#include "economy/orders/OrderWindowItem.h"
#include "engine/random/RandomGenerator.h"
#include "level/windows/TipsPopUpsWindow.h"
#include "level/windows/TipsWindow.h"
#include "tests/level/windows/HallWindowRig.h"

namespace {

using engine::AdResult;
using Ints = std::vector<int>;

enum Ids { kText = 10, kCancel, kConfirm, kInfo, kTv, kToastText, kToastAni, kToastPanel, kGroup };
// Saved boards and draws hold at most two orders of a kind, so twelve kinds can fill 24 slots. A
// refresh that bars five kinds still has seven, enough for 14 slots on a board of ten. With fewer
// kinds here, slots could stay empty.
constexpr int kKinds = 12;  // level 0's kinds; kind k asks 3 of good k
// The board size before a finger level is gained. Several tests write it out as 10, in saved
// boards and in texts such as "/10", so they change with it.
constexpr int kTarget = OrderGoodFingerService::kBaseOrderCount;

class OrderWindowTest : public hallwindows::HallWindowTest {
protected:
    void WriteWindows() override {
        PutWindow("Tips", hallwindows::TipsTemplate(2, kText, kCancel, kConfirm, kInfo, kTv));
        PutWindow("TipsPopUps",
                  hallwindows::ToastTemplate(kToastText, kToastAni, kToastPanel, kGroup));
        PutShipped("templates/HallRoom_OrderWindow.json");
    }
    // The weights settle most random parts: fees are the plain base, draws stay in the current
    // city and finger rolls succeed. What stays open is which single kind a slot gets, so the
    // tests check counts and limits of drawn orders, not exact kinds.
    void SetUp() override {
        HallWindowTest::SetUp();
        factory_->_tipsObj = "Hall/Tips";
        factory_->_tipsPopUpsObj = "Hall/TipsPopUps";
        factory_->_orderWindowObj = "HallRoom_OrderWindow";
        engine::Random::SetSeed(5);
        // The clock counts 5, 6, 7 and so on, so generators seeded from it one after another
        // differ, yet repeat from run to run.
        engine::RandomGenerator::SetClockSource([tick = uint64_t{5}]() mutable { return tick++; });
        WLocalLizationAsset* texts = CFGMananger::Instance()->LocalizationData();
        texts->languages.resize(1);
        // Text n reads "T" plus n, so an expected string can be taken apart: "T200357T20036" is
        // text 20035, the number 7 and text 20036.
        for (int id : {20003, 20018, 20019, 20020, 20035, 20036, 30014, 30015, 30016, 30017, 30018,
                       30019, 30050, 30051, 30052, 30006, 30073})
            texts->languages[0].dynamicTextDic.Set(id, "T" + std::to_string(id));
        WCFGDataAsset* cfg = CFGMananger::Instance()->CFG();
        OrderCFGListItem level;
        OrderProbabilityCFG fee;
        fee._probilityItems = {{1, 1, 0}};
        for (int city = 0; city < 2; ++city) {
            MapCFG map;
            map._mapID = city;
            map._mapName = "城" + std::to_string(city);
            map._mapProvinceName = city == 0 ? "省0" : "T30073";
            cfg->mapCfgDataAsset._mapCfgs.push_back(map);
            cfg->_orderProbabilityCfgDataAsset._probabilityCfgs.push_back(fee);
            OrderFlashProbabilityCFG weights;
            // The middle weight is the current city's; with the other two at 0 a draw stays there.
            // The {1, 0} below likewise gives single orders, as no mixed kind is set up.
            weights._cityProbability = {0, 1, 0};
            weights._mixAndSingleProbability = {1, 0};
            cfg->_orderFlashProbabilityCfgDataAsset._flashProbability.push_back(weights);
        }
        for (int id = 0; id < 16; ++id) {
            SpecialtyCFG good;
            good.specialtyID = id;
            good.specialtyName = "货" + std::to_string(id);
            // Eight goods to a city: 0 to 7 belong to city 0, 8 to 15 to city 1. Kinds 8 to 11
            // thus ask for goods of a city that SetUp leaves locked.
            good.cityBelongSpecialty = id / 8;
            cfg->specialtyCfgDataAsset._SpecialtyCfgs.push_back(good);
        }
        for (int k = 0; k < kKinds; ++k) {
            OrderCFG kind;
            kind._orderID = k;
            // The upper bound is not reached, so kind k pays exactly 100 + k, and a fee tells the
            // kind: 101 is kind 1.
            kind._minRemuneration = 100 + k;
            kind._maxRemuneration = 101 + k;
            kind._orderItems = {{k, "", 3}};
            cfg->orderCfgDataAsset._allOrderCfgs.push_back(kind);
            level._singleOrders.push_back(kind);
        }
        cfg->orderCfgDataAsset._allLevelOrder = {level, level};
        Finger({{2, 2}, {5, 3}, {6, 1}}, 1);
        Save().HallDataAsset.alreadyUnlockCitysIDs = {0};
        Save().WareHourseDataAsset.warehourseCount = 100;
        Board({});
    }
    // The clock source and the hall links outlast a test. One test's link holds a reference to its
    // own local variable, so the links have to be emptied before a later test could call them.
    void TearDown() override {
        engine::RandomGenerator::SetClockSource({});
        EconomyHall::links = {};
        HallWindowTest::TearDown();
    }

    LocalSaveStruct& Save() { return data_->localSaveStruct; }
    OrderDataAsset& Orders() { return Save().OrderDataAsset; }
    int Gold() { return Save().PlayerDataAsset.goldCount; }
    void Finger(std::vector<std::pair<int, int>> rows, float p,
                GoodFingerAddType type = GoodFingerAddType::Accumulate) {
        GoodFingerCFGDataAsset& f = CFGMananger::Instance()->CFG()->goodFingerCfgDataAsset;
        f._fingerCfgs.clear();
        for (auto [need, add] : rows) f._fingerCfgs.push_back({need, add});
        f._goodFingerProbability = p;
        f._goodFingerAddType = type;
    }
    // Saves a board without states, so the window has to build them; ExpectConsistent then checks
    // their number. Head ids must match the kinds in length. Opening fills a board of fewer than
    // ten orders, so tests that need known orders save ten.
    void Board(Ints kinds) {
        Orders().ordersIDs = kinds;
        Orders().ordersHeadIDs.assign(kinds.size(), 1);
        Orders().ordersStates.clear();
    }
    void Stock(int good, int count) { Save().WareHourseDataAsset.ADDItemsSingle(good, count); }
    OrderWindow* Open() {
        OrderWindow* w = factory_->GetOrderWindow<OrderWindow>();
        EXPECT_TRUE(w);
        w->_isPlayOpen = w->_isPlayClose = false;
        w->OpenWindow();
        StepSeconds(3);
        return w;
    }
    // Calls the click handlers directly, without pointer input. A null button fails and ends Tap
    // alone: the calling test runs on.
    static void Tap(engine::Button* b) {
        ASSERT_TRUE(b);
        b->Clicked().Invoke();
    }
    engine::Button* Button(OrderWindow* w, const std::string& path) {
        engine::Node* n = w->GetNode()->Find("main/" + path);
        EXPECT_TRUE(n) << path;
        return n ? n->GetComponent<engine::Button>() : nullptr;
    }
    OrderWindowItem* Cell(OrderWindow* w, int slot) {
        engine::Node* n =
            w->GetNode()->Find("main/OrderList/Content/OrderItem_" + std::to_string(slot));
        return n ? n->GetComponent<OrderWindowItem>() : nullptr;
    }
    TipsWindow* Tips() { return factory_->GetTipsWindow(); }
    // Reads the toast's text, not whether it is still on screen, so it can be the text of an
    // earlier action.
    std::string Toast() {
        TipsPopUpsWindow* t = factory_->GetTipsPopUpsWindow();
        return t && t->_infoContent ? t->_infoContent->GetText() : "";
    }
    // The saved board and the records agree and nothing deliverable stands
    // below an order that is not.
    void ExpectConsistent(OrderWindow* w) {
        const OrderDataAsset& o = Orders();
        ASSERT_EQ(o.ordersIDs.size(), w->_ordersInProgress.size());
        ASSERT_EQ(o.ordersHeadIDs.size(), o.ordersIDs.size());
        ASSERT_EQ(o.ordersStates.size(), o.ordersIDs.size());
        bool seenOpen = false;
        for (size_t i = 0; i < o.ordersIDs.size(); ++i) {
            EXPECT_EQ(w->_ordersInProgress[i]->GetItemID(), o.ordersIDs[i]) << i;
            // IsCompleted measures an order alone against the warehouse and reserves nothing: two
            // orders for 3 of one good both count as done with 3 in store. Done, done, open
            // passes; done, open, done fails at index 2.
            const bool done = w->_ordersInProgress[i]->IsCompleted();
            EXPECT_FALSE(done && seenOpen) << "deliverable order " << i << " below an open one";
            seenOpen |= !done;
        }
    }
    OrderGetGoldWindow* Claim(OrderWindow* w) { return w->_GetGoldWindow.Get(); }
};

// Ten slots less three saved orders makes seven new ones. The stock covers kind 0 alone, so it
// moves from second place to the top, ahead of other orders just drawn.
TEST_F(OrderWindowTest, OpeningSortsTheSavedBoardAndFillsItToTheFingersTarget) {
    Board({4, 0, 5});
    Stock(0, 3);
    OrderWindow* w = Open();
    ExpectConsistent(w);
    EXPECT_EQ(Orders().OrdersCount(), kTarget);
    EXPECT_EQ(w->_maxOrderCount, kTarget);
    EXPECT_EQ(Toast(), "T20035" + std::to_string(kTarget - 3) + "T20036");
    // The three saved orders follow the seven new ones, kind 0 first of all.
    EXPECT_EQ(Orders().ordersIDs.front(), 0);
    EXPECT_EQ(w->_newAddItemIDs.size(), static_cast<size_t>(kTarget - 3));
    // The draw may add a second kind-0 order, which the same three units also cover, so the
    // expected number is counted from the board: 1 or 2.
    const int ready =
        static_cast<int>(std::count(Orders().ordersIDs.begin(), Orders().ordersIDs.end(), 0));
    EXPECT_EQ(w->_sliderInfo->GetText(), std::to_string(ready) + "/10");
    EXPECT_TRUE(w->_redpoint->ActiveSelf());
    for (int k = 0; k < kKinds; ++k)
        EXPECT_LE(std::count(Orders().ordersIDs.begin(), Orders().ordersIDs.end(), k), 2) << k;
    // Each cell shows its slot's order: fee, goods held/asked, new mark.
    OrderWindowItem* top = Cell(w, 0);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->_rewardValue->GetText(), "x100");
    EXPECT_EQ(top->_WantItems[0]->_schedule->GetText(), "3/3");
    EXPECT_EQ(top->_WantItems[0]->_woodID, 0);
    EXPECT_EQ(top->_WantItems[1]->_woodID, -1);
    EXPECT_TRUE(top->_completeObj->ActiveSelf());
    EXPECT_EQ(top->_orderInfoSingle->GetText(), "- - 省0 - -");
}

// Delivery starts at the top and uses up goods as it goes: 4 units pay the first order's 3, and
// the 1 left does not cover the second. Judging both against the full stock would give 2.
TEST_F(OrderWindowTest, DeliverAllServesTheTopFirstAndPaysOnce) {
    Board({0, 0, 1, 2, 3, 4, 5, 6, 7, 8});
    Stock(0, 4);
    OrderWindow* w = Open();
    ASSERT_EQ(Orders().ordersIDs[0], 0);
    Tap(w->_btnGetAllOrders.Get());
    OrderGetGoldWindow* claim = Claim(w);
    ASSERT_TRUE(claim->IsShown());
    EXPECT_EQ(w->completeOrdercount(), 1);  // the second kind-0 order finds one unit left
    EXPECT_EQ(claim->_normalGoldValue->GetText(), "+100T30019");
    EXPECT_EQ(claim->_doubleGoldVlaue->GetText(), "+200T30019");
    EXPECT_EQ(claim->_ordercountText->GetText(), "T300141T30015");
    Tap(claim->_normalButton.Get());
    StepSeconds(3);
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(Save().WareHourseDataAsset.GetItemCount(0), 1);
    EXPECT_EQ(Orders().curGetGoodFingerCount, 1);  // one roll, p = 1
    EXPECT_EQ(Orders().OrdersCount(), 10);         // refilled
    EXPECT_EQ(Toast(), "T200351T20036");
    ExpectConsistent(w);
    EXPECT_FALSE(w->_CanvasGroup->ActiveSelf());

    // Nothing deliverable: toast 20003 and no claim.
    Save().WareHourseDataAsset.curObtainWoodsID.clear();
    Save().WareHourseDataAsset.curObtainWoodsCount.clear();
    // Closed first, so that the check after the tap speaks of this tap and not of the earlier
    // claim.
    claim->CloseWindow();
    Tap(w->_btnGetAllOrders.Get());
    EXPECT_FALSE(claim->IsShown());
    EXPECT_EQ(Toast(), "T20003");
}

// The stock covers kinds 0 and 1, so one can be delivered free and another is left for the second
// claim. Which of them stands on top is left open: the double pays 200 or 202.
TEST_F(OrderWindowTest, TheFirstDoubleClaimIsFreeAndLaterOnesNeedTheAd) {
    Board({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    Stock(0, 9);
    Stock(1, 3);
    OrderWindow* w = Open();
    LoadRewardAd(0.2);
    Tap(Button(w, "OrderList/Content/OrderItem_0/Row/obj_Complete/btn_Complete"));
    OrderGetGoldWindow* claim = Claim(w);
    ASSERT_TRUE(claim->IsShown());
    EXPECT_FALSE(claim->_adTvImage->ActiveSelf());
    Tap(claim->_doubleButton.Get());
    // Checked before time moves on: the free claim closes within the tap, with no ad in between.
    EXPECT_FALSE(claim->IsShown());
    EXPECT_FALSE(Orders().firstDoubleGoldFree);
    StepSeconds(3);
    const int first = Gold();
    EXPECT_TRUE(first == 200 || first == 202) << first;  // kind 0 or 1 paid twice
    ExpectConsistent(w);

    // Now the badge shows; a declined ad keeps the claim open, the normal
    // claim still pays once.
    Tap(Button(w, "OrderList/Content/OrderItem_0/Row/obj_Complete/btn_Complete"));
    EXPECT_TRUE(claim->_adTvImage->ActiveSelf());
    Sdk().QueueAdResult(AdResult::Skipped);
    Tap(claim->_doubleButton.Get());
    StepSeconds(1);
    EXPECT_TRUE(claim->IsShown());
    EXPECT_EQ(Gold(), first);
    Tap(claim->_normalButton.Get());
    StepSeconds(3);
    EXPECT_GT(Gold(), first);
    // A single fee of 100 or 101 stays below 150; a double one would be at least 200.
    EXPECT_LT(Gold(), first + 150);
}

// With probability 1 a delivered order gives a thumb. Five thumbs meet the needs of both 2 and 5,
// yet one call gains just level 0 and its 2 slots. Accumulate keeps the five for the next level,
// while Total puts the count back to 0. One delivery gives one thumb, short of the first need.
TEST_F(OrderWindowTest, TheGoodFingerGainsOneLevelACallAndGrowsTheTarget) {
    struct Case {
        GoodFingerAddType type;
        int delivered, level, count, pending;
    };
    for (const Case& c : {Case{GoodFingerAddType::Accumulate, 1, -1, 1, 0},
                          Case{GoodFingerAddType::Accumulate, 5, 0, 5, 2},
                          Case{GoodFingerAddType::Total, 5, 0, 0, 2}}) {
        Finger({{2, 2}, {5, 3}, {6, 1}}, 1, c.type);
        Orders().getCurFingerCountLevle = -1;
        Orders().curGetGoodFingerCount = 0;
        OrderWindow* w = Open();
        OrderGoodFingerService* finger = w->_GoodFingerService.Get();
        w->_isCanAddOrder = false;
        w->_addCount = 0;
        finger->TriggerUpgrad(c.delivered);
        EXPECT_EQ(Orders().getCurFingerCountLevle, c.level) << c.delivered;
        EXPECT_EQ(Orders().curGetGoodFingerCount, c.count) << c.delivered;
        EXPECT_EQ(w->_isCanAddOrder ? w->_addCount : 0, c.pending) << c.delivered;
        w->CloseWindow();
    }
    OrderGoodFingerService* finger =
        factory_->GetOrderWindow<OrderWindow>()->_GoodFingerService.Get();
    Orders().getCurFingerCountLevle = 1;
    // The level is the index of the last row gained, and the additions add up: index 1 means rows
    // 0 and 1, so 10 + 2 + 3 = 15.
    EXPECT_EQ(finger->GetGoodFingerFullOrderCount(), kTarget + 2 + 3);
    // At the last level the gauge is full and no thumb comes any more.
    Orders().getCurFingerCountLevle = 2;
    Orders().curGetGoodFingerCount = 4;
    finger->FlashData();
    // The gauge shows the last need on both sides though 4 thumbs are saved. Three more deliveries
    // leave the 4 as it is, even at probability 1.
    EXPECT_EQ(finger->_ratio->GetText(), "6/6");
    finger->TriggerUpgrad(3);
    EXPECT_EQ(Orders().curGetGoodFingerCount, 4);
}

// One thumb is enough for the single level here, so one delivery gains it. The refill first brings
// the board back to 10; the 2 slots gained wait for the confirm button and then make it 12.
TEST_F(OrderWindowTest, ALevelUpOffersItsSlotsAfterTheRefill) {
    Finger({{1, 2}}, 1);
    Board({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    Stock(0, 3);
    OrderWindow* w = Open();
    Tap(Button(w, "OrderList/Content/OrderItem_0/Row/obj_Complete/btn_Complete"));
    Tap(Claim(w)->_normalButton.Get());
    StepSeconds(3);
    EXPECT_EQ(Orders().getCurFingerCountLevle, 0);
    ASSERT_TRUE(Tips()->IsShown());
    EXPECT_EQ(Tips()->_mainContent->GetText(), "T300522");
    EXPECT_FALSE(Tips()->_btnCancel->GetNode()->ActiveSelf());
    EXPECT_EQ(Orders().OrdersCount(), 10);
    Tap(Tips()->_btnConfirm.Get());
    StepSeconds(3);
    EXPECT_FALSE(Tips()->IsShown());
    EXPECT_EQ(Orders().OrdersCount(), 12);
    EXPECT_EQ(w->_balanceCount, 12);
    ExpectConsistent(w);
}

// Kinds 0 to 4 stand twice each, so the refresh has to fill ten slots from the other seven kinds.
// The three units of good 7 serve no order on the old board, but a kind 7 drawn anew would be
// deliverable and must then sort to the top.
TEST_F(OrderWindowTest, RefreshAllAfterTheAdDrawsOnlyNewKinds) {
    Board({0, 0, 1, 1, 2, 2, 3, 3, 4, 4});
    Stock(7, 3);
    OrderWindow* w = Open();
    LoadRewardAd(0.2);
    Tap(w->_btnAddOrders.Get());
    ASSERT_TRUE(Tips()->IsShown());
    EXPECT_EQ(Tips()->_mainContent->GetText(), "T30051");  // nothing deliverable
    Sdk().QueueAdResult(AdResult::Skipped);
    Tap(Tips()->_btnConfirm.Get());
    StepSeconds(1);
    EXPECT_TRUE(Tips()->IsShown());  // declined: nothing changes
    EXPECT_EQ(Orders().ordersIDs, (Ints{0, 0, 1, 1, 2, 2, 3, 3, 4, 4}));

    LoadRewardAd(0.2);
    Sdk().QueueAdResult(AdResult::Completed);
    Tap(Tips()->_btnConfirm.Get());
    StepSeconds(8);
    EXPECT_FALSE(Tips()->IsShown());
    ASSERT_EQ(Orders().OrdersCount(), 10);
    for (int k : Orders().ordersIDs) EXPECT_GE(k, 5);
    EXPECT_EQ(Toast(), "T2003510T20036");
    ExpectConsistent(w);
    EXPECT_FALSE(w->_CanvasGroup->ActiveSelf());
}

// The window exists but is closed. The replacement is checked without letting time pass, so it
// must be finished when the call returns; the two added slots get three seconds.
TEST_F(OrderWindowTest, WithoutTheWindowTheBoardIsReplacedOrGrown) {
    Board({0, 0, 1, 1, 2, 2, 3, 3, 4, 4});
    OrderWindow* w = factory_->GetOrderWindow<OrderWindow>();
    w->_isPlayOpen = w->_isPlayClose = false;
    w->InitWindow();  // the hall's first build, closed at once
    w->CloseWindow();
    w->FlashAllOrdes_Public();
    ASSERT_EQ(Orders().OrdersCount(), 10);
    for (int k : Orders().ordersIDs) EXPECT_GE(k, 5);
    EXPECT_EQ(Orders().ordersStates.size(), 10u);
    EXPECT_EQ(Toast(), "T20020");

    w->AddOrderCountOutSide(2);
    StepSeconds(3);
    EXPECT_EQ(Orders().OrdersCount(), 12);
    ExpectConsistent(w);
    // Ten is the target while no level is gained, yet opening leaves 12 standing: the fill adds
    // orders but does not trim.
    Open();
    EXPECT_EQ(Orders().OrdersCount(), 12);  // more than the target stays
}

// Works from saved data and tables, with no window opened. Either sign is tried alone: a saved
// Complete state while the warehouse is empty, then stock for kind 4 with no states saved.
TEST_F(OrderWindowTest, TheDeskDotLightsOnASavedOrCoveredOrder) {
    OrderRedPointService* dot = root_->AddComponent<OrderRedPointService>();
    Board({3, 4});
    EXPECT_FALSE(dot->CheckPoint());
    Orders().ordersStates = {OrderItemState::UnComplete, OrderItemState::Complete};
    EXPECT_TRUE(dot->CheckPoint());
    Orders().ordersStates.clear();
    Stock(4, 3);
    EXPECT_TRUE(dot->CheckPoint());
}

// Good 9 belongs to city 1, as 9 / 8 is 1. With one of three units in store its order stays open,
// so its cell offers the button that leads to that city.
TEST_F(OrderWindowTest, ACellShowsItsGoodsAndLeadsToTheirCity) {
    int wentTo = -1;
    EconomyHall::links.cityTileCount = [] { return 2; };
    EconomyHall::links.goToCity = [&wentTo](int city) { wentTo = city; };
    Board({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    Stock(9, 1);
    OrderWindow* w = Open();
    // Sorting may move an order, so its cell is found through the saved board of ten.
    auto slotOf = [&](int kind) -> OrderWindowItem* {
        for (int s = 0; s < 10; ++s)
            if (Orders().ordersIDs[s] == kind) return Cell(w, s);
        return nullptr;
    };
    OrderWindowItem* nine = slotOf(9);
    ASSERT_TRUE(nine);
    EXPECT_EQ(nine->_WantItems[0]->_schedule->GetText(), "1/3");
    EXPECT_EQ(nine->_WantItems[0]->_schedule->OutlineColor().r, 193 / 255.0f);
    EXPECT_EQ(nine->_orderInfoSingle->GetText(), "- - 城1 - -");  // province text 30073

    // City 1 locked: toast 20019, the board stays.
    Tap(nine->_unCompleteButton.Get());
    EXPECT_EQ(Toast(), "T20019");
    EXPECT_EQ(wentTo, -1);
    // Unlocked but past the tiles: toast 20018; with its tile: the board closes.
    Save().HallDataAsset.alreadyUnlockCitysIDs = {0, 1};
    // One tile covers index 0 but not city 1, although the city is now unlocked.
    EconomyHall::links.cityTileCount = [] { return 1; };
    Tap(nine->_unCompleteButton.Get());
    EXPECT_EQ(Toast(), "T20018");
    EconomyHall::links.cityTileCount = [] { return 2; };
    Tap(nine->_unCompleteButton.Get());
    EXPECT_EQ(wentTo, 1);
    EXPECT_FALSE(w->IsShown());
}

}  // namespace
