/*
 * Plays the collection bar from the first tap to the settlement. Hidden items and tasks claim
 * slots at once but count as complete only after landing or after the souvenir is taken, so tests
 * step time between acting and checking. Each test loads a layout, sets a configuration where
 * names or costs matter, and calls Init before using the bar. Results are read from the slots, the
 * save data, the log and the lists handed to the settlement pop-up.
 */
#include "level/bar/PassCollectBox.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tests/level/bar/BarSceneFixture.h"

namespace {

using namespace bartest;

// A task manager with a per-visit limit of `limit` triggers.
sb::Obj TaskManager(int limit) {
    return sb::Obj("ATMgr").With(sb::Comp("ATBaseMananger").Field("oncGameMaxTriggerCount", limit));
}

class PassCollectBoxTest : public BarSceneTest {
protected:
    // Hiding place (g, 0) shown as product `product` with `count`.
    CollectElement* Item(int g, int product, int count) {
        // Stands in for the random placement: the product is chosen freely and need not match the
        // group number. The element is returned so that it can be passed straight to Tap.
        CollectElement* e = PlaceAt(g, 0);
        e->collectItemSpecialID = product;
        e->SetCollectItemShow(count);
        return e;
    }
    int Gold() { return data_->localSaveStruct.PlayerDataAsset.goldCount; }
};

TEST_F(PassCollectBoxTest, AHiddenItemTakesTheFirstFreeSlotAndCountsOnlyOnceLanded) {
    Load(BarLayout{}.Slots(2).Places({1, 1}));
    SetConfig({});
    bar_->Init();
    CollectElement* a = Item(0, 4, 2);
    EXPECT_TRUE(bar_->JudgeIsFullItem()) << "a fresh bar has every slot free";

    Tap(a);
    PassCollectItem* s0 = SlotAt(0);
    EXPECT_FALSE(s0->isCanUse);
    EXPECT_EQ(s0->itemType, CollectType::collectElement);
    EXPECT_EQ(s0->element.Get(), a);
    EXPECT_FALSE(a->MainObj()->ActiveSelf()) << "the flying picture replaces the item";
    EXPECT_FALSE(a->ElementContent()->isOpenClick);
    EXPECT_FALSE(bar_->JudgeIsFullItem());
    EXPECT_TRUE(SlotAt(1)->isCanUse);

    // The bar is called directly because the item's own click is already off, so a tap would not
    // test the bar's own check.
    EXPECT_FALSE(bar_->ClickCollectModel(a, {})) << "an item already in the bar is not taken twice";
    EXPECT_TRUE(SlotAt(1)->isCanUse);

    // The slot is taken from the tap on, but completion comes with the landing, somewhere between
    // 0.9 and 1.0 seconds later.
    StepSeconds(0.9);
    EXPECT_FALSE(s0->isItemComplete);
    StepSeconds(0.1);
    EXPECT_TRUE(s0->isItemComplete);
    EXPECT_EQ(s0->txt_NormalCount->GetText(), "x2");
    EXPECT_EQ(s0->txt_Title->GetText(), "特产20") << "relative 4 + city 2 x 8";
    // The slot reports whether it holds a collected item, the product number within the city, and
    // the quantity.
    EXPECT_EQ(s0->IsCollectElement(), std::make_tuple(true, 4, 2));
}

TEST_F(PassCollectBoxTest, AFullBarToastsAndLeavesTheItemClickable) {
    Load(BarLayout{}.Slots(1).Places({1, 1}));
    bar_->Init();
    Tap(Item(0, 0, 3));
    CollectElement* b = Item(1, 1, 3);
    Tap(b);
    EXPECT_TRUE(log_.Contains("20024"));
    EXPECT_TRUE(b->MainObj()->ActiveSelf());
    EXPECT_TRUE(b->ElementContent()->isOpenClick);
    EXPECT_EQ(SlotAt(0)->element.Get(), PlaceAt(0, 0));
}

TEST_F(PassCollectBoxTest, TheLastLandingSettlesOnceAndFlagsOnlyNewProducts) {
    Load(BarLayout{}.Slots(3).Places({1, 1, 1}));
    SetConfig({});
    bar_->Init();
    // Saved ids are absolute: 2 * 8 + 1 = 17, so product 1 counts as already known.
    CityData()->alreadyCollectedSpecialProductsIDs = {17};  // product 1, an earlier visit
    Tap(Item(0, 1, 2));
    Tap(Item(1, 3, 4));
    Tap(Item(2, 3, 5));
    EXPECT_FALSE(bar_->isGameEnd) << "the level ends on the last landing, not on the tap";
    StepSeconds(1.0);
    ASSERT_TRUE(bar_->isGameEnd);
    EXPECT_TRUE(level_->JuageIsGameOver());

    const std::vector<SettlementEntry> expected = {{true, 1, 2}, {true, 3, 4}, {true, 3, 5}};
    EXPECT_EQ(settlement_->resultList, expected);
    // Product 1 was saved earlier. The first product 3 is new and adds 16 + 3 = 19 to the save, so
    // the second one is no longer new.
    EXPECT_EQ(settlement_->newList, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(CityData()->alreadyCollectedSpecialProductsIDs, (std::vector<int>{17, 19}));

    // The list is emptied first, so a second settlement would show up as new entries.
    settlement_->resultList.clear();
    bar_->JudgeIsAllGameOver();
    bar_->PreFinishGame();
    EXPECT_TRUE(settlement_->resultList.empty()) << "a settled level is not settled again";
    EXPECT_EQ(log_.Count("全部完成"), 1u);
}

TEST_F(PassCollectBoxTest, TaskRequestsKeepTheirSlotAndRespectTheVisitLimit) {
    Load(BarLayout{}.Slots(2).Tasks({0, 0, 0, 0}).Extra({TaskManager(3)}));
    bar_->Init();
    // Against the limit of 3, the first request of task 0 is trigger 1 and its count update is
    // free. Task 1 is trigger 2, and task 2 uses up trigger 3 although the full bar refuses it.
    // Task 3 then fails on the limit, not on the lack of a slot.
    EXPECT_TRUE(bar_->ClickATTask(Task(0), "0/2"));
    EXPECT_TRUE(bar_->ClickATTask(Task(0), "1/2"));
    EXPECT_EQ(SlotAt(0)->GetItemBase(), Task(0));
    EXPECT_EQ(SlotAt(0)->txt_Count->GetText(), "1/2");
    EXPECT_TRUE(SlotAt(1)->isCanUse) << "a count update keeps the task's slot";

    EXPECT_TRUE(bar_->ClickATTask(Task(1), "0/2"));
    EXPECT_FALSE(bar_->ClickATTask(Task(2), "0/2"));
    EXPECT_TRUE(log_.Contains("20025"));
    EXPECT_FALSE(bar_->ClickATTask(Task(3), "0/2")) << "the third trigger went to the refused task";
    EXPECT_TRUE(log_.Contains("不能触发了！普通任务类型"));

    bar_->ItemTaskFail(0);
    // The slot is released only after the fail animation, so the next request has to wait for it.
    StepSeconds(0.5);
    EXPECT_TRUE(bar_->ClickATTask(Task(2), "0/2"))
        << "its trigger was recorded: it passes the limit now";
    EXPECT_EQ(SlotAt(0)->GetItemBase(), Task(2));
    EXPECT_FALSE(bar_->ClickATTask(nullptr, "0/0"));
}

TEST_F(PassCollectBoxTest, SouvenirGoldIsClampedAndPaidOnce) {
    struct Case {
        int cost;
        int paid;
    };
    // Payment is kept between 0 and 1000000: 2000000 pays the maximum, -5 pays nothing, and the
    // exact maximum passes unchanged.
    const std::vector<Case> cases = {{500, 500}, {2000000, 1000000}, {-5, 0}, {1000000, 1000000}};
    Load(BarLayout{}.Slots(4).Tasks({0, 0, 0, 0}));
    // Thirty zeros fill the ids of cities 0 and 1, so case i lands on absolute id 30 + i, souvenir
    // i of this city.
    std::vector<int> costs(30, 0);
    for (const Case& c : cases) costs.push_back(c.cost);
    SetConfig(costs);
    bar_->Init();
    for (size_t i = 0; i < cases.size(); ++i) {
        CountingTask* t = Task(static_cast<int>(i));
        ASSERT_TRUE(bar_->ClickATTask(t, "2/2"));
        bar_->FinishTask(t->achievementID);
        const int before = Gold();
        EXPECT_TRUE(bar_->GotAchieveItem(t));
        EXPECT_EQ(Gold() - before, cases[i].paid) << "cost " << cases[i].cost;
        EXPECT_TRUE(CityData()->souvenirIsGet[i]);
        EXPECT_TRUE(SlotAt(static_cast<int>(i))->isItemComplete);
    }
    const int before = Gold();
    // A repeat still reports success, so only the unchanged gold shows that nothing was paid
    // twice.
    EXPECT_TRUE(bar_->GotAchieveItem(Task(0)));
    EXPECT_EQ(Gold(), before) << "a second report of a taken souvenir pays nothing";

    EXPECT_FALSE(bar_->isGameEnd) << "the level ends when the souvenir pop-up closes";
    ASSERT_TRUE(souvenirGot_->closeCallBack);
    souvenirGot_->closeCallBack();
    EXPECT_TRUE(bar_->isGameEnd);
    // For a souvenir the first value is false, the second is the task's id, and -1 stands where an
    // item has its quantity.
    const std::vector<SettlementEntry> expected = {
        {false, 0, -1}, {false, 1, -1}, {false, 2, -1}, {false, 3, -1}};
    EXPECT_EQ(settlement_->resultList, expected);
    EXPECT_EQ(settlement_->newList, std::vector<bool>(4, true));
}

TEST_F(PassCollectBoxTest, ASouvenirWithoutSlotTakesAFreeOneOrIsRefusedUnpaid) {
    Load(BarLayout{}.Slots(1).Tasks({0, 0}));
    // Ids 0 to 44 all cost 100, which covers every souvenir of this city, 30 to 44.
    SetConfig(std::vector<int>(45, 100));
    bar_->Init();
    // No slot was requested for this task beforehand, so the bar finds a free one itself,
    // completes it and pays. The second task meets a full bar: no gold, and nothing is marked in
    // the save.
    EXPECT_TRUE(bar_->GotAchieveItem(Task(0)));
    EXPECT_TRUE(log_.Contains("0:此任务ID未被注册找到！直接完成！"));
    EXPECT_TRUE(SlotAt(0)->isItemComplete);
    EXPECT_EQ(SlotAt(0)->GetItemBaseID(), 0);
    EXPECT_EQ(Gold(), 100);

    EXPECT_FALSE(bar_->GotAchieveItem(Task(1)));
    EXPECT_EQ(Gold(), 100);
    EXPECT_FALSE(CityData()->souvenirIsGet[1]);
}

TEST_F(PassCollectBoxTest, FailingFreesARunningSlotButNeverATakenOne) {
    Load(BarLayout{}.Slots(2).Tasks({0, 0}));
    SetConfig({});
    bar_->Init();
    bar_->ClickATTask(Task(0), "0/2");
    bar_->ItemTaskFail(0);
    EXPECT_FALSE(SlotAt(0)->isCanUse) << "the fail animation runs first";
    StepSeconds(0.45);
    EXPECT_TRUE(SlotAt(0)->isCanUse);
    EXPECT_EQ(SlotAt(0)->GetItemBase(), nullptr);
    EXPECT_EQ(SlotAt(0)->itemType, CollectType::None);
    EXPECT_FALSE(SlotAt(0)->isItemComplete);

    bar_->ItemTaskFail(5);
    EXPECT_TRUE(log_.Contains("未找到这个ID：5无法注册游戏失败!"));

    // The freed slot 0 is the first free one again, so task 1 takes it. Its souvenir is then
    // taken, which makes the later fail report a no-op.
    bar_->ClickATTask(Task(1), "2/2");
    bar_->GotAchieveItem(Task(1));
    bar_->ItemTaskFail(1);
    StepSeconds(0.5);
    EXPECT_TRUE(SlotAt(0)->isItemComplete) << "the taken souvenir (now in slot 0) stays";
    EXPECT_EQ(SlotAt(0)->GetItemBaseID(), 1);
}

TEST_F(PassCollectBoxTest, EndingEarlyWarnsOrConfirmsAndSettlesOnlyCompleteSlots) {
    Load(BarLayout{}.Slots(3).Places({1}).Tasks({0}));
    SetConfig({});
    // Load does not make these two pop-ups, so they are added before the end button is used.
    auto* warn = Popup<PreFinishGame_SouIsNotGet_IssueTC>(
        "Warn", effects_->preFinishGame_SouIsNotGet_IssueTC__Obj,
        effects_->preFinishGame_SouIsNotGet_IssueTC__Service);
    auto* sure = Popup<PreFinishGameISSureTC>("Sure", effects_->preFinishGameISSure__Obj,
                                              effects_->preFinishGameISSure__Service);
    bar_->Init();
    bar_->Z_BtnCLick_IsPreFinishGame();
    EXPECT_TRUE(sure->IsOpen());
    EXPECT_FALSE(warn->IsOpen());

    Tap(Item(0, 6, 3));
    bar_->ClickATTask(Task(0), "2/2");
    bar_->FinishTask(0);
    StepSeconds(1.0);
    EXPECT_TRUE(bar_->JudgeIsAllComplete()) << "the finished task's souvenir waits";
    bar_->Z_BtnCLick_IsPreFinishGame();
    EXPECT_TRUE(warn->IsOpen());

    bar_->PreFinishGame();
    EXPECT_TRUE(bar_->isGameEnd);
    // Of the three slots, one holds a landed item, one a finished task whose souvenir was not
    // taken, and one is free. Only the first is settled.
    EXPECT_EQ(settlement_->resultList, (std::vector<SettlementEntry>{{true, 6, 3}}));
}

TEST_F(PassCollectBoxTest, EndingEarlyWithNothingCompleteSettlesAnEmptyList) {
    Load(BarLayout{}.Slots(2));
    bar_->Init();
    // An entry is planted so that an empty list proves the bar passed its own result on.
    settlement_->resultList = {{true, 0, 0}};
    bar_->PreFinishGame();
    EXPECT_TRUE(bar_->isGameEnd);
    EXPECT_TRUE(settlement_->resultList.empty());
    EXPECT_TRUE(settlement_->IsOpen());
}

TEST_F(PassCollectBoxTest, ACountUpdatePeeksAClosedBarForOneSecond) {
    // The toggle as a template wires it.
    Load(BarLayout{}.Slots(2).Tasks({0}).Extra({sb::Obj("Toggle").With(
        sb::Comp("ElementContent")
            .Field("clickEvent", sb::List(sb::Call(900, "Z_Btnclick_CnageMovingState"))))}));
    bar_->Init();
    // Reads the saved open state, which follows automatic opening and closing as well as the
    // player's toggle.
    auto saved = [this] { return data_->localSaveStruct.LevelDataAsset.GetIsShowCollectBox(); };
    Get<ElementContent>("Toggle")->Click(false);
    StepSeconds(1.0);
    ASSERT_FALSE(bar_->IsBackPackShow);
    EXPECT_FALSE(saved());
    EXPECT_FLOAT_EQ(bar_->Rect_this->AnchoredPosition().y, -140);

    bar_->ClickATTask(Task(0), "0/2");
    EXPECT_TRUE(bar_->IsBackPackShow);
    EXPECT_TRUE(bar_->isAutoOpenBP);
    EXPECT_TRUE(saved());
    StepSeconds(0.5);
    // The second update comes at 0.5 seconds and starts the wait again. At 1.3 the bar is still
    // open, though the first wait would have ended at 1.0, and at 1.6 it has closed.
    bar_->ClickATTask(Task(0), "1/2");
    StepSeconds(0.8);
    EXPECT_TRUE(bar_->IsBackPackShow) << "the second update restarted the second";
    StepSeconds(0.3);
    EXPECT_FALSE(bar_->IsBackPackShow);
    EXPECT_FALSE(bar_->isAutoOpenBP);
    EXPECT_FALSE(saved());

    bar_->Z_Btnclick_CnageMovingState();
    StepSeconds(0.6);
    EXPECT_FLOAT_EQ(bar_->Rect_this->AnchoredPosition().y, 0);
    // The bar was opened by hand this time, so the automatic close does not apply, even after
    // twice the usual wait.
    bar_->ChangeStateImediate(nullptr);
    StepSeconds(2.0);
    EXPECT_TRUE(bar_->IsBackPackShow) << "a bar the player opened stays open";
}

TEST_F(PassCollectBoxTest, AuthoredListsShorterThanTheSlotsAreSafe) {
    Load(BarLayout{}
             .Slots(3)
             .Bar(sb::Members(
                 {{"targetPos", sb::List(sb::List(1, 2, 0))}, {"isOpenEffect", sb::List(true)}}))
             .Places({1, 1, 1}));
    SetConfig({});
    // Set before Init so that the checks below can tell a kept position from an overwritten one.
    SlotAt(2)->targetPos = {7, 8, 0};
    bar_->Init();
    EXPECT_TRUE(log_.Contains("targetPos 只有 1 项"));
    EXPECT_EQ(SlotAt(0)->targetPos, engine::Vec3(1, 2, 0));
    EXPECT_EQ(SlotAt(2)->targetPos, engine::Vec3(7, 8, 0))
        << "a slot without an entry keeps its own";
    // isOpenEffect has one entry as well, so landing all three items shows that slots beyond the
    // list still complete and end the level.
    for (int g = 0; g < 3; ++g) Tap(Item(g, g, 1));
    StepSeconds(1.0);
    EXPECT_TRUE(SlotAt(2)->isItemComplete);
    EXPECT_TRUE(bar_->isGameEnd);
}

TEST_F(PassCollectBoxTest, SlotTapsRaiseOneSlotAtATime) {
    Load(BarLayout{}.Slots(2));
    bar_->Init();
    SlotAt(0)->Click();
    EXPECT_EQ(bar_->nowChooseModel.Get(), SlotAt(0));
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(SlotAt(0)->rect_Main->GetNode()->LocalPosition().y, 20);
    // Choosing another slot lowers the one raised before, so the first returns from 20 to 0
    // without being tapped again.
    SlotAt(1)->Click();
    StepSeconds(0.4);
    EXPECT_EQ(bar_->nowChooseModel.Get(), SlotAt(1));
    EXPECT_FLOAT_EQ(SlotAt(0)->rect_Main->GetNode()->LocalPosition().y, 0);
    SlotAt(1)->Click();
    StepSeconds(0.4);
    EXPECT_EQ(bar_->nowChooseModel.Get(), nullptr) << "a free raised slot lowers on a second tap";
    EXPECT_FLOAT_EQ(SlotAt(1)->rect_Main->GetNode()->LocalPosition().y, 0);
}

}  // namespace
