// The two VIP overlays, built by the tips manager from the game's own
// templates: each opens by showing mask and panel and closes from its button.
#include <gtest/gtest.h>

#include "foundation/startup/TipsMgr.h"
#include "hall/VipIntroduceWindow.h"
#include "hall/VipTipsWindow.h"
#include "tests/platform/startup/StartupTestContent.h"

namespace {

class VipWindowsTest : public startuptest::StartupTest {
protected:
    void BeforeCatalog() override {
        const std::filesystem::path game = qvtest::RepoRoot() / "content";
        for (const char* rel : {"resources/VipTipsWindow/VipTipsWindow.json",
                                "resources/VipIntroduceWindow/VipIntroduceWindow.json"})
            Put(rel, qvtest::ReadFile(game / rel));
    }
    void SetUp() override {
        StartupTest::SetUp();
        mgr_ = MakeGameRoot()->AddComponent<TipsMgr>();
        // The keys the game's root authors.
        mgr_->tipsCanvasPref = "TipsCanvas/TipsCanvas";
        mgr_->vipTipsWindowPref = "VipTipsWindow/VipTipsWindow";
        mgr_->vipIntroduceWindowPref = "VipIntroduceWindow/VipIntroduceWindow";
    }
    TipsMgr* mgr_ = nullptr;
};

TEST_F(VipWindowsTest, EachWindowOpensAndItsButtonClosesIt) {
    VipTipsWindow* tips = mgr_->GetVipTipsWindow<VipTipsWindow>();
    VipIntroduceWindow* intro = mgr_->GetVipIntroduceWindow<VipIntroduceWindow>();
    ASSERT_TRUE(tips && intro);
    ASSERT_TRUE(tips->btn_Sure && intro->btn_Back && tips->glow);
    EXPECT_FALSE(tips->IsOpen());
    EXPECT_EQ(mgr_->GetVipTipsWindow<VipTipsWindow>(), tips);  // made once

    tips->OpenWindow();
    intro->OpenWindow();
    EXPECT_TRUE(tips->IsOpen());
    EXPECT_TRUE(tips->mask->ActiveSelf());
    EXPECT_TRUE(intro->IsOpen());

    tips->btn_Sure->Clicked().Invoke();
    intro->btn_Back->Clicked().Invoke();
    EXPECT_FALSE(tips->IsOpen());
    EXPECT_FALSE(tips->mask->ActiveSelf());
    EXPECT_FALSE(intro->IsOpen());
    // Closing drops the listener, so a stray tap does nothing further.
    EXPECT_EQ(tips->btn_Sure->Clicked().Count(), 0u);
}

}  // namespace
