// The office page: desks taken from the service's first children, clerks
// caught while they slack, and which desks a save unlocks.
#include "hall/room/EconomicAreaService.h"

#include <gtest/gtest.h>

#include <string>

#include "data/DelegetCFG.h"
#include "data/LevelData.h"
#include "engine/anim/UiSkeletonPlayer.h"
#include "tests/engine/anim/AnimFixture.h"
#include "tests/level/windows/HallWindowRig.h"

namespace {

using hallwindows::WindowTemplate;

// The order is part of the test: Office() makes the buttons in this order, and the service picks
// its desk buttons by child position. "WareHouse" is third here, so the third child has to end up
// as _btnEnterWareHouse.
constexpr const char* kDesks[] = {"Order", "Recruitment", "WareHouse", "Purchasing", "Delegation"};

class EconomicAreaTest : public hallwindows::HallWindowTest {
protected:
    // Every desk gets the same bare HallWindowBase template, because these tests only ask whether
    // a window was opened, not what it contains.
    void WriteWindows() override {
        for (const char* name : kDesks) PutWindow(name, WindowTemplate("HallWindowBase", 0));
    }
    void SetUp() override {
        HallWindowTest::SetUp();
        // Each path is "Hall/" plus a name from kDesks. A path that differs from the name given to
        // PutWindow would leave that desk without a template to load.
        factory_->_orderWindowObj = "Hall/Order";
        factory_->_recruitmentObj = "Hall/Recruitment";
        factory_->_wareHouseObj = "Hall/WareHouse";
        factory_->_purchasingObj = "Hall/Purchasing";
        factory_->_delegationWindowObj = "Hall/Delegation";
        // With the delegation introduction still to come, every clerk starts at work. The slacking
        // test therefore has to switch its clerks by hand.
        Save().NewGuideDataAsset.isIntroduceDelegation = false;
    }

    // The office: five desk buttons first, then a clerk, a marker and a
    // bubble per desk and the locked desks' parts.
    EconomicAreaService* Office() {
        engine::Node* office = engine::Node::Create("EconomicArea");
        // These buttons must be created before any other child of the office. A clerk or marker
        // created first would shift the positions and the service would take the wrong nodes as
        // desks.
        for (const char* name : kDesks)
            engine::Node::Create(std::string("btn_") + name, office)
                ->AddComponent<engine::Button>();
        auto* svc = office->AddComponent<EconomicAreaService>();
        // Gives a clerk the two animations the service switches between: "youren" while working
        // and "moyu" while slacking. The tests read the current animation's name to learn the
        // state.
        auto clerk = [&](const char* name) {
            auto* p = engine::Node::Create(name, office)->AddComponent<engine::UiSkeletonPlayer>();
            engine::AnimationSet set;
            set.animations = {qvtest::Anim("youren", 1), qvtest::Anim("moyu", 1)};
            p->SetAnimations(set);
            return p;
        };
        auto node = [&](const char* name) { return engine::Node::Create(name, office); };
        // Bubbles start fully transparent, so an alpha of 1 later can only come from the service
        // showing one.
        auto bubble = [&](const char* name) {
            auto* g = node(name)->AddComponent<engine::UiGroup>();
            g->SetAlpha(0);
            return g;
        };
        svc->skeletonAnimation_Dingdan = clerk("clerk_Dingdan");
        svc->skeletonAnimation_Zhaopin = clerk("clerk_Zhaopin");
        svc->skeletonAnimation_Cangku = clerk("clerk_Cangku");
        svc->skeletonAnimation_Daigou = clerk("clerk_Daigou");
        svc->skeletonAnimation_Weituo = clerk("clerk_Weituo");
        svc->moyu_Dingdan = node("moyu_Dingdan");
        svc->moyu_Zhaopin = node("moyu_Zhaopin");
        svc->pingmu_Cangku = node("pingmu_Cangku");
        svc->pingmu_Daigou = node("pingmu_Daigou");
        svc->pingmu_Weituo = node("pingmu_Weituo");
        svc->dialogBox_Dingdan = bubble("dialog_Dingdan");
        svc->dialogBox_Zhaopin = bubble("dialog_Zhaopin");
        svc->dialogBox_Cangku = bubble("dialog_Cangku");
        svc->dialogBox_Daigou = bubble("dialog_Daigou");
        svc->dialogBox_Weituo = bubble("dialog_Weituo");
        svc->_RecuritmentObj = node("desk_Zhaopin");
        svc->_obj_TitleRecuritment = node("title_Zhaopin");
        svc->_emptyTableRecuritmentObj = node("empty_Zhaopin");
        svc->_purchasingObj = node("desk_Daigou");
        svc->_obj_TitlePurchsing = node("title_Daigou");
        svc->_emptyTablePurchasingObj = node("empty_Daigou");
        svc->_delegationObj = node("desk_Weituo");
        svc->_obj_TitleDelegation = node("title_Weituo");
        svc->_emptyTableDelegationObj = node("empty_Weituo");
        // The step comes after all fields are wired, so the service's first frame already finds
        // its clerks, markers and desk parts.
        StepFrames(1);
        return svc;
    }
    // Raises the click event directly, without going through pointer input.
    static void Tap(const engine::Handle<engine::Button>& b) { b->Clicked().Invoke(); }
    LocalSaveStruct& Save() { return data_->localSaveStruct; }
};

TEST_F(EconomicAreaTest, TheDesksAreTheFirstFiveChildrenAndAWorkingClerkOpensTheWindow) {
    EconomicAreaService* office = Office();
    ASSERT_TRUE(office->_btnEnterOrder && office->_btnEnterDelegation);
    EXPECT_EQ(office->_btnEnterWareHouse->GetNode()->Name(), "btn_WareHouse");
    EXPECT_EQ(office->skeletonAnimation_Dingdan->AnimationName(), "youren")
        << "every clerk works before the delegation introduction";
    // The two kinds of marker work in opposite ways: a moyu_ node is active while the clerk
    // slacks, a pingmu_ node while the clerk works.
    EXPECT_FALSE(office->moyu_Dingdan->ActiveSelf());
    EXPECT_TRUE(office->pingmu_Cangku->ActiveSelf());

    Tap(office->_btnEnterWareHouse);
    HallWindowBase* warehouse = factory_->GetWareHourseWindow();
    ASSERT_TRUE(warehouse);
    // Getting a window from the factory does not prove that the tap opened it; being shown does.
    EXPECT_TRUE(warehouse->IsShown());
}

TEST_F(EconomicAreaTest, ASlackingClerkIsCaughtOnceAndTheNextTapOpensTheWindow) {
    // This task counts catches. Its progress goes from 0 to 1 on the first tap and must still be 1
    // after the second.
    data_->localSaveStruct._taskHotDataAsset.AddTask(
        1, TaskHotState::Uncomplete, TaskHotState::Uncomplete, TaskType::CarchFish, 0, 3);
    EconomicAreaService* office = Office();
    office->ChangeDingdanWorkState(false);
    EXPECT_EQ(office->skeletonAnimation_Dingdan->AnimationName(), "moyu");
    EXPECT_TRUE(office->moyu_Dingdan->ActiveSelf());
    office->ChangeCangkuWorkState(false);
    EXPECT_FALSE(office->pingmu_Cangku->ActiveSelf()) << "the warehouse's screen is off";

    Tap(office->_btnEnterOrder);
    // Looks at the factory's field instead of asking a getter for the window, so the check cannot
    // itself bring the window into being.
    EXPECT_EQ(factory_->_orderWindow.Get(), nullptr) << "no window on the catch";
    EXPECT_EQ(data_->localSaveStruct._taskHotDataAsset._taskRuntimeDataItems[0]._taskCurrentProcess,
              1);
    EXPECT_TRUE(office->isWork_Dingdan);
    EXPECT_EQ(office->skeletonAnimation_Dingdan->AnimationName(), "youren");
    // The bubble is fully visible 0.3 s after the catch and gone again by 2.6 s (0.3 + 2.3).
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(office->dialogBox_Dingdan->Alpha(), 1);
    StepSeconds(2.3);
    EXPECT_FLOAT_EQ(office->dialogBox_Dingdan->Alpha(), 0);

    // The catch put the clerk back to work, so this tap takes the ordinary path: it opens the
    // window and adds nothing to the task.
    Tap(office->_btnEnterOrder);
    ASSERT_TRUE(factory_->_orderWindow.Get());
    EXPECT_TRUE(factory_->_orderWindow->IsShown());
    EXPECT_EQ(data_->localSaveStruct._taskHotDataAsset._taskRuntimeDataItems[0]._taskCurrentProcess,
              1);
}

TEST_F(EconomicAreaTest, TheSaveUnlocksTheRecruitmentPurchasingAndDelegationDesks) {
    // Only the first threshold matters here: the delegation desk opens at three souvenirs.
    CFGMananger::Instance()->GetGameCFG<DelegetCFGDataAsset>()->unlockNeedSouvenirCount = {3, 6};
    EconomicAreaService* office = Office();
    // Office() has already run a frame, so Init() is called again after each change to the save to
    // make the desks follow it. With city 0 alone, recruitment and purchasing stay locked.
    Save().HallDataAsset.alreadyUnlockCitysIDs = {0};
    office->Init();
    EXPECT_FALSE(office->_RecuritmentObj->ActiveSelf());
    EXPECT_FALSE(office->_obj_TitlePurchsing->ActiveSelf());
    EXPECT_TRUE(office->_emptyTablePurchasingObj->ActiveSelf());
    EXPECT_FALSE(office->_btnEnterRecyuitment->Interactable());

    // Adding city 1 unlocks both desks: the desk parts appear, the empty table goes and the button
    // accepts input.
    Save().HallDataAsset.alreadyUnlockCitysIDs = {0, 1};
    office->Init();
    EXPECT_TRUE(office->_RecuritmentObj->ActiveSelf());
    EXPECT_TRUE(office->_purchasingObj->ActiveSelf());
    EXPECT_FALSE(office->_emptyTableRecuritmentObj->ActiveSelf());
    EXPECT_TRUE(office->_btnEnterPurchasing->Interactable());

    // Locks the desk first, so that finding it active later is the work of
    // ShowDelegationAfterUnlock().
    office->ShowDelegation(false);
    auto level = Save().LevelDataAsset.GetLevelDataForID(0);
    // Marks souvenirs 0 and 1 of the first level as collected. Two is below three, so the desk
    // stays hidden; setting index 2 below makes the count exactly three, which is enough.
    for (int i = 0; i < 2; ++i) level->souvenirIsGet[i] = true;
    office->ShowDelegationAfterUnlock();
    EXPECT_FALSE(office->_delegationObj->ActiveSelf()) << "two souvenirs, three needed";
    level->souvenirIsGet[2] = true;
    office->ShowDelegationAfterUnlock();
    EXPECT_TRUE(office->_delegationObj->ActiveSelf());
    EXPECT_TRUE(office->_btnEnterDelegation->Interactable());
    EXPECT_FALSE(office->_emptyTableDelegationObj->ActiveSelf());
}

}  // namespace
