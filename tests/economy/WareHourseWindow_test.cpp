// The warehouse window over a small store: pages, the info panel, the sell
// window with its entry and long-press buttons, the clearance sale after a
// rewarded ad and the level upgrade.
#include "economy/warehouse/WareHourseWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "data/OrderCFG.h"
#include "data/SpecialtyCFG.h"
#include "data/WCFGDataAsset.h"
#include "data/WareHourseCFG.h"
#include "economy/warehouse/WareHourseDeleteButton.h"
#include "economy/warehouse/WareHourseDeleteWindow.h"
#include "economy/warehouse/WareHoursePageSerivce.h"
#include "economy/warehouse/WareHoursePagesHelper.h"
#include "economy/warehouse/WareHourseWoodInfoService.h"
#include "economy/warehouse/WareWoodModule.h"
#include "engine/core/Node.h"
#include "engine/ui/UiRect.h"
#include "foundation/HallTimeService.h"
#include "tests/level/windows/HallWindowRig.h"

namespace {

using engine::AdResult;

enum TipsPart { kText = 10, kCancel, kConfirm, kInfo, kTv };
// Sets both the helper's page size and the number of cells built on a page; the two have to agree,
// or goods would have no cell to go to.
constexpr int kCells = 12;
// 2023-11-15 14:13 on the China wall clock.
constexpr int64_t kNoon = 1700028780;

// Gives the node a UiRect as well, since the parts hung on it are interface elements that need a
// rectangle.
engine::Node* Child(engine::Node* parent, const std::string& name) {
    engine::Node* n = engine::Node::Create(name, parent);
    n->AddComponent<engine::UiRect>();
    return n;
}
// Returns the component rather than its node, so the result can go straight into a window's field;
// GetNode() leads back to the node when further parts belong under it.
template <class T>
T* Make(engine::Node* parent, const std::string& name) {
    return Child(parent, name)->AddComponent<T>();
}

// Tests fill the save through Stock() and NeedOrders(), then call Open(), which builds a window by
// hand and opens it. The last test takes the shipped template from the factory instead.
class WareHourseWindowTest : public hallwindows::HallWindowTest {
protected:
    void WriteWindows() override {
        PutWindow("Tips", hallwindows::TipsTemplate(2, kText, kCancel, kConfirm, kInfo, kTv));
        PutShipped("templates/HallRoom_WareHourseWindow.json");
    }
    void SetUp() override {
        HallWindowTest::SetUp();
        factory_->_tipsObj = "Hall/Tips";
        HallTimeService::Instance()->SetStartTime(kNoon);
        // Goods 0..39, city id / 8, price 10 + id; levels of 30, 50 and 80
        // units costing 100 and 300 to leave; orders 0..2 need goods 1, 2, 3.
        cfg_ = CFGMananger::Instance()->cfg;  // the rig's; it is set once
        for (int id = 0; id < 40; ++id) {
            SpecialtyCFG row;
            row.specialtyID = id;
            // Whole division puts eight goods in a city, so the forty goods fall into cities 0 to
            // 4.
            row.cityBelongSpecialty = id / 8;
            row.specialtySellingPrice = 10 + id;
            cfg_->specialtyCfgDataAsset._SpecialtyCfgs.push_back(row);
        }
        for (auto [capacity, cost] : {std::pair{30, 100}, {50, 300}, {80, 0}}) {
            WareHourseCFG row;
            row._warehouseCapacity = capacity;
            row._UpgradeCost = cost;
            cfg_->hourseCfgDataAsset._wareHourseCfgs.push_back(row);
        }
        // An order row's index is one less than the good it needs: row 0 needs good 1, row 2 needs
        // good 3. The cases below name rows, not goods.
        for (int good : {1, 2, 3}) {
            OrderCFG order;
            OrderCFGItem item;
            item._orderItemID = good;
            item._orderItemCoutn = 1;
            order._orderItems.push_back(item);
            cfg_->orderCfgDataAsset._allOrderCfgs.push_back(order);
        }
        // Starts with no orders, so no good is held back until a test calls NeedOrders().
        Orders().ordersIDs.clear();
        Orders().ordersHeadIDs.clear();
        // Comes last, so that messages from the setup cannot satisfy a later check of the log.
        log_.Clear();
    }

    WareHourseDataAsset& Store() { return data_->localSaveStruct.WareHourseDataAsset; }
    OrderDataAsset& Orders() { return data_->localSaveStruct.OrderDataAsset; }
    int& Gold() { return data_->localSaveStruct.PlayerDataAsset.goldCount; }
    // The store keeps ids and counts in two parallel lists in which one index is one good, so both
    // arguments must have the same length.
    void Stock(std::vector<int> ids, std::vector<int> counts) {
        Store().curObtainWoodsID = std::move(ids);
        Store().curObtainWoodsCount = std::move(counts);
    }
    // Goods 0 to n - 1 with 1, 2, 3, 4, 5, 1, 2 … units. Thirteen goods come to 15 + 15 + 1 + 2 +
    // 3 = 36 units.
    void StockGoods(int n) {
        std::vector<int> ids, counts;
        for (int i = 0; i < n; ++i) ids.push_back(i), counts.push_back(1 + i % 5);
        Stock(ids, counts);
    }
    // Takes order rows, not goods, and sizes the parallel list of heads to match.
    void NeedOrders(std::vector<int> orderRows) {
        Orders().ordersIDs = orderRows;
        Orders().ordersHeadIDs.assign(orderRows.size(), 0);
    }

    // The window as its template lays it out: the helper's page template
    // (inactive) of twelve cells, the info panel, the sell window with its
    // long-press plus and minus wired to a step each.
    WareHourseWindow* Build() {
        engine::Node* root = Child(root_, "WareHourseWindow");
        auto* w = root->AddComponent<WareHourseWindow>();
        // With the opening and closing animations off, a test can ask for IsShown() right after a
        // tap.
        w->_isPlayOpen = w->_isPlayClose = false;
        auto* helper = Make<WareHoursePagesHelper>(root, "Pages");
        helper->pageMaxCount = kCells;
        helper->_contentRec = Child(helper->GetNode(), "Content")->GetComponent<engine::UiRect>();
        engine::Node* page = Child(root, "PageTemplate");
        auto* pageService = page->AddComponent<WareHoursePageSerivce>();
        for (int i = 0; i < kCells; ++i) {
            auto* cell = Make<WareWoodModule>(page, "Cell" + std::to_string(i));
            cell->_woodSp = Make<engine::Image>(cell->GetNode(), "img");
            cell->_woodCountTex = Make<engine::Text>(cell->GetNode(), "count");
            cell->_selectImg = Make<engine::Image>(cell->GetNode(), "select");
            cell->_selectButton = Make<engine::Button>(cell->GetNode(), "btn");
            // The order of this list is the order in which goods fill the page, so Cell0 takes the
            // first.
            pageService->_WareWoodModules.push_back(cell);
        }
        // The page serves as the model for the pages the helper builds and must not appear itself.
        page->SetActive(false);
        helper->_pageObj = page;
        w->_helper = helper;
        w->_titleLevel = Make<engine::Text>(root, "title");
        w->_nextLevelInfo = Make<engine::Text>(root, "next");
        w->_nextLevelCost = Make<engine::Text>(root, "cost");
        w->_countRatio = Make<engine::Text>(root, "ratio");
        w->_countRatioVisualization = Make<engine::Image>(root, "fill");
        w->_fullSlider = Child(root, "full");
        w->_levelButton = Make<engine::Button>(root, "btn_Level");
        w->_oneKeySellButton = Make<engine::Button>(root, "btn_OneKeySell");
        w->_goldValue = Make<engine::Text>(root, "gold");
        auto* info = Make<WareHourseWoodInfoService>(root, "Info");
        info->_woodImg = Make<engine::Image>(info->GetNode(), "img");
        info->_woodInfo = Make<engine::Text>(info->GetNode(), "txt");
        info->_deleteButton = Make<engine::Button>(info->GetNode(), "btn_Sell");
        w->_WoodInfo = info;
        auto* sell = Make<WareHourseDeleteWindow>(root, "Sell");
        sell->_isPlayOpen = sell->_isPlayClose = false;
        engine::Node* s = sell->GetNode();
        sell->_sourcesImg = Make<engine::Image>(s, "img");
        sell->_itemCount = Make<engine::Text>(s, "count");
        sell->_InputField = Make<engine::TextField>(s, "input");
        sell->_addButton = Make<WareHourseDeleteButton>(s, "btn_Add");
        sell->_slowButton = Make<WareHourseDeleteButton>(s, "btn_Slow");
        // Click and long press lead to the same single step. A press that set off both would
        // change the count by two, which is what the long-press test guards against.
        sell->_addButton->onClick.Add(sell, "Btn_Add");
        sell->_addButton->onLongPress.Add(sell, "Btn_Add");
        sell->_slowButton->onClick.Add(sell, "Btn_Slow");
        sell->_slowButton->onLongPress.Add(sell, "Btn_Slow");
        sell->_addUnclick = Child(s, "addOff");
        sell->_slowUnclick = Child(s, "slowOff");
        sell->_deleteButton = Make<engine::Button>(s, "btn_Delete");
        sell->_rewardCount = Make<engine::Text>(s, "reward");
        sell->_goldText = Make<engine::Text>(s, "gold");
        sell->_goldEffect = Child(s, "coin");
        sell->_goldTrna = Child(s, "coinStart");
        sell->EnableAllGrRaycaster(false);  // a child window starts hidden
        w->_HourseDeleteWindow = sell;
        StepFrames(1);
        return w;
    }
    // Opens the window and waits for the pages it builds, one a frame.
    WareHourseWindow* Open() {
        WareHourseWindow* w = Build();
        w->OpenWindow();
        // The largest stock used needs three pages, so six frames are more than enough.
        StepFrames(6);
        return w;
    }

    // The helper keeps pages it no longer needs and hides them, so the length of Pages() says how
    // many were built and not how many are in view.
    std::vector<WareHoursePageSerivce*> ShownPages(WareHourseWindow* w) {
        std::vector<WareHoursePageSerivce*> out;
        for (auto& p : w->_helper->Pages())
            if (p && p->GetNode()->ActiveSelf()) out.push_back(p.Get());
        return out;
    }
    // An id of -1 marks an empty cell; 0 is a real good and counts.
    static int Filled(WareHoursePageSerivce* page) {
        int n = 0;
        for (auto& c : page->_WareWoodModules) n += c->_woodID != -1;
        return n;
    }
    // Gives -1 when no cell is selected, which stays distinct from good 0.
    static int Selected(WareHourseWindow* w) {
        return w->_tempModule ? w->_tempModule->_woodID : -1;
    }
    // Matches the id with the space after it, so an id that merely begins with the same letters
    // does not count.
    bool HasEvent(const std::string& id) {
        for (const std::string& e : Events())
            if (e.rfind(id + " ", 0) == 0) return true;
        return false;
    }
    TipsWindow* Tips() { return factory_->GetTipsWindow(); }
    static void Tap(const engine::Handle<engine::Button>& b) { b->Clicked().Invoke(); }
    // This fixture sets up no toast template, so a tip is recognised by the line logged with its
    // id instead of by a visible window.
    bool Tipped(int id) { return log_.Contains("未显示: " + std::to_string(id)); }
    // Gives -1 when task 900 does not exist, so a missing task cannot pass for one with no
    // progress.
    int SellTaskProgress() {
        TaskHotDataItem* task = nullptr;
        return data_->localSaveStruct._taskHotDataAsset.GetTask(900, task)
                   ? task->TaskCurrentProcess()
                   : -1;
    }
    // The id must stay the one SellTaskProgress() looks up.
    void AddSellTask() {
        data_->localSaveStruct._taskHotDataAsset.AddTask(900, TaskHotState::Uncomplete,
                                                         TaskHotState::Uncomplete,
                                                         TaskType::SellSpecial, 0, 1000);
    }

    // Shared with the running configuration: SetUp adds rows to this object and does not replace
    // it.
    std::shared_ptr<WCFGDataAsset> cfg_;
};

TEST_F(WareHourseWindowTest, NotRequiredIdsKeepEveryGoodAnOrderLists) {
    struct Case {
        const char* what;
        std::vector<int> stored;
        std::vector<int> orderRows;
        std::vector<int> expected;
    };
    // An order keeps a good back altogether, whatever its quantity: with 9 units stored and 1
    // needed the good is still left out. In the third case rows 0, 1 and 1 need goods 1 and 2, so
    // 4 and 9 remain, and the repeated row changes nothing.
    const std::vector<Case> cases = {
        {"empty store", {}, {0, 1}, {}},
        {"no orders", {1, 4, 9}, {}, {1, 4, 9}},
        {"a listed good stays whatever the count", {1, 2, 4, 9}, {0, 1, 1}, {4, 9}},
        {"a bad order row is skipped", {3, 4}, {2, 99}, {4}},
    };
    for (const Case& c : cases) {
        Stock(c.stored, std::vector<int>(c.stored.size(), 9));
        NeedOrders(c.orderRows);
        EXPECT_EQ(Store().GetOrderNotRequiredIDs(), c.expected) << c.what;
        EXPECT_EQ(Store().curObtainWoodsID, c.stored) << c.what << ": the store is only read";
    }
    // Row 99 lies beyond the three order rows; it is reported in the log and the rows beside it
    // still count.
    EXPECT_TRUE(log_.Contains("no order row 99"));
}

// The number of pages is the number of goods divided by twelve, rounded up, but at least one: 25
// goods fill 12 + 12 + 1, and an empty store still shows one empty page with nothing selected.
TEST_F(WareHourseWindowTest, PagesHoldTwelveGoodsEachAndTheFirstGoodIsSelected) {
    struct Case {
        int goods;
        int pages;
        int onLast;
    };
    for (const Case& c : {Case{25, 3, 1}, Case{12, 1, 12}, Case{0, 1, 0}}) {
        StockGoods(c.goods);
        WareHourseWindow* w = Open();
        const auto pages = ShownPages(w);
        ASSERT_EQ(static_cast<int>(pages.size()), c.pages) << c.goods;
        EXPECT_EQ(Filled(pages.back()), c.onLast) << c.goods;
        EXPECT_EQ(Selected(w), c.goods ? 0 : -1) << c.goods;
        EXPECT_EQ(w->_WoodInfo->_temmodule.Get() != nullptr, c.goods > 0) << c.goods;
        // Removes the window at once, so that the next case does not run beside the old one.
        E().DestroyImmediate(w->GetNode());
        StepFrames(1);
    }
    // Fewer goods later: the built pages stay, the extra ones hidden.
    StockGoods(25);
    WareHourseWindow* w = Open();
    StockGoods(5);
    // Refreshes the open window from the store. Five goods fit on one page, so two of the three
    // built pages are hidden but keep their place and page id.
    w->FlashWareHourse();
    EXPECT_EQ(ShownPages(w).size(), 1u);
    EXPECT_EQ(w->_helper->Pages().size(), 3u);
    EXPECT_EQ(w->_helper->Pages()[1]->_pageID, 1);
}

TEST_F(WareHourseWindowTest, TheEntryIsCorrectedToBetweenNothingAndTheUnitsStored) {
    Stock({5}, {7});
    WareHourseWindow* w = Open();
    Tap(w->_WoodInfo->_deleteButton);
    WareHourseDeleteWindow* sell = w->_HourseDeleteWindow.Get();
    ASSERT_TRUE(sell->IsShown());
    EXPECT_EQ(sell->_deleteCount, 7) << "opens on every unit";
    // Good 5 sells at 10 + 5 = 15, so 7 units bring 105.
    EXPECT_EQ(sell->_rewardCount->GetText(), "105");
    struct Case {
        const char* typed;
        int count;
    };
    // Numbers are pulled into the range 0 to 7, and text that is not wholly a number becomes 0:
    // "3x" is not read as 3.
    for (const Case& c : {Case{"999", 7}, Case{"4", 4}, Case{"-3", 0}, Case{"abc", 0}, Case{"", 0},
                          Case{"3x", 0}}) {
        sell->OnInputEnd(c.typed);
        EXPECT_EQ(sell->_deleteCount, c.count) << c.typed;
        // The corrected number is written back, so the field never shows an amount other than the
        // one that would be sold.
        EXPECT_EQ(sell->_InputField->GetText(), std::to_string(c.count)) << c.typed;
        EXPECT_EQ(sell->_deleteButton->Interactable(), c.count > 0) << c.typed;
        // The greyed-out minus marks the lower end and the greyed-out plus the upper one; at 4 of
        // 7 neither shows.
        EXPECT_EQ(sell->_slowUnclick->ActiveSelf(), c.count == 0) << c.typed;
        EXPECT_EQ(sell->_addUnclick->ActiveSelf(), c.count == 7) << c.typed;
    }
    sell->Btn_Slow();  // at 0: stays
    EXPECT_EQ(sell->_deleteCount, 0);
    sell->OnInputEnd("7");
    sell->Btn_Add();  // at the units stored: stays
    EXPECT_EQ(sell->_deleteCount, 7);
    sell->Btn_Slow();
    EXPECT_EQ(sell->_deleteCount, 6);
    EXPECT_EQ(sell->_rewardCount->GetText(), "90");
}

TEST_F(WareHourseWindowTest, TheInfoPanelSellButtonWithNothingShownTips) {
    WareHourseWindow* w = Open();
    // The store is empty, so the panel holds no good; the tap must end in tip 20014 without
    // opening the sell window.
    Tap(w->_WoodInfo->_deleteButton);
    EXPECT_TRUE(Tipped(20014));
    EXPECT_FALSE(w->_HourseDeleteWindow->IsShown());
}

TEST_F(WareHourseWindowTest, SellingPaysTheGoldTakesTheUnitsAndSelectsTheFirstGoodAgain) {
    Stock({5, 8}, {7, 2});
    Gold() = 100;
    AddSellTask();
    WareHourseWindow* w = Open();
    Tap(w->_WoodInfo->_deleteButton);
    WareHourseDeleteWindow* sell = w->_HourseDeleteWindow.Get();
    sell->OnInputEnd("3");
    Tap(sell->_deleteButton);
    EXPECT_EQ(Gold(), 100 + 3 * 15);
    // The units come off the chosen good alone, and the second entry keeps its place and count.
    EXPECT_EQ(Store().curObtainWoodsCount, (std::vector<int>{4, 2}));
    // The sale task advances by units sold, not by the number of sales.
    EXPECT_EQ(SellTaskProgress(), 3);
    EXPECT_TRUE(Tipped(20015));
    EXPECT_FALSE(sell->IsShown());
    EXPECT_EQ(sell->_tempMoudle.Get(), nullptr) << "forgets its cell when closed";
    EXPECT_TRUE(HasEvent("cangku_sc"));

    // Selling the rest of the first good empties it: the next one is selected.
    Tap(w->_WoodInfo->_deleteButton);
    // No amount is typed: the sell window reopens on everything left, here 4 units, and sells the
    // lot.
    Tap(sell->_deleteButton);
    // A good that runs out leaves both lists and is not kept with a count of 0.
    EXPECT_EQ(Store().curObtainWoodsID, std::vector<int>{8});
    StepFrames(2);
    EXPECT_EQ(Selected(w), 8);
    EXPECT_EQ(w->_countRatio->GetText(), "2/30");
}

// Order 0 holds back good 1 with both its units. The rest brings 3 × 14 = 42 for good 4 and 5 × 19
// = 95 for good 9, together 137, and only a completed ad pays it out.
TEST_F(WareHourseWindowTest, ClearanceSellsWhatNoOrderNeedsAfterTheAd) {
    Stock({1, 4, 9}, {2, 3, 5});  // order 0 needs good 1
    NeedOrders({0});
    Gold() = 10;
    AddSellTask();
    LoadRewardAd(0.2);
    WareHourseWindow* w = Open();
    struct Case {
        AdResult result;
        std::vector<int> left;
        int gold;
    };
    // A skipped ad first: nothing changes; then a watched one.
    for (const Case& c : {Case{AdResult::Skipped, {1, 4, 9}, 10},
                          Case{AdResult::Completed, {1}, 10 + 3 * 14 + 5 * 19}}) {
        Tap(w->_oneKeySellButton);
        ASSERT_TRUE(Tips()->IsShown());
        // Queued before the prompt is answered, as the answer plays the ad.
        Sdk().QueueAdResult(c.result);
        Tips()->_btnCancel->Clicked().Invoke();  // "watch": closes and plays the ad
        EXPECT_FALSE(Tips()->IsShown());
        StepSeconds(1);
        EXPECT_EQ(Store().curObtainWoodsID, c.left);
        EXPECT_EQ(Gold(), c.gold);
        // The ad just shown is used up, so the next round needs a newly loaded one.
        LoadRewardAd(0.2);
    }
    // 3 + 5 units, all from the completed round; the skipped one added nothing.
    EXPECT_EQ(SellTaskProgress(), 8);
    ASSERT_TRUE(Tips()->IsShown());
    EXPECT_EQ(Tips()->_mainContent->GetText(), "甩卖成功！共计137金币，\n共计8件物品。");
    // The prompt window is reused for the result, this time with the confirm button alone, so the
    // "watch" choice has to be hidden.
    EXPECT_FALSE(Tips()->_btnCancel->GetNode()->ActiveSelf());
    Tips()->_btnConfirm->Clicked().Invoke();
    EXPECT_FALSE(Tips()->IsShown());
    // The saved gold was right straight after the ad; the shown figure gets half a second to catch
    // up with it.
    StepSeconds(0.5);
    EXPECT_EQ(w->_goldValue->GetText(), "147");

    // Only goods orders need are left: nothing to sell.
    Tap(w->_oneKeySellButton);
    EXPECT_TRUE(Tipped(20017));
    EXPECT_FALSE(Tips()->IsShown());
}

// The price comes from the current level's row and the new capacity from the row after it: from
// level 0, 150 - 100 leaves 50 gold and a capacity of 50. Exactly 300 gold is enough for the
// second step.
TEST_F(WareHourseWindowTest, UpgradeCostsTheLevelRowAndGivesTheNextRowsCapacity) {
    struct Case {
        const char* what;
        int level;
        int capacity;
        int gold;
        int levelAfter;
        int capacityAfter;
        int goldAfter;
        int tip;
    };
    const std::vector<Case> cases = {
        {"enough gold", 0, 30, 150, 1, 50, 50, 20009},
        {"too little gold", 0, 30, 99, 0, 30, 99, 20000},
        {"from the second row", 1, 50, 300, 2, 80, 0, 20009},
    };
    for (const Case& c : cases) {
        // The save holds the level and its capacity separately, so a case has to set both to
        // describe one consistent state.
        Store().warehourseLevel = c.level;
        Store().warehourseCount = c.capacity;
        Gold() = c.gold;
        // Two cases expect tip 20009; without clearing, the later one could pass on the earlier
        // one's line.
        log_.Clear();
        WareHourseWindow* w = Open();
        Tap(w->_levelButton);
        ASSERT_TRUE(Tips()->IsShown()) << c.what;
        Tips()->_btnConfirm->Clicked().Invoke();
        // The prompt closes even when the gold falls short; the refusal then comes as a tip.
        EXPECT_FALSE(Tips()->IsShown()) << c.what;
        EXPECT_EQ(Store().warehourseLevel, c.levelAfter) << c.what;
        EXPECT_EQ(Store().warehourseCount, c.capacityAfter) << c.what;
        EXPECT_EQ(Gold(), c.goldAfter) << c.what;
        EXPECT_TRUE(Tipped(c.tip)) << c.what;
        E().DestroyImmediate(w->GetNode());
        StepFrames(1);
    }
}

TEST_F(WareHourseWindowTest, UpgradeAtTheLastLevelOnlyTips) {
    // Level 2 is the last of the three rows, so there is no next capacity to buy. The 1000 gold
    // rules out a refusal for lack of money.
    Store().warehourseLevel = 2;
    Store().warehourseCount = 80;
    Gold() = 1000;
    WareHourseWindow* w = Open();
    Tap(w->_levelButton);
    EXPECT_TRUE(Tipped(20008));
    EXPECT_FALSE(factory_->_tipsWindow) << "no prompt was made";
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(Store().warehourseLevel, 2);
}

TEST_F(WareHourseWindowTest, ALongPressFiresOnceAndSwallowsItsClick) {
    Stock({5}, {7});
    WareHourseWindow* w = Open();
    Tap(w->_WoodInfo->_deleteButton);
    WareHourseDeleteWindow* sell = w->_HourseDeleteWindow.Get();
    WareHourseDeleteButton* minus = sell->_slowButton.Get();
    engine::PointerData pd;
    struct Case {
        double held;
        int count;  // after the press and its click, from 7
    };
    // The three cases reach 6 by different routes. After 0.5 s the press is still short and the
    // click takes the step. After 1.2 s or 3 s the long press has taken it, does not repeat while
    // held, and the click that follows is ignored.
    for (const Case& c : {Case{0.5, 6}, Case{1.2, 6}, Case{3.0, 6}}) {
        // Back to 7 before each press, so that the steps of one case do not carry into the next.
        sell->OnInputEnd("7");
        minus->OnPress(pd);
        StepSeconds(c.held);
        minus->OnRelease(pd);
        minus->OnClick(pd);
        EXPECT_EQ(sell->_deleteCount, c.count) << c.held;
    }
    // A pointer that leaves ends the press before the threshold.
    sell->OnInputEnd("7");
    minus->OnPress(pd);
    StepSeconds(0.5);
    minus->OnPointerExit(pd);
    // Together with the half second before it, this is longer than the 1.2 s that set off a long
    // press above, so a timer still running after the exit would show.
    StepSeconds(1);
    EXPECT_EQ(sell->_deleteCount, 7);
}

// The shipped window, tapped by its paths as a player would.
TEST_F(WareHourseWindowTest, TheShippedWindowPagesSellsAndUpgrades) {
    StockGoods(13);
    Gold() = 500;
    // Points the factory at the shipped template; the window made by Build() plays no part here.
    factory_->_wareHouseObj = "HallRoom_WareHourseWindow";
    auto* w = factory_->GetWareHourseWindow<WareHourseWindow>();
    ASSERT_TRUE(w);
    w->OpenWindow();
    StepFrames(6);
    ASSERT_EQ(ShownPages(w).size(), 2u);
    EXPECT_EQ(Filled(ShownPages(w)[1]), 1);
    const std::string main = "WareHourseWindow/main/";
    // Checks the path first, so a renamed node is reported by its path in the failure.
    auto button = [&](const std::string& path) {
        engine::Node* n = Find(main + path);
        EXPECT_TRUE(n) << path;
        return n ? n->GetComponent<engine::Button>() : nullptr;
    };
    // The first cell of the second page is good 12, the thirteenth stored. Selecting it must not
    // open the sell window yet.
    Tap(button("PageScroll/Content/Page_1/Cells/Cell_0"));
    EXPECT_EQ(Selected(w), 12);
    EXPECT_FALSE(w->_HourseDeleteWindow->IsShown());
    Tap(button("WoodInfo/btn_Sell"));
    WareHourseDeleteWindow* sell = w->_HourseDeleteWindow.Get();
    ASSERT_TRUE(sell->IsShown());
    EXPECT_EQ(sell->_deleteCount, 3);  // good 12 holds 1 + 12 % 5 units
    engine::PointerData pd;
    // The minus is a WareHourseDeleteButton and not a plain Button, so the helper above does not
    // fit and its click handler is called directly.
    Find(main + "WareHourseDeleteWindow/main/btn_Slow")
        ->GetComponent<WareHourseDeleteButton>()
        ->OnClick(pd);
    EXPECT_EQ(sell->_deleteCount, 2);
    Tap(button("WareHourseDeleteWindow/main/btn_Delete"));
    // Good 12 sells at 10 + 12 = 22, so two units add 44 and one of the three remains.
    EXPECT_EQ(Gold(), 500 + 2 * 22);
    EXPECT_EQ(Store().GetItemCount(12), 1);

    Tap(button("btn_LevelUp"));
    ASSERT_TRUE(Tips()->IsShown());
    Tips()->_btnConfirm->Clicked().Invoke();
    EXPECT_EQ(Store().warehourseLevel, 1);
    EXPECT_EQ(Gold(), 500 + 44 - 100);
    StepSeconds(0.5);
    // The 36 units stored less the 2 sold are 34, now measured against the upgraded capacity of
    // 50. The half second before gives the bar time to reach its new length.
    EXPECT_NEAR(w->_countRatioVisualization->FillAmount(), 34.0f / 50, 1e-4);
}

}  // namespace
