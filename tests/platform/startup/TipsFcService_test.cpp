/*
 * Follows a toast through its life: it opens, types its text, rests, rises while fading and is
 * hidden. The fixture obtains it from a TipsMgr on a game root, built from the game's own
 * templates. The timing tests step a number of seconds and look just before and just after a
 * change, so they are tied to the toast's durations. The others cover tap blocking, the language
 * font, the front position and a missing template.
 */
#include "foundation/startup/TipsFcService.h"

#include <gtest/gtest.h>

#include <string>

#include "data/CFGMananger.h"
#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerDispatcher.h"
#include "foundation/startup/TipsMgr.h"
#include "tests/platform/startup/StartupTestContent.h"

namespace {

// The toast of a game root's TipsMgr, from the game's own template.
class TipsFcServiceTest : public startuptest::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        engine::Node* root = MakeGameRoot();
        mgr_ = root->AddComponent<TipsMgr>();
        mgr_->tipsCanvasPref = "TipsCanvas/TipsCanvas";
        mgr_->tipsFcPref = "TipsFc/TipsFc";
        // This call builds the toast, so both template paths have to be set before it.
        tips_ = mgr_->GetTipsFc();
        ASSERT_TRUE(tips_);
    }
    bool Visible() const { return tips_->mainObj->ActiveSelf(); }
    std::string Shown() const { return tips_->content->GetText(); }
    float Y() const { return tips_->mainRTran->AnchoredPosition().y; }

    TipsMgr* mgr_ = nullptr;
    TipsFcService* tips_ = nullptr;
};

TEST_F(TipsFcServiceTest, ANewToastOpensTypesStaysTwoSecondsAndLeavesAt36) {
    EXPECT_FALSE(Visible());
    tips_->OpenWindow(std::string("收集栏已满"), false);
    EXPECT_TRUE(Visible());
    EXPECT_TRUE(tips_->isPlayAm);
    EXPECT_EQ(Shown(), "");
    // A new toast starts flat, with a vertical scale of 0 and no text.
    EXPECT_FLOAT_EQ(tips_->diRTran->GetNode()->LocalScale().y, 0);

    StepSeconds(0.35);  // opened, not typing yet
    EXPECT_NEAR(tips_->diRTran->GetNode()->LocalScale().y, 1, 1e-4);
    EXPECT_EQ(Shown(), "");
    StepSeconds(0.8);  // typed by 1.1 s
    EXPECT_EQ(Shown(), "收集栏已满");
    // The steps add up: 0.35, 1.15 and now 3.05 s since the toast opened.
    StepSeconds(1.9);  // 3.05 s: still in place
    EXPECT_FLOAT_EQ(Y(), 0);
    StepSeconds(0.3);  // rising and fading
    EXPECT_GT(Y(), 0);
    EXPECT_LT(tips_->mainCG->Alpha(), 1);
    EXPECT_TRUE(Visible());
    StepSeconds(0.3);  // 3.65 s
    EXPECT_FALSE(Visible());
    EXPECT_FALSE(tips_->isPlayAm);
}

TEST_F(TipsFcServiceTest, AToastWhileOneIsVisibleReplacesItAtOnceAndStaysTwoSeconds) {
    struct Case {
        double secondAt;  // seconds after the first toast
    };
    // 0, 1.0 and 2.5 s catch the first toast still flat, near the end of its typing and at rest.
    for (Case c : {Case{0}, Case{1.0}, Case{2.5}}) {
        // Each round starts from a hidden toast, so "first" opens as a new one and not as a
        // replacement.
        tips_->CloseWindow();
        tips_->OpenWindow(std::string("first"), false);
        if (c.secondAt > 0) StepSeconds(c.secondAt);
        tips_->OpenWindow(std::string("second"), false);
        EXPECT_EQ(Shown(), "second") << c.secondAt;  // whole, no typing
        EXPECT_FLOAT_EQ(tips_->diRTran->GetNode()->LocalScale().y, 1);
        EXPECT_FLOAT_EQ(tips_->mainCG->Alpha(), 1);
        EXPECT_FLOAT_EQ(Y(), 0);
        // Still visible at 2.4 s and gone at 2.6 s, counted from the second toast: two seconds of
        // rest and about half a second for leaving. Time used up by the first toast does not
        // shorten this.
        StepSeconds(2.4);
        EXPECT_TRUE(Visible()) << c.secondAt;
        EXPECT_EQ(Shown(), "second");
        StepSeconds(0.2);
        EXPECT_FALSE(Visible()) << c.secondAt;
    }
}

TEST_F(TipsFcServiceTest, ABlockingToastStopsTapsOnWhatLiesBelowUntilItHasGone) {
    engine::Node* canvas = engine::Node::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::Node* below = engine::Node::Create("Below", canvas);
    below->AddComponent<engine::UiRect>()->SetSizeDelta({400, 400});
    below->AddComponent<engine::Image>();
    const engine::Vec2 centre{engine::Screen::Width() / 2.0f, engine::Screen::Height() / 2.0f};
    // Gives the frontmost node under the screen centre, or null when nothing is hit there.
    auto top = [&] {
        auto hits = engine::PointerDispatcher::Get().RaycastAll(centre);
        return hits.empty() ? nullptr : hits.front().node.Get();
    };

    tips_->OpenWindow(std::string("不能点"), true);
    StepFrames(1);
    EXPECT_EQ(top(), tips_->mainObj.Get());
    // 3.7 s is just past the end of a new toast at about 3.6 s, so the node below must be
    // reachable again.
    StepSeconds(3.7);
    EXPECT_EQ(top(), below);

    tips_->OpenWindow(std::string("能点"), false);
    StepFrames(1);
    // The toast is visible at this point, yet the node below is the first hit, since this one was
    // opened without blocking.
    EXPECT_EQ(top(), below);
}

TEST_F(TipsFcServiceTest, AToastByTextIdTakesTheLanguageFontAndLaterOnesKeepIt) {
    CFGMananger::Instance()->fonts = {"LanguageFont"};
    LoadTexts();
    // A different font is set first, so that the change made by the text id can be seen.
    tips_->content->SetFontName("Authored");
    tips_->OpenWindow(20024, false);
    StepSeconds(1.2);
    EXPECT_EQ(Shown(), "收集栏已满");
    EXPECT_EQ(tips_->content->FontName(), "LanguageFont");
    tips_->OpenWindow(std::string("x"), false);
    EXPECT_EQ(tips_->content->FontName(), "LanguageFont");
}

TEST_F(TipsFcServiceTest, TheOffsetFormStartsHigherAndKeepsTheBlocking) {
    tips_->OpenWindow(std::string("a"), true);
    tips_->CloseWindow();
    // The type of the second argument selects the form: a float is the start height, a bool the
    // blocking. This form takes no blocking value, so the one from the toast before stays in
    // force.
    tips_->OpenWindow(std::string("b"), 50.0f);
    EXPECT_FLOAT_EQ(Y(), 50);
    EXPECT_TRUE(tips_->mainCG->BlocksRaycasts());
    StepSeconds(3.55);
    // Shortly before its end the toast has risen by nearly 100 from its start at 50; the tolerance
    // covers the last bit of the way.
    EXPECT_NEAR(Y(), 150, 5);
}

TEST_F(TipsFcServiceTest, TheCanvasAndToastAreMadeOnceAndBroughtToTheFront) {
    engine::Node* canvas = mgr_->GetTipsCanvas();
    ASSERT_TRUE(canvas);
    engine::Canvas* c = canvas->GetComponent<engine::Canvas>();
    EXPECT_EQ(c->SortingLayerName(), "Tips");
    EXPECT_EQ(c->SortingOrder(), 1);
    EXPECT_FLOAT_EQ(c->PlaneDistance(), 15);
    EXPECT_EQ(mgr_->GetTipsCanvas(), canvas);

    // Another child is put behind the toast, so GetTipsFc has to move it to the end again. The
    // count of 2 shows that it was moved and not made a second time.
    engine::Node::Create("Other", canvas);
    EXPECT_EQ(mgr_->GetTipsFc(), tips_);
    EXPECT_EQ(canvas->GetChild(canvas->ChildCount() - 1), tips_->GetNode());
    EXPECT_EQ(canvas->ChildCount(), 2);
}

TEST_F(TipsFcServiceTest, WithoutItsTemplateTheToastStillShows) {
    // The kept references are cleared, since GetTipsFc would otherwise return the existing toast
    // and not try the bad path.
    mgr_->tipsFcObj.Reset();
    mgr_->tipsFcService.Reset();
    mgr_->tipsFcPref = "NoSuch/Template";
    TipsFcService* fallback = mgr_->GetTipsFc();
    ASSERT_TRUE(fallback);
    EXPECT_NE(fallback, tips_);
    fallback->OpenWindow(std::string("还能显示"), false);
    StepSeconds(1.2);
    EXPECT_EQ(fallback->content->GetText(), "还能显示");
}

}  // namespace
