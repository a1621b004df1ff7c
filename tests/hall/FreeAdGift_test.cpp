// A VIP's free-ad gift icon and its window, made by the hall's factory; and
// the top bar's tips reaching the factory's windows.
#include <gtest/gtest.h>

#include <string>

#include "data/CFGMananger.h"
#include "data/WLocalLizationAsset.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerData.h"
#include "engine/ui/Text.h"
#include "hall/room/PlayerInfoPostionHelper.h"
#include "hall/room/PlayerInfoService.h"
#include "hall/vip/FreeAdCardGiftWindow.h"
#include "hall/vip/FreeAdGiftIcon.h"
#include "level/windows/TipsPopUpsWindow.h"
#include "tests/level/windows/HallWindowRig.h"

namespace {

namespace sb = qvtest::scene;
using hallwindows::WindowTemplate;

// Ids that tie a window's fields to its parts: sb::Ref(kFill) in the field list points at the
// component given Id(kFill). They run on from 10, so a new entry has to stay distinct within its
// template.
enum Part { kFill = 10, kRemain, kCards, kTips, kPanel, kGroup, kToast, kAni };

class FreeAdGiftTest : public hallwindows::HallWindowTest {
protected:
    void WriteWindows() override {
        PutWindow("FreeAdCardGift",
                  WindowTemplate("FreeAdCardGiftWindow", 2,
                                 {{"img_Progress", sb::Ref(kFill)},
                                  {"txt_RemainAds", sb::Ref(kRemain)},
                                  {"txt_CardCount", sb::Ref(kCards)},
                                  {"txt_Tips", sb::Ref(kTips)}},
                                 {sb::Ui("fill", {sb::Comp("Image").Id(kFill)}),
                                  sb::Ui("remain", {sb::Comp("Text").Id(kRemain)}),
                                  sb::Ui("cards", {sb::Comp("Text").Id(kCards)}),
                                  sb::Ui("tips", {sb::Comp("Text").Id(kTips)})}));
        PutWindow("TipsPopUps", hallwindows::ToastTemplate(kToast, kAni, kPanel, kGroup));
    }
    void SetUp() override {
        HallWindowTest::SetUp();
        factory_->freecardGiftWindowObj = "Hall/FreeAdCardGift";
        factory_->_tipsPopUpsObj = "Hall/TipsPopUps";
        // These two numbers show up in the expected texts: three ads earn a grant, and each grant
        // is two cards.
        DelegetCFGDataAsset& cfg = CFGMananger::Instance()->CFG()->delegetDataAssset;
        cfg.sendFreeAdCardNeedSeeAdCount = 3;
        cfg.onceGiveFreeAdCount = 2;

        engine::Node* n = engine::Node::Create("GiftIcon");
        icon_ = n->AddComponent<FreeAdGiftIcon>();
        // The button sits on the icon's own node while the picture is a child. Hiding obj_Icon
        // therefore leaves the button's node active, which lets a test tap while the icon is
        // hidden.
        icon_->btn_Gift = n->AddComponent<engine::Button>();
        icon_->obj_Icon = engine::Node::Create("Icon", n);
        icon_->txt_Count = engine::Node::Create("Count", n)->AddComponent<engine::Text>();
        icon_->img_Progress = engine::Node::Create("Fill", n)->AddComponent<engine::Image>();
        StepFrames(1);
    }
    VipDataAsset& Vip() { return data_->localSaveStruct.vipDataAsset; }
    // Sends a pointer click through the button's own handler instead of invoking its event.
    void Tap() {
        engine::PointerData pd;
        icon_->btn_Gift->OnClick(pd);
    }
    FreeAdGiftIcon* icon_ = nullptr;
};

TEST_F(FreeAdGiftTest, OnlyAVipSeesTheIconAndItsWindow) {
    // The save is not a VIP's yet, so Init() hides the picture and the tap must not create the
    // window.
    icon_->Init();
    EXPECT_FALSE(icon_->obj_Icon->ActiveSelf());
    Tap();
    EXPECT_EQ(factory_->freecardGiftWindow.Get(), nullptr) << "a tap does nothing";

    Vip().becameVIP = true;
    Vip().seeAdToSendFreeCount = 1;
    // Flash() refreshes the icon after a delay: still hidden at 0.1 s, visible by 0.2 s. Checking
    // at once would see the old state.
    icon_->Flash();
    StepSeconds(0.1);
    EXPECT_FALSE(icon_->obj_Icon->ActiveSelf()) << "waits for the card grant";
    StepSeconds(0.1);
    EXPECT_TRUE(icon_->obj_Icon->ActiveSelf());
    EXPECT_EQ(icon_->txt_Count->GetText(), "1/3");
    // One ad seen out of three fills a third of the bar, matching the "1/3" text.
    EXPECT_NEAR(icon_->img_Progress->FillAmount(), 1.0f / 3, 1e-5);

    // With the counter back at 0, the window must report 3 - 0 = 3 ads to go and an empty bar. The
    // four cards come from the player's free-ad balance, a separate number from the VIP counter.
    Vip().seeAdToSendFreeCount = 0;
    data_->localSaveStruct.PlayerBasicDataAsset.freeAdvertising = 4;
    Tap();
    auto* window = factory_->GetFreeAdCardGiftWindow<FreeAdCardGiftWindow>();
    ASSERT_TRUE(window && window->txt_RemainAds);
    EXPECT_TRUE(window->IsShown());
    EXPECT_EQ(window->txt_RemainAds->GetText(), "还差3次广告");
    EXPECT_EQ(window->txt_CardCount->GetText(), "4 张");
    // The hint is built from the configured 3 and 2, so changing either in SetUp() changes this
    // text too.
    EXPECT_EQ(window->txt_Tips->GetText(), "小提示：每看3次广告就可以获取2张免广告卡");
    EXPECT_FLOAT_EQ(window->img_Progress->FillAmount(), 0);
}

TEST_F(FreeAdGiftTest, TheTopBarsTipsGoToTheFactorysToastAndTheBarSnapsToItsAnchor) {
    WLocalLizationAsset* texts = CFGMananger::Instance()->LocalizationData();
    texts->languages.resize(1);
    // Puts the text under the id that the bar uses when gold is short, in the only language
    // present. The toast can then be recognised by its content.
    texts->languages[0].dynamicTextDic.Set(20000, "金币不足");
    engine::Node* n = engine::Node::Create("TopBar");
    engine::UiRect* rect = n->AddComponent<engine::UiRect>();
    // Starts the bar away from the origin, so that reading (0, 0) after a frame proves the helper
    // moved it.
    rect->SetAnchoredPosition({40, -30});
    n->AddComponent<PlayerInfoPostionHelper>();
    PlayerInfoService* bar = n->AddComponent<PlayerInfoService>();
    StepFrames(1);
    EXPECT_EQ(rect->AnchoredPosition(), (engine::Vec2{0, 0}));
    // The save cannot cover this one gold, so the bar asks for a tip. Finding the text in the
    // factory's own toast window shows that the request went there.
    bar->ChangeGoldCount(-1, {}, false);
    TipsPopUpsWindow* tip = factory_->GetTipsPopUpsWindow();
    ASSERT_TRUE(tip && tip->_infoContent);
    EXPECT_EQ(tip->_infoContent->GetText(), "金币不足");
}

}  // namespace
