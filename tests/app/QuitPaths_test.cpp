// Every way the game ends runs the frame loop's one shutdown: each behaviour
// hears one pause, then one quit, and the save file then holds the model;
// before the start-up has settled the save, the file stays as it was.
#include "app/GameLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "data/JsonConversion.h"
#include "data/UserFileData.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Behaviour.h"
#include "engine/io/Preferences.h"
#include "engine/json/JsonValue.h"
#include "engine/script/ScreenLocator.h"
#include "engine/script/ScriptRunner.h"
#include "hall/settings/SettingWindow.h"
#include "platform/AssetCheckerMediation.h"
#include "platform/PrviacyTC.h"
#include "tests/engine/content/ContentTestFiles.h"
#include "tests/platform/SDKManangerFixture.h"
#include "tests/support/RepoRoot.h"

namespace {

// What one behaviour heard: "P" a pause, "R" a resume, "Q" the quit.
class QuitProbe : public engine::Behaviour {
public:
    void OnApplicationPause(bool paused) override { heard += paused ? "P" : "R"; }
    void OnApplicationQuit() override { heard += "Q"; }
    std::string heard;
};

// The model stored in a save file's text.
std::optional<engine::JsonValue> ModelIn(const std::optional<std::string>& file) {
    if (!file) return std::nullopt;
    auto records = UserFileData::Parse(*file);
    if (!records) return std::nullopt;
    for (const auto& [key, value] : *records)
        if (key == LocalSaveStruct::kClassName)
            if (auto parsed = engine::JsonValue::Parse(value)) return parsed.value;
    return std::nullopt;
}

class QuitPathsTest;

// One way of ending the game. `before` brings the game to where the player
// quits; after it the save is live exactly when `live`.
struct QuitPath {
    const char* name;
    void (*before)(QuitPathsTest&);
    const char* script;  // the player's quit, as a script
    int closeAfter;      // >= 0: the window is closed after that many frames instead
    GameLoopEnd end;
    bool live;
};

class QuitPathsTest : public sdktest::SdkTest, public ::testing::WithParamInterface<QuitPath> {
public:
    using SdkTest::RunChain;
    using SdkTest::StartApp;

    static constexpr int kSavedGold = 321;
    static constexpr int kSessionGold = 4321;

    // A returning player: a save stamped on this device, found at the start.
    void SetUp() override {
        LocalSaveStruct saved;
        saved.PlayerDataAsset.goldCount = kSavedGold;
        saved.PlayerBasicDataAsset.time = 1772416800;
        folder_.WriteSave(UserFileData::Serialize(
            {{LocalSaveStruct::kClassName, JsonConversion::GetClassToJson(saved)}}));
        seeded_ = folder_.ReadSave().value_or("");
        savetest::SaveFolder::ResetStores();
    }

    void GiveConsent() { engine::Preferences::Instance().SetInt(PrviacyTC::kConsentKey, 1); }

    // The start-up chain against the stand-in server, to its end: the save
    // is settled and live; the session then earns gold.
    void ThroughStartUp() {
        ASSERT_TRUE(StartServer());
        GiveConsent();
        StartApp();
        RunChain();
        ASSERT_TRUE(StepUntilFlow(5));
        ASSERT_TRUE(Tap(loginBtn_->GetNode()));
        ASSERT_TRUE(StepUntil([&] { return flowEnds_ == 1; }));
        ASSERT_TRUE(dm_->IsLive());
        dm_->localSaveStruct.PlayerDataAsset.goldCount = kSessionGold;
    }

    // Listeners beside the game's own: one alone, one on the bridge's node.
    void AddProbes() {
        probes_ = {engine::Node::Create("Probe")->AddComponent<QuitProbe>(),
                   sdk_->GetNode()->AddComponent<QuitProbe>()};
    }

    // The game's frame loop with `script` run after each frame; with
    // `closeAfter` >= 0 the window is closed after that many frames.
    GameLoopEnd Run(const std::string& script, int closeAfter) {
        // As the game runs headless: replies come before the next frame.
        Driver().SetWaitForOutstanding(30);
        std::ostringstream out;
        engine::ScriptRunner runner(out);
        runner.SetPointLocator([](engine::Node* n) { return engine::LocateOnScreen(n); });
        EXPECT_TRUE(runner.Load(script));
        int frames = 0;
        auto frame = [&] {
            if (closeAfter >= 0 && frames++ >= closeAfter) return false;
            StepFrames(1);
            return true;
        };
        const GameLoopEnd end = RunGameLoop(E(), frame, script.empty() ? nullptr : &runner, {});
        EXPECT_EQ(runner.Failures(), 0) << out.str();
        return end;
    }

    engine::Node* Canvas() const { return canvas_; }

    std::string seeded_;
    std::vector<QuitProbe*> probes_;
};

const QuitPath kPaths[] = {
    {"PrivacyRefusal",
     [](QuitPathsTest& t) {
         t.StartApp();
         t.RunChain();
     },
     "wait PrviacyTC active 5\ntap PrviacyTC/Panel/Btn_NotSure\nframes 600", -1, GameLoopEnd::Quit,
     false},
    // No server answers the version check: its box offers retry or quit.
    {"StartUpBoxQuit",
     [](QuitPathsTest& t) {
         SDKMananger::SetServerBase("http://127.0.0.1:9");
         t.GiveConsent();
         t.StartApp();
         t.RunChain();
     },
     "wait 提示 active 20\ntap 提示/Background/Buttons/No\nframes 600", -1, GameLoopEnd::Quit,
     false},
    {"SettingsQuitButton",
     [](QuitPathsTest& t) {
         t.ThroughStartUp();
         auto doc = engine::JsonValue::Parse(qvtest::ReadFile(
             qvtest::RepoRoot() / "content/templates/HallRoom_SettingWindow.json"));
         ASSERT_TRUE(doc);
         engine::Node* n = engine::SceneFile::Instantiate(doc.value, t.Canvas(), "settings");
         ASSERT_TRUE(n && n->GetComponent<SettingWindow>());
         n->GetComponent<SettingWindow>()->OpenWindow();
     },
     "tap AppBg/SettingWindow/main/btn_Quit\nframes 600", -1, GameLoopEnd::Quit, true},
    {"ContentCheckBoxQuit",
     [](QuitPathsTest& t) {
         t.ThroughStartUp();
         engine::Node::Create("AssetCheckerMediation")
             ->AddComponent<AssetCheckerMediation>()
             ->OnAssetCheckReStart();
     },
     "wait 提示 active 5\ntap 提示/Background/Buttons/No\nframes 600", -1, GameLoopEnd::Quit, true},
    {"WindowClosed", [](QuitPathsTest& t) { t.ThroughStartUp(); }, "", 3, GameLoopEnd::WindowClosed,
     true},
    // Sent to the background first: that pause was the one pause.
    {"WindowClosedInTheBackground",
     [](QuitPathsTest& t) {
         t.ThroughStartUp();
         t.AddProbes();
         t.E().SendApplicationPause(true);
     },
     "", 3, GameLoopEnd::WindowClosed, true},
};

TEST_P(QuitPathsTest, EndsInOnePauseThenOneQuitAndLeavesTheModelInTheFile) {
    const QuitPath& path = GetParam();
    path.before(*this);
    if (HasFatalFailure()) return;
    if (probes_.empty()) AddProbes();

    EXPECT_EQ(Run(path.script, path.closeAfter), path.end);
    for (QuitProbe* p : probes_) EXPECT_EQ(p->heard, "PQ");
    E().Shutdown();  // a second end sends nothing
    for (QuitProbe* p : probes_) EXPECT_EQ(p->heard, "PQ");
    EXPECT_EQ(log_.Count("PauseSaveTrue"), path.live ? 1u : 0u);
    EXPECT_EQ(log_.Count("QuiteSave"), path.live ? 1u : 0u);

    const std::optional<std::string> file = folder_.ReadSave();
    const std::optional<engine::JsonValue> model = ModelIn(file);
    ASSERT_TRUE(model) << "the save file holds a model";
    EXPECT_EQ(*model, engine::JsonValue::Parse(dm_->GetAllDataJson()).value);
    const engine::JsonValue* gold = model->Find("PlayerDataAsset")->Find("goldCount");
    EXPECT_EQ(gold->IntOr(-1), path.live ? kSessionGold : kSavedGold);
    if (!path.live) {
        EXPECT_EQ(file, seeded_) << "nothing is written before start-up settled the save";
        EXPECT_TRUE(log_.Contains("start-up has not settled the save; nothing written"));
    }
}

INSTANTIATE_TEST_SUITE_P(QuitPaths, QuitPathsTest, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<QuitPath>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
