// The hall's windows: made once by the factory into their layer, shown and
// hidden by scale, and their open and close events.
#include "level/windows/HallWindowBase.h"

#include <gtest/gtest.h>

#include "hall/map/LevelChooseWindow.h"
#include "level/windows/HallRoomWindowFactory.h"
#include "level/windows/HallWindowAni.h"
#include "level/windows/RedPointControl.h"
#include "level/windows/RedPointServiceBase.h"
#include "tests/level/windows/HallWindowRig.h"

namespace {

namespace sb = qvtest::scene;
using hallwindows::WindowTemplate;

// Puts small window templates on disk paths the factory is pointed at, then gets every window
// through the factory, so creation, layer placement, scaling and events are checked together.
// Windows start out shown, so tests that must see an opening close the window first. Closing also
// drops the callbacks, which is why they are added again before each step that counts them. The
// red point only counts how often it is asked, which shows that opening and closing windows has
// the points checked.
class CountedPoint : public RedPointServiceBase {
public:
    bool CheckPoint() override {
        ++checks;
        return false;
    }
    int checks = 0;
};

class HallWindowBaseTest : public hallwindows::HallWindowTest {
protected:
    void WriteWindows() override {
        // The number is the layer: Order with 2 is later found under Layer(2), LevelChoose with 1
        // under Layer(1).
        PutWindow("Order", WindowTemplate("HallWindowBase", 2));
        PutWindow("Setting", WindowTemplate("HallWindowBase", 0, {{"_isPlayClose", false}}, {},
                                            /*withBack=*/false));
        // A plain object with no window component, for the case where the factory builds a
        // template and finds nothing it can return.
        PutWindow("Bare", sb::Template(sb::Ui("Bare")).Dump());
        PutWindow("Animated", WindowTemplate("HallWindowBase", 1));
        PutWindow("LevelChoose", WindowTemplate("LevelChooseWindow", 1));
    }
    void SetUp() override {
        HallWindowTest::SetUp();
        // Each path is "Hall/" plus the name given to PutWindow. The delegation path stays unset,
        // because a later test needs a kind with no template.
        factory_->_orderWindowObj = "Hall/Order";
        factory_->_settingWindowObj = "Hall/Setting";
        factory_->_tipsObj = "Hall/Order";  // not a TipsWindow
        factory_->_purchasingObj = "Hall/Bare";
        factory_->_getRewardObj = "Hall/Animated";
        factory_->_levelChooseObj = "Hall/LevelChoose";
    }
};

TEST_F(HallWindowBaseTest, EachKindIsMadeOnceIntoItsLayerAndShownAtFullSize) {
    HallWindowBase* order = factory_->GetOrderWindow();
    ASSERT_TRUE(order);
    EXPECT_EQ(factory_->GetOrderWindow(), order);
    EXPECT_EQ(Layer(2)->ChildCount(), 1);
    engine::Node* obj = order->GetNode();
    EXPECT_EQ(obj->Parent(), Layer(2));
    auto* rect = obj->GetComponent<engine::UiRect>();
    // Anchors from 0 to 1 with zero offsets stretch the window over its whole layer, whatever size
    // the layer has.
    EXPECT_EQ(rect->AnchorMin(), (engine::Vec2{0, 0}));
    EXPECT_EQ(rect->AnchorMax(), (engine::Vec2{1, 1}));
    EXPECT_EQ(rect->OffsetMin(), (engine::Vec2{0, 0}));
    EXPECT_EQ(rect->OffsetMax(), (engine::Vec2{0, 0}));
    EXPECT_EQ(obj->LocalScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_TRUE(order->IsShown());  // before any opening

    // The window died with its object: the next request makes a new one.
    engine::DestroyImmediate(obj);
    // The old pointers dangle from here on. The new window is not compared with them, since a new
    // object may get the same address.
    HallWindowBase* again = factory_->GetOrderWindow();
    ASSERT_TRUE(again);
    EXPECT_EQ(Layer(2)->ChildCount(), 1);
}

TEST_F(HallWindowBaseTest, ATemplateThatCannotServeGivesNoWindowAfterAnError) {
    EXPECT_EQ(factory_->GetTipsWindow(), nullptr);  // a window, of another class
    EXPECT_TRUE(log_.Contains("窗口类型不符"));
    EXPECT_EQ(factory_->GetPurchasingWindow(), nullptr);
    EXPECT_TRUE(log_.Contains("上没有窗口组件"));
    // Asked for before its path is set, then again with a path that has no template, so the two
    // errors are told apart.
    EXPECT_EQ(factory_->GetDelegationWindow(), nullptr);
    EXPECT_TRUE(log_.Contains("没有设置窗口模板"));
    factory_->_delegationWindowObj = "Hall/Missing";
    EXPECT_EQ(factory_->GetDelegationWindow(), nullptr);
    EXPECT_TRUE(log_.Contains("无法创建窗口 Hall/Missing"));
    StepFrames(1);  // the object without a window is gone at the frame's end
    EXPECT_EQ(Layer(0)->ChildCount(), 0);
    // The layers are the factory's only children, so no rejected object was left directly under
    // it.
    EXPECT_EQ(factory_->GetNode()->ChildCount(), HallRoomWindowFactory::kLayerCount);
}

TEST_F(HallWindowBaseTest, OpeningAndClosingScaleTheWindowAndRaiseEachEventOnce) {
    HallWindowBase* w = factory_->GetOrderWindow();
    ASSERT_TRUE(w && w->_btnBack);
    auto* dot = engine::Node::Create("dot")->AddComponent<CountedPoint>();
    StepFrames(1);
    int opened = 0, closed = 0;
    w->OnWindowOpen.Add(engine::Action::From([&] { ++opened; }));
    w->CloseWindow();  // the release drops the open callback too
    EXPECT_EQ(dot->checks, 1);
    EXPECT_EQ(w->GetNode()->LocalScale(), w->_hideScale);
    EXPECT_EQ(opened, 0);

    w->OnWindowOpen.Add(engine::Action::From([&] { ++opened; }));
    w->OpenWindow();
    // One and not two: the callback added before the first close was really dropped.
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(w->IsShown());
    w->OnWindowClose.Add(engine::Action::From([&] { ++closed; }));
    w->_btnBack->Clicked().Invoke();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(w->IsShown());
    // Closing takes the click handler off the button, so handlers do not pile up over repeated
    // openings.
    EXPECT_EQ(w->_btnBack->Clicked().RuntimeCount(), 0u);
    w->CloseWindow();
    EXPECT_EQ(closed, 1);
    // Two more checks over the opening, the click and the repeated close together.
    EXPECT_EQ(dot->checks, 3);

    // The scale switch alone leaves the events alone.
    w->OnWindowClose.Add(engine::Action::From([&] { ++closed; }));
    w->SetWindowCanvasOffOrOn(true);
    EXPECT_TRUE(w->IsShown());
    w->EnableAllGrRaycaster(false);
    EXPECT_FALSE(w->IsShown());
    // The close callback is still there and has not run, unlike after CloseWindow.
    EXPECT_EQ(w->OnWindowClose.Count(), 1u);
}

TEST_F(HallWindowBaseTest, AWindowAskedForWithItsOwnTypeIsTheOneWindowOfItsKind) {
    auto* choose = factory_->GetLevelChooseWindow<LevelChooseWindow>();
    ASSERT_TRUE(choose);
    EXPECT_EQ(factory_->GetLevelChooseWindow(), choose);
    EXPECT_EQ(choose->GetNode()->Parent(), Layer(1));
    // Closed first, because a new window already counts as shown and would hide a failure to open.
    choose->CloseWindow();
    choose->OpenWinow(4);
    EXPECT_EQ(choose->nowShowLevelID, 4);
    EXPECT_TRUE(choose->IsShown());
}

TEST_F(HallWindowBaseTest, AWindowWithoutABackButtonOpensAndClosesAlike) {
    HallWindowBase* w = factory_->GetSettingWindow();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->_btnBack);
    w->BtnCLick_OpenWindow();
    EXPECT_TRUE(w->IsShown());
    w->BtnClick_CloseWindow();
    EXPECT_FALSE(w->IsShown());
}

TEST_F(HallWindowBaseTest, TheWindowAnimationShowsWithoutMotion) {
    HallWindowBase* w = factory_->GetRewardWindow();
    ASSERT_TRUE(w && w->_mainObj);
    // Flattened to zero so that the return to full size is seen to come from Bron.
    w->_mainObj->SetLocalScale({0, 0, 1});
    auto* ani = w->GetNode()->AddComponent<HallWindowAni>();
    StepFrames(1);
    ASSERT_EQ(ani->_windowbase, w);
    ani->Bron();
    EXPECT_EQ(w->_mainObj->LocalScale(), (engine::Vec3{1, 1, 1}));
    int calls = 0;
    // No frame is stepped before the count is read, so both callbacks must run inside the calls
    // themselves.
    ani->PlayShow([&] { ++calls; });
    ani->PlayBack([&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

}  // namespace
