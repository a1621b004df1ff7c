// The two VIP overlays, built by the tips manager from the game's own
// templates: each opens by showing mask and panel and closes from its button.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/WCFGDataAsset.h"
#include "data/WLocalLizationAsset.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerData.h"
#include "engine/ui/Text.h"
#include "foundation/startup/TipsMgr.h"
#include "foundation/touch/TouchInputController.h"
#include "hall/vip/VipIconService.h"
#include "hall/vip/VipIntroduceWindow.h"
#include "hall/vip/VipTipsWindow.h"
#include "platform/ADMgr.h"
#include "tests/platform/startup/StartupTestContent.h"

namespace {

class VipWindowsTest : public startuptest::StartupTest {
protected:
    // The files keep their relative paths. The keys set in SetUp drop the leading "resources/" and
    // the ".json" ending, so "VipTipsWindow/VipTipsWindow" leads to the first of them.
    void BeforeCatalog() override {
        const std::filesystem::path game = qvtest::RepoRoot() / "content";
        for (const char* rel : {"resources/VipTipsWindow/VipTipsWindow.json",
                                "resources/VipIntroduceWindow/VipIntroduceWindow.json"})
            Put(rel, qvtest::ReadFile(game / rel));
    }
    void SetUp() override {
        StartupTest::SetUp();
        // The manager is a component of the game root. The icon fixture below looks up that root
        // by name and adds the ad manager to it.
        mgr_ = MakeGameRoot()->AddComponent<TipsMgr>();
        // The keys the game's root authors.
        mgr_->tipsCanvasPref = "TipsCanvas/TipsCanvas";
        mgr_->vipTipsWindowPref = "VipTipsWindow/VipTipsWindow";
        mgr_->vipIntroduceWindowPref = "VipIntroduceWindow/VipIntroduceWindow";
    }
    // Not owned: the component belongs to its node.
    TipsMgr* mgr_ = nullptr;
};

TEST_F(VipWindowsTest, EachWindowOpensAndItsButtonClosesIt) {
    VipTipsWindow* tips = mgr_->GetVipTipsWindow<VipTipsWindow>();
    VipIntroduceWindow* intro = mgr_->GetVipIntroduceWindow<VipIntroduceWindow>();
    ASSERT_TRUE(tips && intro);
    // These fields are filled from references in the templates, so a broken reference stops the
    // test here and not at a null pointer further on.
    ASSERT_TRUE(tips->btn_Sure && intro->btn_Back && tips->glow);
    // Fetching a window builds it but leaves it closed.
    EXPECT_FALSE(tips->IsOpen());
    // Since a second fetch returns the same object, the tests can ask for a window at any point
    // and see the one the game code opened.
    EXPECT_EQ(mgr_->GetVipTipsWindow<VipTipsWindow>(), tips);  // made once

    tips->OpenWindow();
    intro->OpenWindow();
    EXPECT_TRUE(tips->IsOpen());
    EXPECT_TRUE(tips->mask->ActiveSelf());
    EXPECT_TRUE(intro->IsOpen());

    // The listener is attached by the opening and removed by the closing. The two have to stay
    // paired, or reopening would stack listeners on one button.
    tips->btn_Sure->Clicked().Invoke();
    intro->btn_Back->Clicked().Invoke();
    EXPECT_FALSE(tips->IsOpen());
    EXPECT_FALSE(tips->mask->ActiveSelf());
    EXPECT_FALSE(intro->IsOpen());
    // Closing drops the listener, so a stray tap does nothing further.
    EXPECT_EQ(tips->btn_Sure->Clicked().Count(), 0u);
}

// The tips window opens over a level at the ad that makes the player VIP
// (often a paid retry): until its button is pressed the scene under its mask
// takes no tap, or the level would play on beneath it and its next notice
// open under the window, whose button then took the notice's first tap.
TEST_F(VipWindowsTest, TheTipsWindowHoldsTheSceneTouchUntilItsButtonIsPressed) {
    engine::Node* camera = engine::Node::Create("Main Camera");
    camera->AddComponent<engine::Camera>()->isMain = true;
    // The controller has to be in place before the window opens, because the opening is what takes
    // the lock on it.
    auto* touch = camera->AddComponent<TouchInputController>();
    StepFrames(1);
    VipTipsWindow* tips = mgr_->GetVipTipsWindow<VipTipsWindow>();
    ASSERT_TRUE(tips && tips->btn_Sure);
    tips->OpenWindow();
    // The lock is a count and not a flag: opening adds one and the button takes one back. A
    // closing that missed its release would leave the scene deaf to taps.
    EXPECT_EQ(touch->lockTcCount, 1);
    EXPECT_TRUE(touch->IsInputTcArea());
    tips->btn_Sure->Clicked().Invoke();
    EXPECT_EQ(touch->lockTcCount, 0);
    EXPECT_FALSE(touch->IsInputTcArea());
}

TEST_F(VipWindowsTest, TheGlowTurnsOncePerOneAndAHalfSecondsAndRestsWhileClosed) {
    VipTipsWindow* tips = mgr_->GetVipTipsWindow<VipTipsWindow>();
    ASSERT_TRUE(tips && tips->glow);
    tips->OpenWindow();
    StepSeconds(0.4);
    const float early = tips->glow->LocalEulerAngles().z;
    // One turn in 1.5 seconds is 240 degrees a second, so 0.375 seconds give 90 degrees.
    StepSeconds(0.375);  // a quarter turn more
    // The angle falls as the glow turns, hence early minus now. Adding 360 and taking the
    // remainder handles the wrap past zero: from 30 to 300 gives 30 - 300 + 360 = 90. The
    // tolerance of 6 degrees equals 0.025 seconds of turning, which leaves room for whole frames.
    EXPECT_NEAR(std::fmod(early - tips->glow->LocalEulerAngles().z + 360.0f, 360.0f), 90, 6);
    tips->CloseWindow();
    const float rest = tips->glow->LocalEulerAngles().z;
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(tips->glow->LocalEulerAngles().z, rest);
    tips->OpenWindow();
    // 0.2 seconds turn the glow by about 48 degrees, far enough from the resting angle for an
    // exact comparison.
    StepSeconds(0.2);
    EXPECT_NE(tips->glow->LocalEulerAngles().z, rest);
}

// Adds an ad manager, texts and a hand-wired icon to the window fixture, so the icon can open the
// real overlays through the same tips manager.
class VipIconTest : public VipWindowsTest {
protected:
    void SetUp() override {
        VipWindowsTest::SetUp();
        // Relies on the parent set-up having made the game root; without it the lookup would have
        // no node to return.
        ad_ = engine::Node::FindActive("GameRoot")->AddComponent<ADMgr>();
        CFGMananger* cfg = CFGMananger::Instance();
        auto texts = std::make_shared<WLocalLizationAsset>();
        texts->languages.resize(1);
        // The last two texts are the halves around the remaining count: "再看", 2 and "次广告成为VIP"
        // make "再看2次广告成为VIP".
        texts->languages[0].dynamicTextDic.Set(30068, "尊贵VIP");
        texts->languages[0].dynamicTextDic.Set(30069, "再看");
        texts->languages[0].dynamicTextDic.Set(30070, "次广告成为VIP");
        cfg->SetWLocalizationDataAsset(texts);
        auto table = std::make_shared<WCFGDataAsset>();
        // AdWatched repeats this 3 as a literal, so the two have to change together.
        table->delegetDataAssset.seeAdToUnlockVIPCount = 3;
        cfg->SetWCFGDataAsset(table);

        engine::Node* n = engine::Node::Create("VipIcon");
        icon_ = n->AddComponent<VipIconService>();
        icon_->btn_Vip = n->AddComponent<engine::Button>();
        // Index 0 is the look shown to a VIP and index 1 the progress look; the icon swaps them
        // when the player becomes VIP.
        icon_->vipIconsObj = {engine::Node::Create("VipLook", n),
                              engine::Node::Create("Progress", n)};
        icon_->vipIconsObj[0]->SetActive(false);
        icon_->img_Progress = engine::Node::Create("Fill", n)->AddComponent<engine::Image>();
        icon_->txt_Info = engine::Node::Create("Info", n)->AddComponent<engine::Text>();
        icon_->obj_RedPoint = engine::Node::Create("RedPoint", n);
        // The fields are wired before this frame, so the component finds them filled when it
        // starts.
        StepFrames(1);
    }
    VipDataAsset& Vip() { return DataManager::Instance()->localSaveStruct.vipDataAsset; }
    // What the ad manager does after an ad watched to the end.
    void AdWatched() {
        Vip().AddAlreadySeeAdsCount();
        if (Vip().AlreadySeeAdsCount() >= 3) Vip().SetBecameVIP(true);
        ad_->actionEndADs.Invoke();
    }
    std::string Info() { return icon_->txt_Info->GetText(); }

    ADMgr* ad_ = nullptr;
    VipIconService* icon_ = nullptr;
};

TEST_F(VipIconTest, TheAdThatMakesVipOpensTheTipsOnceAndLightsTheDot) {
    // One ad of three seen: 3 - 1 = 2 are left in the text, and the bar is filled to 1/3.
    Vip().SetAlreadySeeAdsCount(1);
    icon_->Init();
    EXPECT_EQ(icon_->needSeeAdsCount, 3);
    EXPECT_EQ(Info(), "再看2次广告成为VIP");
    EXPECT_NEAR(icon_->img_Progress->FillAmount(), 1.0f / 3, 1e-5);
    EXPECT_FALSE(icon_->obj_RedPoint->ActiveSelf());

    AdWatched();
    EXPECT_EQ(Info(), "再看1次广告成为VIP");
    VipTipsWindow* tips = mgr_->GetVipTipsWindow<VipTipsWindow>();
    EXPECT_FALSE(tips->IsOpen());

    AdWatched();  // the third: VIP
    EXPECT_TRUE(tips->IsOpen());
    EXPECT_EQ(Info(), "尊贵VIP");
    EXPECT_TRUE(icon_->vipIconsObj[0]->ActiveSelf());
    EXPECT_FALSE(icon_->vipIconsObj[1]->ActiveSelf());
    EXPECT_TRUE(icon_->obj_RedPoint->ActiveSelf());
    tips->CloseWindow();
    // The flag is already set when this ad ends, so the icon sees no change to VIP and leaves the
    // window closed.
    AdWatched();
    EXPECT_FALSE(tips->IsOpen()) << "only the very ad that made the player VIP";

    engine::PointerData pd;
    icon_->btn_Vip->OnClick(pd);
    EXPECT_FALSE(icon_->obj_RedPoint->ActiveSelf());
    // The tap is recorded in the save, which is why the InitUI call below leaves the dot off.
    EXPECT_TRUE(Vip().BecameVIPAndClickOnceIntrouce());
    EXPECT_TRUE(mgr_->GetVipIntroduceWindow<VipIntroduceWindow>()->IsOpen());
    icon_->InitUI();  // the next hall start
    EXPECT_FALSE(icon_->obj_RedPoint->ActiveSelf()) << "off for good after the first tap";

    // Other listeners may be on the event, so the test compares counts: destroying the icon has to
    // remove exactly its own.
    const size_t listeners = ad_->actionEndADs.Count();
    engine::DestroyImmediate(icon_->GetNode());
    EXPECT_EQ(ad_->actionEndADs.Count(), listeners - 1);
}

TEST_F(VipIconTest, WithoutASaveTheIconLogsAndStaysAsItIs) {
    engine::DestroyImmediate(DataManager::Instance());
    // A marker text: if Init wrote anything without the save, it would be overwritten. Vip() can't
    // be used in this test once the data manager is gone.
    icon_->txt_Info->SetText("before");
    icon_->Init();
    EXPECT_TRUE(log_.Contains("VIP图标出错了"));
    EXPECT_EQ(Info(), "before");
}

}  // namespace
