/*
 * Follows a progress view that mirrors the reports of an asset checker in a text and a slider. A
 * report reaches it by OnUpdate or by the checker's OnAssetProcessUpdate event; it shows the
 * hidden view, and a value of -1 hides it again.
 */
#include "foundation/startup/AssetUpdaterView.h"

#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "foundation/startup/AssetChecker.h"
#include "tests/support/TestEngine.h"

namespace {

class AssetUpdaterViewTest : public qvtest::EngineTest {
protected:
    void SetUp() override {
        checker_ = engine::Node::Create("Checker")->AddComponent<AssetChecker>();
        engine::Node* n = engine::Node::Create("CheckUpdaterView");
        text_ = engine::Node::Create("Text", n)->AddComponent<engine::Text>();
        slider_ = engine::Node::Create("Process", n)->AddComponent<engine::Slider>();
        // Wired as the start scene is: the checker is found, not authored.
        engine::Engine::LifecycleHold hold(E());
        // While held, the view's creation does not run, so both references are in place before it
        // does; each test starts it with RunCreationPass.
        view_ = n->AddComponent<AssetUpdaterView>();
        view_->_tex_Process = text_;
        view_->_img_Process = slider_;
    }
    bool Shown() const { return view_->GetNode()->ActiveSelf(); }

    AssetChecker* checker_ = nullptr;
    AssetUpdaterView* view_ = nullptr;
    engine::Text* text_ = nullptr;
    engine::Slider* slider_ = nullptr;
};

TEST_F(AssetUpdaterViewTest, HiddenUntilAReportThenShownUntilMinusOne) {
    E().RunCreationPass({view_->GetNode()});
    StepFrames(2);
    EXPECT_FALSE(Shown());

    view_->OnUpdate(0, "检测隐私弹窗中");
    EXPECT_TRUE(Shown());
    StepFrames(2);  // its first frame keeps the report's text
    EXPECT_EQ(text_->GetText(), "检测隐私弹窗中");

    checker_->OnAssetProcessUpdate.Invoke(0.5f, "current percent@-->50.00 %");
    EXPECT_EQ(text_->GetText(), "current percent@-->50.00 %");
    EXPECT_FLOAT_EQ(slider_->Value(), 0.5f);

    view_->OnUpdate(-1, "登录中...");
    EXPECT_FALSE(Shown());
    EXPECT_FALSE(view_->_isShowed);
    // The view is inactive here and still hears the event, so its listener has to outlive hiding
    // and go with destruction.
    checker_->OnAssetProcessUpdate.Invoke(1, "资源准备完毕！");
    EXPECT_TRUE(Shown());
    EXPECT_EQ(text_->GetText(), "资源准备完毕！");
}

TEST_F(AssetUpdaterViewTest, ADestroyedViewHearsNoMore) {
    E().RunCreationPass({view_->GetNode()});
    engine::DestroyImmediate(view_->GetNode());
    // A listener left behind would be called on a view that no longer exists.
    EXPECT_EQ(checker_->OnAssetProcessUpdate.Count(), 0u);
    checker_->OnAssetProcessUpdate.Invoke(0.5f, "x");  // nothing to reach
}

}  // namespace
