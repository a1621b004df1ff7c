// The hall's four message windows: the pop-up tip's timing, the dialog's
// buttons and the feature notices' one close action.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "engine/core/Screen.h"
#include "level/windows/NewSystemTipsWindow.h"
#include "level/windows/NewSystemTipsWindow_Theater.h"
#include "level/windows/TipsPopUpsWindow.h"
#include "level/windows/TipsWindow.h"
#include "tests/data/CFGTestContent.h"
#include "tests/level/windows/HallWindowRig.h"

namespace {

namespace sb = qvtest::scene;
using hallwindows::WindowTemplate;

// The ids run from 10 to 17, clear of the 90 and 91 that WindowTemplate gives the back button and
// "main", so no reference inside one template can meet two parts. Separate templates may share an
// id: kText names the text of all four windows.
enum Part { kPanel = 10, kGroup, kText, kAni, kCancel, kConfirm, kInfo, kTv };

class TipsWindowsTest : public hallwindows::HallWindowTest {
protected:
    // Called from the rig's WriteContent, before the catalog is built.
    void WriteWindows() override {
        // The tip: a panel with its canvas group, the text and the animation.
        PutWindow("TipsPopUps", hallwindows::ToastTemplate(kText, kAni, kPanel, kGroup));
        PutWindow("Tips", hallwindows::TipsTemplate(2, kText, kCancel, kConfirm, kInfo, kTv));
        // Both notices have the same shape, so one loop writes them. The type name serves as
        // component name and as file name, which is why SetUp's keys end in the same words.
        for (const char* type : {"NewSystemTipsWindow", "NewSystemTipsWindow_Theater"})
            PutWindow(type, WindowTemplate(type, 3, {{"_tipsContentText", sb::Ref(kText)}},
                                           {sb::Ui("txt", {sb::Comp("Text").Id(kText)})}));
    }
    void SetUp() override {
        // The base SetUp creates factory_, so it has to run before the keys are set. Each key is
        // "Hall/" plus a name given to PutWindow.
        HallWindowTest::SetUp();
        factory_->_tipsPopUpsObj = "Hall/TipsPopUps";
        factory_->_tipsObj = "Hall/Tips";
        factory_->_newSystemTipsWindowObj = "Hall/NewSystemTipsWindow";
        factory_->_newSystemTipsWindowObj_Theater = "Hall/NewSystemTipsWindow_Theater";
    }

    // The panel's x and the tip's alpha.
    float X(TipsPopUpsWindow* tip) { return tip->_itemAni->_mainTransform->LocalPosition().x; }
    float Alpha(TipsPopUpsWindow* tip) { return tip->_itemAni->_cavasGroup->Alpha(); }
};

TEST_F(TipsWindowsTest, ATipSlidesInStaysAndLeavesAndASecondRequestOnlyChangesItsText) {
    TipsPopUpsWindow* tip = factory_->GetTipsPopUpsWindow();
    ASSERT_TRUE(tip && tip->_itemAni && tip->_infoContent);
    tip->ShowTipsPopUpsWindow("金币不足");
    // A tip starts one screen width to the left of its resting place at x = 0, and cannot be
    // clicked while it plays.
    EXPECT_FLOAT_EQ(X(tip), -static_cast<float>(engine::Screen::Width()));
    EXPECT_FALSE(tip->_itemAni->_isCanClick);
    StepSeconds(0.5);
    EXPECT_NEAR(X(tip), 0, 1e-3);
    EXPECT_FLOAT_EQ(Alpha(tip), 1);
    // This request arrives 0.5 s into the first one's run. It changes text and font but not the
    // timing, so the times below still count from the first request.
    tip->ShowTipsPopUpsWindow("已复制", "Serif");
    EXPECT_EQ(tip->_infoContent->GetText(), "已复制");
    EXPECT_EQ(tip->_infoContent->FontName(), "Serif");
    EXPECT_NEAR(X(tip), 0, 1e-3);  // no restart
    StepSeconds(0.9);              // 1.4 s after the first request: rising
    EXPECT_GT(tip->_itemAni->_mainTransform->LocalPosition().y, 0);
    EXPECT_FALSE(tip->_itemAni->_isCanClick);
    StepSeconds(0.25);  // 1.65 s: over
    // The end of a run shows in _isCanClick and an alpha of 0, not in IsShown, which stays true.
    EXPECT_TRUE(tip->_itemAni->_isCanClick);
    EXPECT_FLOAT_EQ(Alpha(tip), 0);
    EXPECT_TRUE(tip->IsShown());  // never closed

    // With the earlier run over, a request starts a new slide from the left edge instead of only
    // changing the text.
    tip->ShowTipsPopUpsWindow("再来");
    EXPECT_FLOAT_EQ(X(tip), -static_cast<float>(engine::Screen::Width()));
}

TEST_F(TipsWindowsTest, ATipByIdShowsTheTextInItsLanguageFont) {
    auto texts = cfgtest::Parse<WLocalLizationAsset>(cfgtest::kFixtureTexts);
    // The font is given along with the language, and the tip by id takes it from there: the call
    // below passes an id and no font. The texts must be in place before that call.
    texts->InitAndSetLanguage(0, "Serif");
    CFGMananger::Instance()->localLizationData = texts;  // the rig set an empty one
    TipsPopUpsWindow* tip = factory_->GetTipsPopUpsWindow();
    ASSERT_TRUE(tip);
    tip->ShowTipsPopUpsWindow(5);
    EXPECT_EQ(tip->_infoContent->GetText(), "五");
    EXPECT_EQ(tip->_infoContent->FontName(), "Serif");
}

TEST_F(TipsWindowsTest, TheDialogShowsWhatItIsAskedAndItsButtonsRunTheirActions) {
    TipsWindow* dialog = factory_->GetTipsWindow();
    ASSERT_TRUE(dialog && dialog->_btnCancel && dialog->_btnConfirm);
    // Reads the text on the button's first child, where LabelledButton puts it.
    auto label = [](engine::Button* b) {
        return b->GetNode()->GetChild(0)->GetComponent<engine::Text>()->GetText();
    };
    int confirms = 0, closes = 0;
    dialog->SetFont("Serif");
    // The second action is null here, which leaves the cancel button with nothing but closing. The
    // second half of the test passes an action in that place.
    dialog->OpenTipsWindow(
        "解锁城市？", [&] { ++closes; }, true, true, "取消", "确定", [&] { ++confirms; }, nullptr,
        false, true, false);
    EXPECT_EQ(dialog->_mainContent->GetText(), "解锁城市？");
    EXPECT_EQ(dialog->_mainContent->FontName(), "Serif");
    EXPECT_EQ(label(dialog->_btnCancel.Get()), "取消");
    EXPECT_EQ(label(dialog->_btnConfirm.Get()), "确定");
    EXPECT_FALSE(dialog->_infoimg->GetNode()->ActiveSelf());
    EXPECT_TRUE(dialog->_tvImg->GetNode()->ActiveSelf());
    EXPECT_FALSE(dialog->_btnBack->GetNode()->ActiveSelf());

    dialog->_btnConfirm->Clicked().Invoke();  // stays open
    EXPECT_EQ(confirms, 1);
    EXPECT_TRUE(dialog->IsShown());
    dialog->_btnCancel->Clicked().Invoke();  // no cancel action: it closes
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(closes, 1);
    // Closing took the listeners off the confirm button, so the click below reaches nobody and
    // confirms stays at 1. Without that, a reopened dialog would also run the actions of the
    // dialog before it.
    EXPECT_EQ(dialog->_btnConfirm->Clicked().RuntimeCount(), 0u);
    dialog->_btnConfirm->Clicked().Invoke();
    EXPECT_EQ(confirms, 1);

    // One button with its own action: an offer that the back button closes.
    int offers = 0;
    // This overload takes no close action. Its one visible button is the cancel button,
    // relabelled, with an action of its own.
    dialog->OpenTipsWindow(
        "看广告领取？", true, false, "看广告", "", nullptr, [&] { ++offers; }, true, false, true);
    EXPECT_FALSE(dialog->_btnConfirm->GetNode()->ActiveSelf());
    EXPECT_TRUE(dialog->_btnBack->GetNode()->ActiveSelf());
    // With an action of its own the cancel button no longer closes the dialog, so only the back
    // button ends it here.
    dialog->_btnCancel->Clicked().Invoke();
    EXPECT_EQ(offers, 1);
    EXPECT_TRUE(dialog->IsShown());
    dialog->_btnBack->Clicked().Invoke();
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(closes, 1);  // the first dialog's close action was used up
}

TEST_F(TipsWindowsTest, ANoticeRunsItsActionOnceWhenItCloses) {
    NewSystemTipsWindow* notice = factory_->GetNewSystemTipsWindow();
    NewSystemTipsWindow_Theater* theater = factory_->GetNewSystemTipsWindow_Theater();
    ASSERT_TRUE(notice && theater);
    // The two getters must hand out separate windows, not one shared instance.
    EXPECT_NE(static_cast<NewSystemTipsWindow*>(theater), notice);
    EXPECT_EQ(theater->GetNode()->Parent(), Layer(3));

    int runs = 0;
    // The step of 100 tells the two actions apart: if opening added its action to the list instead
    // of replacing it, runs would end at 101.
    notice->OnWindowClose.Add(engine::Action::From([&] { runs += 100; }));  // replaced
    notice->OpenNewSystemTipsWindow("恭喜解锁新的委托栏,快去工作室看看吧！", [&] { ++runs; });
    EXPECT_EQ(notice->_tipsContentText->GetText(), "恭喜解锁新的委托栏,快去工作室看看吧！");
    EXPECT_TRUE(notice->IsShown());
    notice->_btnBack->Clicked().Invoke();
    // The second close finds the action already used up, so runs stays at 1.
    notice->BtnClick_CloseWindow();
    EXPECT_EQ(runs, 1);

    // A notice may be opened without an action; closing it then only hides it.
    theater->OpenNewSystemTipsWindow_Theater("有新的小剧场开放啦，快去看看吧", nullptr);
    EXPECT_TRUE(theater->IsShown());
    theater->BtnClick_CloseWindow();
    EXPECT_FALSE(theater->IsShown());
}

}  // namespace
