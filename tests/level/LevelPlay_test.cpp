// The test city plays its core loop with the game's own common resources:
// hidden items are placed and found, a giver hands out a task in a bubble,
// its items are found, its souvenir is taken for gold, the bar fills with
// its countdowns, and the level ends when every slot is complete.
//
// Taps are real: a finger goes down and up at the element's place on the
// screen and travels through the touch controller, the click router and
// the UI.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/StartupAssetTypes.h"
#include "data/UserFileData.h"
#include "data/WCFGDataAsset.h"
#include "data/WLocalLizationAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentSystem.h"
#include "engine/content/EngineComponents.h"
#include "engine/core/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/script/ScreenLocator.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/startup/TipsMgr.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/CollectElement.h"
#include "level/bar/PassCollectBox.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/AT_IssueTask.h"
#include "platform/ADMgr.h"
#include "platform/SDKMananger.h"
#include "platform/StatisticsMgr.h"
#include "tests/engine/content/ContentTestFiles.h"
#include "tests/level/support/TestGamePanel.h"
#include "tests/support/SmallHall.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"
#include "tests/support/platform/GameRoot.h"

namespace {

namespace fs = std::filesystem;
using engine::Node;

class LevelPlayTest : public qvtest::EngineTest {
protected:
    void SetUp() override {
        engine::Screen::SetSize(720, 1280);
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
        fs::copy(repo / "content/scenes/loading.json", content / "scenes/loading.json");
        qvtest::WriteFile(content / "scenes/HallRoom.json", qvtest::SmallHallScene());
        fs::copy(repo / "content/sprites/LevelCommonRes", content / "sprites/LevelCommonRes",
                 fs::copy_options::recursive);
        qvtest::BuildCatalog(content);

        engine::RegisterEngineComponents();

        engine::ContentSystem& c = E().Service<engine::ContentSystem>();
        c.SetContentRoot(content);
        auto init = c.Initialise();
        ASSERT_TRUE(StepUntil([&] { return init->IsDone(); }));
        ASSERT_TRUE(init->Succeeded());
        RegisterStartupAssetTypes();

        const qvtest::GameRoot game = qvtest::MakeGameRoot();
        data_ = game.data;
        CFGMananger* cfg = game.cfg;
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

    // The test city, entered and set up.
    LevelSceneMananger* EnterTestCity() {
        E().Scenes().LoadScene("DH");
        EXPECT_TRUE(StepUntil([&] {
            LevelSceneMananger* l = LevelSceneMananger::Instance();
            return l && At("/LevelCommonRes") && l->CollectBox();
        }));
        StepFrames(2);
        return LevelSceneMananger::Instance();
    }

    qvtest::TempFolder tmp_{"levelplay"};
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

// The test city's mini-game, opened by its giver, reports through the
// shared pop-ups as a city panel does.
class TestGamePlayTest : public LevelPlayTest {
protected:
    void SetUp() override {
        LevelPlayTest::SetUp();
        level_ = EnterTestCity();
        ASSERT_TRUE(level_);
        Node* panel = At("/Canvas_Panels/SceneGamePanelMananger/TestGamePanel");
        panel_ = panel ? panel->GetComponent<TestGamePanel>() : nullptr;
        task_ = dynamic_cast<TestGameTask*>(level_->BaseIDGetAT(4));
        ASSERT_TRUE(panel_ && task_);
        popups_ = LevelCommonEffectMgr::Instance();
    }
    // The giver opens the panel; its first round starts after the countdown.
    void StartGame() {
        Tap(Content("/Giver_4"));
        EXPECT_TRUE(level_->GetAchieveIsAchieving(4));
        EXPECT_TRUE(level_->GetIsHaveTcOpen());
        EXPECT_TRUE(level_->ChatModelTopTran()->ActiveSelf());
        EXPECT_FALSE(panel_->isPlaying) << "the countdown runs first";
        StepSeconds(4.5);
        EXPECT_TRUE(panel_->isPlaying);
    }
    Node* Button(const std::string& name) { return panel_->main->Find(name); }
    Node* Popup(const std::string& path) { return At("/LevelCommonRes/Canvas_Level_TC/" + path); }
    PassCollectItem* Slot() {
        PassCollectBox::SlotSearch info;
        level_->CollectBox()->isTriggerATElement(4, info);
        return info.item.Get();
    }
    // Lost: the failure banner, closed after its 2 s, then the retry question.
    void Lose() {
        Tap(Button("btn_Lose"));
        EXPECT_TRUE(popups_->GetChallangeFailTC_YJTc()->IsOpen());
        EXPECT_TRUE(Slot()->isPauseTime);
        StepSeconds(2);
        Tap(Popup("ChallangeFailTC/mainObj/close"));
        EXPECT_FALSE(popups_->GetChallangeFailTC_YJTc()->IsOpen());
        EXPECT_TRUE(popups_->GetGameAgainTC_YJTc()->IsOpen());
        EXPECT_TRUE(Slot()->isPauseTime);
    }

    LevelSceneMananger* level_ = nullptr;
    TestGamePanel* panel_ = nullptr;
    TestGameTask* task_ = nullptr;
    LevelCommonEffectMgr* popups_ = nullptr;
};

TEST_F(TestGamePlayTest, AWinShowsTheSuccessBannerThenClosesThePanelAndCompletesTheTask) {
    StartGame();
    Tap(Button("btn_Win"));
    EXPECT_TRUE(popups_->GetChallangeSucTC_YJTc()->IsOpen());
    EXPECT_TRUE(Slot()->isPauseTime);
    StepSeconds(3.5);  // the banner's 3.2 s, then the panel's 0.35 s pop-out
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(level_->GetIsHaveTcOpen());
    EXPECT_FALSE(level_->ChatModelTopTran()->ActiveSelf());
    EXPECT_TRUE(popups_->GetSucTellTC()->IsOpen());

    // The giver then holds the souvenir, taken for its gold.
    const int gold = data_->localSaveStruct.PlayerDataAsset.goldCount;
    Tap(Popup("SucTellTC/main/btn"));
    Tap(Content("/Giver_4"));
    StepSeconds(0.5);
    Tap(task_->finishElement->ElementContent()->GetNode());
    EXPECT_TRUE(task_->isTaskGet);
    EXPECT_GT(data_->localSaveStruct.PlayerDataAsset.goldCount, gold);
    EXPECT_TRUE(data_->BaseIDGetLevelData(0)->souvenirIsGet[4]);
}

TEST_F(TestGamePlayTest, ARetryAfterAnAdRestartsTheGameAndASkippedRoundCountsAsAWin) {
    StartGame();
    Lose();
    data_->localSaveStruct.PlayerBasicDataAsset.freeAdvertising = 1;
    Tap(Popup("GameAgainTC/main/obj_Ad"));
    EXPECT_FALSE(popups_->GetGameAgainTC_YJTc()->IsOpen());
    EXPECT_FALSE(Slot()->isPauseTime) << "the retry resumes the countdown";
    EXPECT_TRUE(level_->GetIsHaveTcOpen()) << "the panel stays open";
    StepSeconds(4.5);
    EXPECT_TRUE(panel_->isPlaying);
    EXPECT_EQ(panel_->rounds, 2);

    data_->localSaveStruct.PlayerBasicDataAsset.freeAdvertising = 1;
    Tap(Button("btn_Skip"));
    EXPECT_TRUE(popups_->GetChallangeSucTC_YJTc()->IsOpen());
    StepSeconds(3.5);
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(task_->isTaskGet);
    EXPECT_FALSE(level_->GetIsHaveTcOpen());
    EXPECT_TRUE(popups_->GetSucTellTC()->IsOpen());
}

TEST_F(TestGamePlayTest, GivingUpClosesThePanelFailsTheTaskAndFreesItsSlot) {
    StartGame();
    Lose();
    PassCollectItem* slot = Slot();
    Tap(Popup("GameAgainTC/main/obj_Close"));
    StepSeconds(1);
    EXPECT_FALSE(level_->GetIsHaveTcOpen());
    EXPECT_TRUE(task_->isTaskEnd);
    EXPECT_FALSE(level_->GetAchieveIsAchieving(4));
    EXPECT_EQ(slot->itemType, CollectType::None);
    EXPECT_FALSE(data_->BaseIDGetLevelData(0)->souvenirIsGet[4]);
    // A failed giver starts nothing more in this visit.
    Tap(Content("/Giver_4"));
    EXPECT_FALSE(level_->GetIsHaveTcOpen());
}

}  // namespace
