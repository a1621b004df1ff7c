// City purchasing from the shipped window and row templates: rows by
// souvenir threshold, sending staff, the countdown on the game clock, the
// speed-up, and receiving into the warehouse with its overflow choices.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "economy/purchasing/PurchasingRedPointService.h"
#include "economy/purchasing/PurchasingWindow.h"
#include "foundation/HallTimeService.h"
#include "tests/level/windows/HallWindowRig.h"

namespace {

enum Part { kToast = 60, kAni, kPanel, kGroup };

// Not to be confused with PurchasingCityModule::kStart, which picks a row's start button. Trip
// stamps are absolute seconds on this clock: a trip sent at once ends at kStart + 600.
constexpr int64_t kStart = 1767225600;  // 2026-01-01 00:00 UTC
constexpr int kTripSeconds = 600;
constexpr int kThreshold = 3;

class PurchasingTest : public hallwindows::HallWindowTest {
protected:
    void WriteWindows() override {
        for (const char* name :
             {"PurchasingWindow", "PurchasingCity", "ReceiptCity", "RemainingItem", "StaffItem"})
            PutShipped(std::string("templates/HallRoom_") + name + ".json");
        for (int look = 0; look < 16; ++look)
            PutShipped("templates/HallRoom_StaffFigure_" + std::to_string(look) + ".json");
        PutWindow("TipsPopUps", hallwindows::ToastTemplate(kToast, kAni, kPanel, kGroup));
    }

    void SetUp() override {
        HallWindowTest::SetUp();
        factory_->_purchasingObj = "HallRoom_PurchasingWindow";
        factory_->_tipsPopUpsObj = "Hall/TipsPopUps";
        // Pinning the clock makes end stamps and countdown texts exact numbers.
        HallTimeService::Instance()->SetStartTime(kStart);
        SetTables();
        Save().HallDataAsset.alreadyUnlockCitysIDs = {0, 1, 2};
        // Souvenirs above, at and just below the threshold of 3: 5, 3 and 2. The three cities are
        // unlocked, so the souvenirs alone decide which row opens.
        SetCity(0, {0, 1, 2}, 5);
        SetCity(1, {8}, kThreshold);
        SetCity(2, {16}, kThreshold - 1);
        // The ids differ from the list positions, so a test can tell a person from the place they
        // take: position 0 is person 3.
        Save().RecuitmentDataAssetNew.alreadyRecruitedPersonIDs = {3, 5, 7, 9, 11};
        Save().WareHourseDataAsset.warehourseCount = 30;
    }

    void SetTables() {
        WLocalLizationAsset* texts = CFGMananger::Instance()->LocalizationData();
        texts->languages.resize(1);
        for (int id : {20004, 20006, 20007, 20010, 20016, 20023, 30016, 30020, 30021, 30022, 30023,
                       30024, 30025, 30026, 30027, 30028, 30053, 30073})
            texts->languages[0].dynamicTextDic.Set(id, "T" + std::to_string(id));
        WCFGDataAsset* cfg = CFGMananger::Instance()->CFG();
        for (int city = 0; city < 4; ++city) {
            MapCFG map;
            map._mapID = city;
            map._mapName = "城" + std::to_string(city);
            map._mapProvinceName = "省" + std::to_string(city);
            map._unlockThreshold = kThreshold;
            cfg->mapCfgDataAsset._mapCfgs.push_back(map);
            PurchasingCFG row;
            row._purMapID = city;
            // Goods per staff member by purchases already made, ten to a step: 2 for the first
            // ten, 3 for the next ten, then 5.
            row._prchasingAbilityGrowth = {2, 3, 5};
            row._purchasingTime = kTripSeconds;
            cfg->purchasingCfgDataAsset._purchasingCitys.push_back(row);
        }
        for (int id = 0; id < 32; ++id) {
            SpecialtyCFG good;
            good.specialtyID = id;
            good.cityBelongSpecialty = id / 8;
            cfg->specialtyCfgDataAsset._SpecialtyCfgs.push_back(good);
        }
    }
    void SetCity(int city, std::vector<int> goods, int souvenirs) {
        LevelDataPtr level = data_->BaseIDGetLevelData(city);
        // The collected goods are the ones a row pictures. The first `souvenirs` of 15 flags are
        // set, so that number must not exceed 15.
        level->alreadyCollectedSpecialProductsIDs = std::move(goods);
        level->souvenirIsGet.assign(15, false);
        for (int i = 0; i < souvenirs; ++i) level->souvenirIsGet[i] = true;
    }

    LocalSaveStruct& Save() { return data_->localSaveStruct; }
    PurchasingDataAsset& Purchasing() { return Save().PurchasingDataAsset; }
    WareHourseDataAsset& Store() { return Save().WareHourseDataAsset; }
    CityPurchasingData* Record(int city) { return Purchasing().GetCityData(city); }
    PurchasingWindow* Window() { return factory_->GetPurchasingWindow<PurchasingWindow>(); }
    PurchasingCityModule* Row(int city) {
        return Window()->_pages[0]->_purchasingCityModules[static_cast<size_t>(city)].Get();
    }
    PuschasingStaffService* Staff() { return Window()->_puschasingStaffService.Get(); }
    OneClickReceiptWindow* Receipt() { return Window()->_oneClickReceiptWindow.Get(); }
    InsufficientBackpackWindow* Overflow() { return Window()->_insufficientBackpackWindow.Get(); }
    void Open() {
        Window()->OpenWindow();
        StepSeconds(0.5);
    }
    void Tap(const engine::Handle<engine::Button>& button) {
        ASSERT_TRUE(button);
        button->Clicked().Invoke();
        StepFrames(1);
    }
    std::string Toast() {
        TipsPopUpsWindow* tip = factory_->GetTipsPopUpsWindow();
        return tip && tip->_infoContent ? tip->_infoContent->GetText() : std::string();
    }
    std::string TimeText(int city) { return Row(city)->_timeTex->GetText(); }
    // The free-ad card answers an ad at once; a queued failure after the ad.
    void NextAd(bool ok) {
        // Has to be called before the tap that asks for an ad. Success hands out one free-ad card
        // and needs no ad loaded; failure loads an ad and queues its bad end.
        if (ok) {
            Save().PlayerBasicDataAsset.freeAdvertising = 1;
        } else {
            LoadRewardAd(0.2);
            Sdk().QueueAdResult(engine::AdResult::Failed);
        }
    }
    // A finished purchase of `city` that brings `counts` of its goods.
    void Finished(int city, std::vector<int> ids, std::vector<int> counts) {
        // The record must exist before it is filled. Empty counts stand for a delivery not rolled
        // yet, which the window then rolls at the first look.
        Purchasing().UnlockOneCity(city);
        CityPurchasingData* r = Record(city);
        r->_cityState = PurchasingCityState::Completed;
        r->_cityPurchasingWoodIds = std::move(ids);
        r->_cityPurchasingWoodCounts = std::move(counts);
    }
};

// The step is the purchase count divided by ten, held at the last entry: 19 gives index 1 and so
// 3, while 95 would give index 9 but stays at the last value, 5. City 9 has no table row and
// yields 0.
TEST_F(PurchasingTest, BaseAmountGrowsEveryTenPurchases) {
    const std::pair<int, int> cases[] = {{0, 2}, {9, 2}, {10, 3}, {19, 3}, {20, 5}, {95, 5}};
    for (auto [count, base] : cases)
        EXPECT_EQ(PurchasingWindow::GetBaseCount(count, 0), base) << count;
    EXPECT_EQ(PurchasingWindow::GetBaseCount(3, 9), 0);  // no row: nothing, logged
}

// The threshold itself counts: city 1 with exactly 3 souvenirs opens, city 2 with 2 does not and
// gets no record. Opening the window is what creates the records of cities 0 and 1; SetUp makes
// none.
TEST_F(PurchasingTest, RowsOpenAtTheSouvenirThreshold) {
    Open();
    EXPECT_TRUE(Row(0)->GetNode()->ActiveSelf());
    EXPECT_TRUE(Row(1)->GetNode()->ActiveSelf());
    EXPECT_FALSE(Row(2)->GetNode()->ActiveSelf());
    EXPECT_EQ(Purchasing().GetUnlockCityCount(), 2);
    EXPECT_FALSE(Purchasing().GetCityIsHaveData(2));
    EXPECT_EQ(Row(0)->State(), PurchasingCityState::UnLock);
    EXPECT_EQ(Row(0)->_infomationText->GetText(), "T30024");
    EXPECT_EQ(Row(0)->_titleName->GetText(), "省0");
    const auto shown =
        std::count_if(Row(0)->_showItems.begin(), Row(0)->_showItems.end(),
                      [](auto& i) { return i->_sourcesImg->GetNode()->ActiveSelf(); });
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(Window()->_openObj->ActiveSelf());  // a city's purchasing has begun
}

// Persons 3, 5 and 7 are placed and 5 is taken back, so 3 and 7 travel. The promise is 2 staff
// times the first step's 2, or 4 goods, and 5, 9 and 11 stay recruited.
TEST_F(PurchasingTest, SendingStaffPromisesGoodsAndUsesThemUp) {
    Open();
    Tap(Row(0)->_clickButtons[PurchasingCityModule::kStart]);
    ASSERT_TRUE(Staff()->IsShown());
    // Two placed by hand: one-click add then places only the third.
    Staff()->_havedStaffs[0]->Btn_Click();
    Staff()->_havedStaffs[1]->Btn_Click();
    // The two placed by hand count towards the three, so person 7 is added and position 3 stays
    // unplaced.
    Staff()->Btn_OneClickAdd();
    EXPECT_EQ(Staff()->GetShowStaffCount(), 3);
    EXPECT_FALSE(Staff()->_havedStaffs[3]->_isShow);
    // Taking one back leaves the recruited staff alone.
    Staff()->_showStaffs[1]->Btn_Click(true);
    EXPECT_EQ(Staff()->GetShowStaffCount(), 2);
    EXPECT_EQ(Save().RecuitmentDataAssetNew.alreadyRecruitedPersonIDs.size(), 5u);

    Staff()->PurchasingCity();
    // A second run would show below as a purchase count of 2 or as more staff used up.
    Staff()->PurchasingCity();  // a double tap acts once
    const CityPurchasingData* r = Record(0);
    EXPECT_EQ(r->_cityState, PurchasingCityState::Speeding);
    EXPECT_EQ(r->_cityPurchasingPersonCount, 2);
    EXPECT_EQ(r->_cityPurchasingGetCount, 4);
    EXPECT_EQ(r->_cityPurchasingCount, 1);
    EXPECT_EQ(r->_cityTimeStamp, kStart + kTripSeconds);
    EXPECT_EQ(Save().RecuitmentDataAssetNew.alreadyRecruitedPersonIDs,
              (std::vector<int>{5, 9, 11}));
    EXPECT_FALSE(Staff()->IsShown());
    EXPECT_EQ(TimeText(0), "00:10:00");

    // The next opening shows the staff left and empty slots.
    Tap(Row(1)->_clickButtons[PurchasingCityModule::kStart]);
    EXPECT_EQ(Staff()->GetShowStaffCount(), 0);
    EXPECT_EQ(std::count_if(Staff()->_havedStaffs.begin(), Staff()->_havedStaffs.end(),
                            [](auto& s) { return s->_isCanUse; }),
              3);
}

// Raising the limit to 5 makes one-click add go on past the three slots, so it meets full slots,
// shows a toast and leaves the fifth person out.
TEST_F(PurchasingTest, OneClickAddFillsTheSlotsAndRefusesTheRest) {
    Open();
    Staff()->_maxStaffCount = 5;
    Tap(Row(0)->_clickButtons[PurchasingCityModule::kStart]);
    Staff()->Btn_OneClickAdd();
    EXPECT_EQ(Staff()->GetShowStaffCount(), 3);
    EXPECT_EQ(Toast(), "T20006");
    EXPECT_FALSE(Staff()->_havedStaffs[4]->_isShow);

    Staff()->CloseWindow();
    Save().RecuitmentDataAssetNew.alreadyRecruitedPersonIDs.clear();
    Tap(Row(1)->_clickButtons[PurchasingCityModule::kStart]);
    EXPECT_TRUE(Staff()->_gotoRecuritment->ActiveSelf());
    Staff()->PurchasingCity();
    EXPECT_EQ(Toast(), "T20007");
    EXPECT_EQ(Record(1)->_cityState, PurchasingCityState::UnLock);
}

// Three staff at 2 each bring 6 goods, the number in the finished text. City 0 ends while frames
// run; city 1 ends with the window closed, so opening has to compare its stamp with the clock.
TEST_F(PurchasingTest, APurchaseCompletesLiveOrWhileTheWindowWasClosed) {
    Open();
    Tap(Row(0)->_clickButtons[PurchasingCityModule::kStart]);
    Staff()->Btn_OneClickAdd();
    Staff()->PurchasingCity();
    StepSeconds(kTripSeconds / 2);
    const std::string half = TimeText(0);
    // Time is stepped in frames, so a second either way is allowed; the extra second in the next
    // step makes sure the end is passed.
    EXPECT_TRUE(half == "00:05:00" || half == "00:04:59" || half == "00:05:01") << half;
    StepSeconds(kTripSeconds / 2 + 1);
    EXPECT_EQ(Row(0)->State(), PurchasingCityState::Completed);
    EXPECT_EQ(Record(0)->_cityTimeStamp, -1);
    EXPECT_EQ(TimeText(0), "T300276T30028");

    // City 1's stamp passes while the window is closed.
    Tap(Row(1)->_clickButtons[PurchasingCityModule::kStart]);
    Staff()->Btn_OneClickAdd();
    Staff()->PurchasingCity();
    Window()->CloseWindow();
    // Moves the clock without stepping frames, so no countdown in the window can have finished the
    // trip before it opens.
    HallTimeService::Instance()->Advance(kTripSeconds);
    Open();
    EXPECT_EQ(Row(1)->State(), PurchasingCityState::Completed);
    EXPECT_EQ(Record(1)->_cityTimeStamp, -1);
}

// The records are written before the window opens, because opening builds the rows from them. The
// free use works within the tap and clears its flag; after that a failed ad leaves the trip
// running and a granted one ends it.
TEST_F(PurchasingTest, SpeedUpIsFreeOnceThenTakesAnAd) {
    Purchasing()._isFirstUseAddSpeed = true;
    Purchasing().UnlockOneCity(0);
    Purchasing().UnlockOneCity(1);
    for (int city : {0, 1}) {
        Record(city)->_cityState = PurchasingCityState::Speeding;
        Record(city)->_cityTimeStamp = kStart + kTripSeconds;
    }
    Open();
    EXPECT_FALSE(Row(0)->_adTvImage->ActiveSelf());
    Tap(Row(0)->_clickButtons[PurchasingCityModule::kSpeedUp]);
    EXPECT_EQ(Row(0)->State(), PurchasingCityState::Completed);
    EXPECT_FALSE(Purchasing()._isFirstUseAddSpeed);

    // Opening again brings city 1's badge up to date after the use in city 0: the one free use is
    // shared by the cities.
    Open();
    EXPECT_TRUE(Row(1)->_adTvImage->ActiveSelf());
    NextAd(false);
    Tap(Row(1)->_clickButtons[PurchasingCityModule::kSpeedUp]);
    StepSeconds(0.5);
    EXPECT_EQ(Row(1)->State(), PurchasingCityState::Speeding);
    NextAd(true);
    Tap(Row(1)->_clickButtons[PurchasingCityModule::kSpeedUp]);
    StepSeconds(0.5);
    EXPECT_EQ(Row(1)->State(), PurchasingCityState::Completed);
}

// One staff member at 2 goods would bring 2, but the roll must follow the saved promise of 7.
// Empty counts ask for the roll; once they are saved a second look reuses them, so closing and
// reopening does not change the mix.
TEST_F(PurchasingTest, TheDeliveryIsRolledOnceFromThePromise) {
    Finished(0, {0, 1, 2}, {});
    Record(0)->_cityPurchasingGetCount = 7;
    Record(0)->_cityPurchasingPersonCount = 1;  // the roll follows the promise, not the staff
    Open();
    Window()->SingleGetWoods(0);
    // A copy, since receiving clears the record's own list and the stored amounts are compared
    // after that.
    const std::vector<int> rolled = Record(0)->_cityPurchasingWoodCounts;
    ASSERT_EQ(rolled.size(), 3u);
    EXPECT_EQ(std::accumulate(rolled.begin(), rolled.end(), 0), 7);
    Receipt()->CloseWindow();
    Window()->SingleGetWoods(0);  // a second look shows the same goods
    EXPECT_EQ(Record(0)->_cityPurchasingWoodCounts, rolled);
    EXPECT_EQ(Row(0)->State(), PurchasingCityState::Completed);

    Receipt()->Btn_ReceiptInspection();
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Store().GetItemCount(static_cast<int>(i)), rolled[i]);
    EXPECT_EQ(Row(0)->State(), PurchasingCityState::UnLock);
    EXPECT_TRUE(Record(0)->_cityPurchasingWoodCounts.empty());  // reset for the next purchase
    EXPECT_EQ(Toast(), "T20016");
    EXPECT_FALSE(Receipt()->IsShown());
}

TEST_F(PurchasingTest, NothingToReceiveIsATip) {
    Open();
    Window()->OneClickGetAllWoods();
    EXPECT_EQ(Toast(), "T20004");
    EXPECT_FALSE(Receipt()->IsShown());
}

class PurchasingOverflowTest : public PurchasingTest {
protected:
    // 5 free units; city 0 brings 3 of good 0, 4 of good 1 and 2 of good 2.
    void SetUp() override {
        // Runs first because it sets the capacity to 30, which the next line lowers to 10.
        PurchasingTest::SetUp();
        Store().warehourseCount = 10;
        Store().ADDItemsSingle(20, 5);
        Finished(0, {0, 1, 2}, {3, 4, 2});
        Open();
        Window()->OneClickGetAllWoods();
        Receipt()->Btn_ReceiptInspection();
        StepSeconds(0.5);
    }
};

// Goods are stored in order until the room ends: 3 of good 0 leave 2 places, good 1 gets 2 of its
// 4 and good 2 none. The rest, 2 and 2, is what the window offers.
TEST_F(PurchasingOverflowTest, WhatFitsIsStoredAndTheRestOffered) {
    EXPECT_EQ(Store().GetItemCount(0), 3);
    EXPECT_EQ(Store().GetItemCount(1), 2);
    ASSERT_TRUE(Overflow()->IsShown());
    EXPECT_TRUE(Overflow()->_Items[0]->GetNode()->ActiveSelf());
    EXPECT_EQ(Overflow()->_Items[0]->_id, 1);
    EXPECT_EQ(Overflow()->_Items[0]->_count, 2);
    EXPECT_EQ(Overflow()->_Items[1]->_id, 2);
    EXPECT_EQ(Overflow()->_Items[1]->_count, 2);
    EXPECT_EQ(Row(0)->State(), PurchasingCityState::UnLock);  // finished whatever comes next
    EXPECT_TRUE(Overflow()->_adTvImage->ActiveSelf());
}

// The 10 units held grow by the 4 left over to 14 against a capacity of 10, so -4 remain. The
// failed ad before that changes nothing, and a second stuffing would show as 6 of good 1.
TEST_F(PurchasingOverflowTest, StuffingInAfterAnAdGoesPastTheCapacity) {
    NextAd(false);
    Overflow()->Btn_ForciblyStuffIn();
    StepSeconds(0.5);
    EXPECT_TRUE(Overflow()->IsShown());
    EXPECT_EQ(Store().GetItemCount(1), 2);

    NextAd(true);
    Overflow()->Btn_ForciblyStuffIn();
    Overflow()->Btn_ForciblyStuffIn();  // a double tap stuffs once
    EXPECT_EQ(Store().GetItemCount(1), 4);
    EXPECT_EQ(Store().GetItemCount(2), 2);
    EXPECT_EQ(Store().WarehourseRemainingCount(), -4);
    EXPECT_EQ(Toast(), "T20016");
    EXPECT_FALSE(Overflow()->IsShown());
    EXPECT_FALSE(Receipt()->IsShown());
}

// Closing the offer drops the 4 units left over; 5 + 3 + 2 fill the ten places, so 0 remain.
TEST_F(PurchasingOverflowTest, ClosingGivesTheRestUp) {
    Overflow()->CloseWindow();
    EXPECT_FALSE(Receipt()->IsShown());
    EXPECT_EQ(Store().GetItemCount(1), 2);
    EXPECT_EQ(Store().WarehourseRemainingCount(), 0);
    EXPECT_EQ(Record(0)->_cityState, PurchasingCityState::UnLock);
    const std::vector<std::string> events = Events();
    EXPECT_NE(std::find(events.begin(), events.end(), "sairu_fq -1"), events.end());

    // A later, shorter overflow shows only its own goods; the free use
    // needs no ad.
    Finished(1, {8}, {1});
    // The warehouse is full, so the one unit of good 8 overflows whole. The second entry, lit by
    // the first overflow, has to go dark.
    Purchasing()._isFirstStuffIn = true;
    Open();
    Window()->SingleGetWoods(1);
    Receipt()->Btn_ReceiptInspection();
    ASSERT_TRUE(Overflow()->IsShown());
    EXPECT_FALSE(Overflow()->_adTvImage->ActiveSelf());
    EXPECT_TRUE(Overflow()->_Items[0]->GetNode()->ActiveSelf());
    EXPECT_FALSE(Overflow()->_Items[1]->GetNode()->ActiveSelf());
    Overflow()->Btn_ForciblyStuffIn();
    EXPECT_EQ(Store().GetItemCount(8), 1);
    EXPECT_EQ(Store().GetItemCount(1), 2);
    EXPECT_EQ(Store().GetItemCount(2), 0);
    EXPECT_FALSE(Purchasing()._isFirstStuffIn);
}

// Stamp and state are weighed separately. An idle city asks; a stamp 100 seconds ahead silences it
// until the clock reaches it, equality included; a Completed state asks even with a stamp still
// ahead.
TEST_F(PurchasingTest, TheDeskDotAsksForAnIdleOrFinishedCity) {
    auto& dot = *root_->AddComponent<PurchasingRedPointService>();
    EXPECT_FALSE(dot.CheckPoint());  // no city opened yet
    Purchasing().UnlockOneCity(0);
    EXPECT_TRUE(dot.CheckPoint());  // idle
    Record(0)->_cityTimeStamp = kStart + 100;
    EXPECT_FALSE(dot.CheckPoint());
    HallTimeService::Instance()->Advance(100);
    EXPECT_TRUE(dot.CheckPoint());
    Record(0)->_cityTimeStamp = kStart + 1000;
    Record(0)->_cityState = PurchasingCityState::Completed;
    EXPECT_TRUE(dot.CheckPoint());
}

}  // namespace
