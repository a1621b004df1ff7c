/*
 * Checks the root component in two settings: brought up by loading the "App" scene, and added by
 * hand to a bare node. The fixture copies that scene and two templates out of the repository's
 * content folder. The first test follows the root into the persistent scene and on to the button,
 * bridge and view it binds. The other two show that the settings and the log switch work without
 * that scene, while no button gets bound.
 */
#include "platform/GameConfig.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/system/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/startup/AssetUpdaterView.h"
#include "platform/SDKMananger.h"
#include "tests/platform/startup/StartupTestContent.h"

namespace {

// The game's own "App" scene and the templates its start-up flows show.
class GameConfigTest : public startuptest::StartupTest {
protected:
    void BeforeCatalog() override {
        const std::filesystem::path game = qvtest::RepoRoot() / "content";
        // The same relative path is used to read from the repository and to Put the copy, so the
        // spelling must match the file on disk exactly.
        for (const char* rel : {"scenes/App.json", "resources/PrviacyTC/PrviacyTC.json",
                                "resources/IDFARequireTC/IDFARequireTC.json"})
            Put(rel, qvtest::ReadFile(game / rel));
    }
    // Searches below "AppBg" in the active scene, with a path relative to that node. Gives null
    // when there is no active scene, no such root or no such child, so callers assert before they
    // dereference.
    engine::Node* SceneNode(const char* path) {
        engine::Scene* s = E().Scenes().ActiveScene();
        engine::Node* root = s ? s->FindRoot("AppBg") : nullptr;
        return root ? root->Find(path) : nullptr;
    }
};

TEST_F(GameConfigTest, TheStartSceneAppliesTheSettingsAndStartsTheFlowsWithButtonAndView) {
    E().Scenes().LoadScene("App");
    StepFrames(3);
    ASSERT_EQ(ActiveScene(), "App");
    GameConfig* root = GameConfig::Instance();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->GetNode()->GetScene(), E().Scenes().PersistentScene());
    EXPECT_TRUE(engine::Application::Get().ScreenKeptOn());
    EXPECT_TRUE(engine::Application::Get().RunsInBackground());
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    EXPECT_TRUE(engine::Input::MultiTouchEnabled());  // authored on: levels zoom with two fingers
    EXPECT_EQ(engine::Log::Enabled(), GameConfig::kDefaultDebug);

    // The audio front took the root's three sources.
    auto sources = root->GetNode()->GetComponents<engine::AudioSource>();
    // Fatal on a mismatch, because sources[0] is read next.
    ASSERT_EQ(sources.size(), 3u);
    EXPECT_EQ(AudioSourceManager::Instance()->audioSource[0].Get(), sources[0]);

    // The enter button is hidden and bound by the bridge.
    engine::Node* btn = SceneNode("Btns/_Btn_EnterGame");
    ASSERT_TRUE(btn);
    EXPECT_EQ(root->btn_EnterGame.Get(), btn->GetComponent<engine::Button>());
    EXPECT_FALSE(btn->ActiveSelf());
    ASSERT_TRUE(SDKMananger::Instance());
    EXPECT_EQ(SDKMananger::Instance()->loginBtn.Get(), root->btn_EnterGame.Get());

    // The flows report through the view, which shows itself.
    engine::Node* view = SceneNode("AssetCheckerMediation/CheckUpdaterView");
    ASSERT_TRUE(view);
    EXPECT_EQ(root->view.Get(), view->GetComponent<AssetUpdaterView>());
    EXPECT_TRUE(view->ActiveSelf());
    EXPECT_FALSE(view->GetComponent<AssetUpdaterView>()->_tex_Process->GetText().empty());
}

TEST_F(GameConfigTest, ARootOutsideTheStartSceneAppliesTheSettingsAndStartsNothing) {
    // The bridge exists before the root does, so an empty loginBtn later means the root handed
    // nothing over, not that there was no bridge to receive it.
    engine::Node* sdkNode = engine::Node::Create("SDKMananger");
    SDKMananger* sdk = sdkNode->AddComponent<SDKMananger>();
    engine::Node* n = engine::Node::Create("GameConfig");
    auto* root = n->AddComponent<GameConfig>();
    StepFrames(2);
    EXPECT_EQ(engine::Time::TargetFrameRate(), 60);
    EXPECT_FALSE(engine::Input::MultiTouchEnabled());  // the class default
    EXPECT_FALSE(sdk->loginBtn);
    EXPECT_FALSE(root->btn_EnterGame);
    root->OnSDKFlowEnd();  // nobody listens: only the line
    EXPECT_TRUE(log_.Contains("检测更新 没有更新 进入场景！"));
}

TEST_F(GameConfigTest, TheLogSwitchSilencesEveryLevel) {
    engine::Node* n = engine::Node::Create("GameConfig");
    auto* root = n->AddComponent<GameConfig>();
    // Off first, then on, so the static log state is enabled again when the test ends.
    root->SetIsOnDebug(false);
    EXPECT_FALSE(engine::Log::Enabled());
    root->SetIsOnDebug(true);
    EXPECT_TRUE(engine::Log::Enabled());
}

}  // namespace
