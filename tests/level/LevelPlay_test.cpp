// The test city plays its core loop with the game's own common resources:
// hidden items are placed and found, a giver hands out a task in a bubble,
// its items are found, its souvenir is taken for gold, the bar fills with
// its countdowns, and the level ends when every slot is complete.
//
// Taps are real: a finger goes down and up at the element's place on the
// screen and travels through the touch controller, the click router and
// the UI.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "data/CFGMananger.h"
#include "data/DataComponentTypes.h"
#include "data/DataManager.h"
#include "data/UserFileData.h"
#include "data/WCFGDataAsset.h"
#include "data/WLocalLizationAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/backend/headless/ScreenLocator.h"
#include "engine/content/ContentSystem.h"
#include "engine/content/EngineComponents.h"
#include "engine/core/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/ui/Text.h"
#include "foundation/AudioSourceManager.h"
#include "foundation/FoundationComponentTypes.h"
#include "foundation/PoolComponentTypes.h"
#include "foundation/SceneBehaviourComponentTypes.h"
#include "foundation/StartupComponentTypes.h"
#include "foundation/TipsMgr.h"
#include "foundation/TouchComponentTypes.h"
#include "level/ATTriggerChatModel.h"
#include "level/AT_IssueTask.h"
#include "level/CollectElement.h"
#include "level/LevelBarComponentTypes.h"
#include "level/LevelChatComponentTypes.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/LevelComponentTypes.h"
#include "level/LevelSceneMananger.h"
#include "level/LevelTaskComponentTypes.h"
#include "level/PassCollectBox.h"
#include "platform/ADMgr.h"
#include "platform/AdComponentTypes.h"
#include "platform/SDKMananger.h"
#include "platform/SdkComponentTypes.h"
#include "platform/StatisticsMgr.h"
#include "tests/engine/content/ContentTestFiles.h"
#include "tests/support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using engine::Node;

class LevelPlayTest : public qvtest::EngineTest {
protected:
    void SetUp() override {
        engine::Screen::SetSize(720, 1280);
        std::string tmpl = (fs::temp_directory_path() / "qv-levelplay-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        tmp_ = tmpl;
        engine::DataFolder::SetPath(tmp_ / "data");
        UserFileData::ResetInstance();
        engine::Preferences::ResetInstance();
        AudioSourceManager::ReleaseInstance();

        // The test city's own content, with the game's common resources.
        const fs::path repo = qvtest::RepoRoot();
        const fs::path content = tmp_ / "content";
        fs::copy(repo / "tests/level/content", content, fs::copy_options::recursive);
        fs::create_directories(content / "templates");
        fs::create_directories(content / "resources");
        fs::copy(repo / "content/templates/LevelCommonRes.json",
                 content / "templates/LevelCommonRes.json");
        for (const char* dir : {"LevelCommonRes", "TipsFc", "TipsCanvas"})
            fs::copy(repo / "content/resources" / dir, content / "resources" / dir,
                     fs::copy_options::recursive);
        for (const char* scene : {"loading.json", "HallRoom.json"})
            fs::copy(repo / "content/scenes" / scene, content / "scenes" / scene);
        fs::copy(repo / "content/sprites/LevelCommonRes", content / "sprites/LevelCommonRes",
                 fs::copy_options::recursive);
        qvtest::BuildCatalog(content);

        engine::RegisterEngineComponents();
        RegisterFoundationComponentTypes();
        RegisterSceneBehaviourComponentTypes();
        RegisterTouchComponentTypes();
        RegisterPoolComponentTypes();
        RegisterDataComponentTypes();
        RegisterStartupComponentTypes();
        RegisterSdkComponentTypes();
        RegisterAdComponentTypes();
        RegisterLevelComponentTypes();
        RegisterLevelBarComponentTypes();
        RegisterLevelChatComponentTypes();
        RegisterLevelTaskComponentTypes();

        engine::ContentSystem& c = E().Service<engine::ContentSystem>();
        c.SetContentRoot(content);
        auto init = c.Initialise();
        ASSERT_TRUE(StepUntil([&] { return init->IsDone(); }));
        ASSERT_TRUE(init->Succeeded());
        RegisterStartupAssetTypes();

        // The game root as the "App" scene holds it.
        Node* root = Node::Create("GameConfig");
        for (int i = 0; i < 3; ++i) root->AddComponent<engine::AudioSource>();
        AudioSourceManager::RegisterGameRoot(root);
        data_ = root->AddComponent<DataManager>();
        CFGMananger* cfg = root->AddComponent<CFGMananger>();
        auto* tips = root->AddComponent<TipsMgr>();
        tips->tipsCanvasPref = "TipsCanvas/TipsCanvas";
        tips->tipsFcPref = "TipsFc/TipsFc";
        root->AddComponent<ADMgr>();
        root->AddComponent<StatisticsMgr>();
        engine::MarkPersistent(root);
        Node* sdk = Node::Create("SDKMananger");
        sdk->AddComponent<SDKMananger>();
        engine::MarkPersistent(sdk);
        auto texts = c.Load("LocalLizationData");
        auto tables = c.Load("DataConfig");
        ASSERT_TRUE(texts->Succeeded() && tables->Succeeded());
        cfg->SetWLocalizationDataAsset(texts->As<WLocalLizationAsset>());
        cfg->SetWCFGDataAsset(tables->As<WCFGDataAsset>());
        StepFrames(1);
    }
    void TearDown() override {
        ADMgr::SetLevelAdStateHook({});
        AudioSourceManager::ReleaseInstance();
        AudioSourceManager::RegisterGameRoot(nullptr);
        UserFileData::ResetInstance();
        engine::Preferences::ResetInstance();
        engine::DataFolder::SetPath({});
        std::error_code ec;
        fs::remove_all(tmp_, ec);
    }

    bool StepUntil(const std::function<bool()>& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            StepFrames(1);
        }
        return done();
    }

    // A finger down and up where the object shows on the screen; then time
    // enough for the tap to be told from a double tap.
    void Tap(const Node* n) {
        ASSERT_TRUE(n);
        std::optional<engine::Vec2> at = engine::LocateOnScreen(n);
        ASSERT_TRUE(at) << n->Path();
        if (!fingers_) fingers_ = std::make_unique<engine::ScriptedInput>();
        fingers_->Press(0, *at);
        StepFrames(1);
        fingers_->Release(0);
        StepSeconds(0.5);
    }
    Node* At(const std::string& path) { return Node::FindInScenes(path, true); }
    Node* Content(const std::string& element) { return At(element + "/main/content"); }

    fs::path tmp_;
    DataManager* data_ = nullptr;
    std::unique_ptr<engine::ScriptedInput> fingers_;
};

TEST_F(LevelPlayTest, TheTestCityPlaysFromHiddenItemsAndATaskToTheSettlement) {
    data_->localSaveStruct.PlayerDataAsset.goldCount = 1000;
    E().Scenes().LoadScene("DH");
    ASSERT_TRUE(StepUntil([&] {
        LevelSceneMananger* l = LevelSceneMananger::Instance();
        return l && At("/LevelCommonRes") && l->CollectBox();
    }));
    StepFrames(2);
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    PassCollectBox* bar = level->CollectBox();
    EXPECT_EQ(level->levelID, 0);
    ASSERT_EQ(bar->items.size(), 7u);

    // Hidden items: every product shows at least once, the drawn ones more.
    std::vector<CollectElement*> shown;
    for (CollectElement* e : engine::FindObjectsOfType<CollectElement>())
        if (e->GetNode()->ActiveInHierarchy()) shown.push_back(e);
    EXPECT_GE(shown.size(), 8u);

    // A chat with a passer-by shows the city's localized line.
    Tap(Content("/Npc_Chat"));
    EXPECT_EQ(level->onClickElemnt, std::vector<int>{1});

    // The giver hands out the task: a slot, a bubble with the request and the count.
    Tap(Content("/Giver_0"));
    EXPECT_TRUE(level->GetAchieveIsAchieving(0));
    auto* issue = dynamic_cast<AT_IssueTask*>(level->BaseIDGetAT(0));
    ASSERT_TRUE(issue);
    ASSERT_TRUE(issue->chatModel);
    EXPECT_EQ(issue->chatModel->GetNode()->Parent(), level->ChatModelMidTran());
    EXPECT_TRUE(issue->isTaskTrigger);

    // Its countdown runs in the slot.
    PassCollectItem* taskSlot = nullptr;
    for (const auto& h : bar->items)
        if (h && h->GetAchieveELementID() == 0) taskSlot = h.Get();
    ASSERT_TRUE(taskSlot);
    StepSeconds(2);
    EXPECT_TRUE(taskSlot->isReduceTime);
    EXPECT_LT(taskSlot->setTime, 180.0f);

    // Both items found: the task is finished and told.
    Tap(Content("/Item_0_a"));
    Tap(Content("/Item_0_b"));
    EXPECT_EQ(issue->nowCount, 2);
    EXPECT_TRUE(issue->isTaskEnd);
    EXPECT_FALSE(taskSlot->isReduceTime);
    LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
    ASSERT_TRUE(popups);
    SucTellTC* tell = popups->GetSucTellTC();
    ASSERT_TRUE(tell && tell->IsOpen());
    Tap(At("/LevelCommonRes/Canvas_Level_TC/SucTellTC/main/btn"));
    EXPECT_FALSE(tell->IsOpen());

    // The giver holds the reward; the souvenir is taken for its gold.
    Tap(Content("/Giver_0"));
    StepSeconds(0.5);
    // The souvenir now sits in the giver's reward bubble.
    ASSERT_TRUE(issue->finishElement);
    Tap(issue->finishElement->ElementContent()->GetNode());
    EXPECT_TRUE(issue->isTaskGet);
    EXPECT_EQ(data_->localSaveStruct.PlayerDataAsset.goldCount, 1050);
    EXPECT_TRUE(data_->BaseIDGetLevelData(0)->souvenirIsGet[0]);
    EXPECT_TRUE(taskSlot->isItemComplete);
    SouvenirGotTC* got = popups->GetSouvemirGotTC_YJTc();
    ASSERT_TRUE(got && got->IsOpen());
    StepSeconds(2);
    Tap(At("/LevelCommonRes/Canvas_Level_TC/SouvenirGotTC/main/close"));
    EXPECT_FALSE(got->IsOpen());

    // Hidden items fill the other six slots; the level ends by itself on the
    // last fly-in.
    SettlementResultTC* settle = nullptr;
    int taken = 0;
    for (CollectElement* e : shown) {
        if (taken == 6) break;
        EXPECT_FALSE(bar->isGameEnd);
        Tap(e->ElementContent()->GetNode());
        ++taken;
    }
    StepSeconds(1.5);
    EXPECT_TRUE(bar->isGameEnd);
    EXPECT_TRUE(level->JuageIsGameOver());
    for (const auto& h : bar->items) EXPECT_TRUE(h->isItemComplete);
    EXPECT_FALSE(data_->BaseIDGetLevelData(0)->alreadyCollectedSpecialProductsIDs.empty());
    settle = popups->GetSettlementResultTC_YJTc();
    ASSERT_TRUE(settle && settle->IsOpen());
    EXPECT_EQ(settle->resultList.size(), 7u);

    // Taking the settlement returns to the hall.
    Tap(At("/LevelCommonRes/Canvas_Level_TC/SettlementResultTC/obj_Show/btn_Get"));
    EXPECT_EQ(engine::Preferences::Instance().GetString("LoadName"), "HallRoom");
    EXPECT_TRUE(StepUntil([&] {
        engine::Scene* s = E().Scenes().ActiveScene();
        return s && s->Name() == "HallRoom";
    }));
}

}  // namespace
