// The start-up connects the hall to the guide, the theater list and the
// economy's windows, whichever of them the current scene holds.
#include "app/HallLinks.h"

#include <gtest/gtest.h>

#include "economy/EconomyHallLinks.h"
#include "economy/citybox/GetRewardWindow.h"
#include "economy/orders/OrderWindow.h"
#include "guide/NewGuideMgr.h"
#include "hall/room/HallRoomService.h"
#include "level/windows/TipsWindow.h"
#include "tests/guide/GuideFixture.h"
#include "tests/platform/PlatformTestRig.h"
#include "theater/TheaterLevelsService.h"

namespace {

class HallLinksTest : public platformtest::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        ConnectHallLinks();
    }
    void TearDown() override {
        HallRoomService::links = {};
        EconomyHall::links = {};
        PlatformTest::TearDown();
    }
    HallRoomLinks& L() { return HallRoomService::links; }
};

TEST_F(HallLinksTest, EachLinkReachesWhatTheSceneHoldsAndSkipsWhatItLacks) {
    // Nothing in the scene: no guide, no new theater place, nothing to call.
    EXPECT_FALSE(L().guidePresent());
    EXPECT_FALSE(EconomyHall::GuidePresent());
    EXPECT_EQ(EconomyHall::CityTileCount(), 0);
    L().startGuide(1, nullptr);
    EXPECT_EQ(L().theaterLevelsInit(), (std::pair{false, 0}));
    L().theaterFlashTime();

    engine::Node* hall = engine::Node::Create("Hall");
    NewGuideMgr* guide = guidetest::MakeGuide({{3, guidetest::WordSteps(1)}});
    hall->AddComponent<TheaterLevelsService>();
    data_->localSaveStruct.theaterDataAsset.theaterLockCount = 2;
    StepFrames(1);
    EXPECT_TRUE(L().guidePresent());
    EXPECT_TRUE(EconomyHall::GuidePresent());
    L().startGuide(3, [] {});
    EXPECT_EQ(guide->RunningNav(), 3);
    EXPECT_EQ(L().theaterLevelsInit(), (std::pair{false, 2}));  // none opens yet

    auto* orders = engine::Node::Create("Orders", hall)->AddComponent<OrderWindow>();
    const int slots = orders->_balanceCount;
    L().addOrderCountOutSide(*orders, 2);
    EXPECT_EQ(orders->_balanceCount, slots + 2);
    // Without an order table nothing can be drawn, and the board stays.
    const std::vector<int> board = data_->localSaveStruct.OrderDataAsset.ordersIDs;
    L().flashAllOrders(*orders);
    EXPECT_TRUE(log_.Contains("OrderWindow: 没有抽到新订单，订单保持不变"));
    EXPECT_EQ(data_->localSaveStruct.OrderDataAsset.ordersIDs, board);
    auto* box = engine::Node::Create("Box", hall)->AddComponent<GetRewardWindow>();
    L().rewardWindowInit(*box, *box);  // a behaviour that is no city tile
    EXPECT_TRUE(box->IsShown());
    EXPECT_TRUE(log_.Contains("HallLinks: 不是城市图块"));
    // A template whose window is of another class is a content fault.
    auto* other = engine::Node::Create("Tips", hall)->AddComponent<TipsWindow>();
    L().setRemainingDelegationTimes(*other);
    EXPECT_TRUE(log_.Contains("HallLinks: 窗口不是DelegationWindow"));
}

}  // namespace
