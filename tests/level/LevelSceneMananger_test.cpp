/*
 * Loads small city scenes built in code and checks what the level manager does on entry and when
 * called afterwards. LoadCity starts a visit, Level() gives the current manager, and the results
 * are read from the saved data, the reported events and the log. Tests that look at the common
 * resources, the bar or the panels step some frames after the load, because that work is finished
 * over frames; those on ids and souvenir flags ask right after the load.
 */
#include "level/LevelSceneMananger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/DeleationFindMgr.h"
#include "engine/content/ComponentTypes.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "level/TouchElementContentController.h"
#include "level/TriggerDoor.h"
#include "level/bar/PassCollectBox.h"
#include "tests/support/SceneBuilder.h"
#include "tests/support/level/LevelHubRig.h"

namespace {

namespace sb = qvtest::scene;

using levelhub::LevelHubTest;

// A place manager that records what the base calls on it.
class RecordingLevel : public LevelSceneMananger {
public:
    // Does not call the base, so a request is recorded without a panel being looked up or opened.
    void Click_OpenGamePanel(int gameID) override { opened.push_back(gameID); }
    // The base set-up runs first and the counter rises after it, so initCount tells how many
    // set-ups ran to their end.
    void InitAllGameData() override {
        LevelSceneMananger::InitAllGameData();
        ++initCount;
    }
    std::vector<int> opened;
    int initCount = 0;
};

// The scenes below name this type as text, in sb::Comp("RecordingLevel"), so it has to be
// registered as a component.
QV_COMPONENT(RecordingLevel);

class LevelSceneManangerTest : public LevelHubTest {
protected:
    void SetUp() override {
        LevelHubTest::SetUp();
        // Chats report to the daily tasks; a far target lets the progress count them.
        data_->localSaveStruct._taskHotDataAsset.AddTask(1, TaskHotState::Uncomplete,
                                                         TaskHotState::Uncomplete,
                                                         TaskType::MapNpcInteract, 0, 100);
    }
    // Reads the progress at index 0, which relies on the task added in SetUp being the first in
    // the list.
    int NpcReports() {
        return data_->localSaveStruct._taskHotDataAsset._taskRuntimeDataItems[0]
            ._taskCurrentProcess;
    }
};

TEST_F(LevelSceneManangerTest, TheCityIdComesFromTheSceneNameUnlessTheSceneIsIncomplete) {
    struct Case {
        std::string scene;
        engine::JsonValue fields;
        int levelID;
    };
    // The scene name wins over a stored field: EMS gives 2 although the field says 9. With
    // isSceneComplete false the name is not used, so SY keeps 0 instead of 1, and a name that is
    // no city also ends at 0.
    const std::vector<Case> cases = {
        {"SY", {}, 1},
        {"EMS", sb::Members({{"levelID", 9}}), 2},
        {"SY", sb::Members({{"isSceneComplete", false}}), 0},
        {"NotACity", {}, 0},
    };
    for (const Case& c : cases) {
        LoadCity(c.scene, ManagerOnly(c.fields));
        ASSERT_TRUE(Level()) << c.scene;
        EXPECT_EQ(Level()->levelID, c.levelID) << c.scene << " " << c.fields.Dump();
    }
    EXPECT_TRUE(log_.Contains("未找到关卡Level信息，请在LevelNameDic中配置！"));
}

TEST_F(LevelSceneManangerTest, SetUpRunsOnceTheCommonResourcesExistThenTheRegisteredSteps) {
    // Planted before the load, because the manager takes its levelStr from the saved record during
    // set-up. The text is expected back unchanged, with 3 still a number.
    data_->BaseIDGetLevelData(1)->levelInfo = R"({"clickCount":3})";
    std::vector<std::string> order;
    // The scene brings its own main camera, which the canvas checks further down need: without one
    // there would be nothing to compare their WorldCamera with.
    LoadCity("SY", sb::Scene{sb::Obj("Cam").With(sb::Comp("Camera").Field("isMain", true)),
                             sb::Obj("LevelMgr").With(sb::Comp("RecordingLevel"))});
    auto* level = static_cast<RecordingLevel*>(Level());
    ASSERT_TRUE(level);
    level->AddLevelCommomHandel([&] { order.push_back("before"); });
    StepFrames(2);

    ASSERT_EQ(level->initCount, 1);
    EXPECT_EQ(level->levelStr, R"({"clickCount":3})");
    EXPECT_EQ(order, std::vector<std::string>{"before"});
    // The common resources are a root of the city scene; their first two
    // canvases draw with the scene camera.
    engine::Node* res = engine::Node::FindInScenes("/LevelCommonRes", true);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->GetScene(), level->GetNode()->GetScene());
    ASSERT_TRUE(engine::Camera::Main());
    EXPECT_EQ(res->GetChild(0)->GetComponent<engine::Canvas>()->WorldCamera(),
              engine::Camera::Main());
    EXPECT_EQ(res->GetChild(1)->GetComponent<engine::Canvas>()->WorldCamera(),
              engine::Camera::Main());
    EXPECT_EQ(Events(), std::vector<std::string>{"ditu_in 1"});

    // Registered after the load: runs too, on a later frame, once.
    level->AddLevelCommomHandel([&] { order.push_back("after"); });
    // Still one entry: a step added after set-up is not called from inside AddLevelCommomHandel
    // but waits for a later frame.
    EXPECT_EQ(order.size(), 1u);
    StepFrames(2);
    EXPECT_EQ(order, (std::vector<std::string>{"before", "after"}));
    // The late step did not make the set-up run a second time.
    EXPECT_EQ(level->initCount, 1);
}

TEST_F(LevelSceneManangerTest, EveryEntryCountsAVisitAndOpensTapsEvenWhenNothingLoads) {
    engine::Node* camNode = engine::Node::Create("MainCamera");
    camNode->AddComponent<engine::Camera>();
    auto* taps = camNode->AddComponent<TouchElementContentController>();
    // The node has to outlive three scene loads, so that the same controller can be reset before
    // each entry and seen to be opened again by it.
    engine::MarkPersistent(camNode);
    for (int i = 0; i < 3; ++i) {
        taps->newGuideStartLimited = false;
        LoadCity("EMS", ManagerOnly());
        EXPECT_TRUE(taps->newGuideStartLimited);
    }
    // The counter is keyed by city id, 2 for EMS, and stands at 3 after three loads.
    EXPECT_EQ(data_->localSaveStruct.StatisticsDataAsset.alReadyCityPlayCount.at(2), 3);
}

class MissingCommonResTest : public LevelSceneManangerTest {
protected:
    void WriteContent() override {}  // no "LevelCommonRes"
};

TEST_F(MissingCommonResTest, AFailedLoadIsLoggedAndNothingIsSetUp) {
    int ran = 0;
    LoadCity("SY", sb::Scene{sb::Obj("LevelMgr").With(sb::Comp("RecordingLevel"))});
    auto* level = static_cast<RecordingLevel*>(Level());
    level->AddLevelCommomHandel([&] { ++ran; });
    StepFrames(3);
    // The first step was waiting when the load failed; this one is added after the failure is
    // known. Neither may run, so ran stays 0.
    level->AddLevelCommomHandel([&] { ++ran; });
    StepFrames(3);
    EXPECT_EQ(level->initCount, 0);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(log_.Contains("关卡公共资源加载失败：LevelCommonRes"));
    // The "ditu_in" event seen after a successful set-up is absent here, although the visit
    // counter below still rises.
    EXPECT_TRUE(Events().empty());
    // The visit still counts.
    EXPECT_EQ(data_->localSaveStruct.StatisticsDataAsset.alReadyCityPlayCount.at(1), 1);
}

class FindModeTest : public LevelSceneManangerTest {
protected:
    // Provides the find-mode template and no regular one, so finding its root in the scene shows
    // which of the two was asked for. Its two children carry no Canvas component.
    void WriteContent() override {
        Put("templates/LevelCommonRes_Find.json",
            sb::Template(sb::Obj("LevelCommonRes_Find").Children({sb::Obj("a"), sb::Obj("b")}))
                .Dump());
    }
};

TEST_F(FindModeTest, FindModeLoadsItsOwnResourcesOpensNoPanelAndCountsNoChat) {
    auto* find = root_->AddComponent<DeleationFindMgr>();
    // Switched on before LoadCity, since the manager picks the template while the city is being
    // entered.
    find->_isFindMode = true;
    LoadCity("SY", sb::Scene{sb::Obj("LevelMgr").With(sb::Comp("LevelSceneMananger")),
                             sb::Obj("Canvas_Game_World_400").Active(false),
                             sb::Obj("Bar").With(sb::Comp("PassCollectBox"))});
    StepFrames(2);
    EXPECT_TRUE(engine::Node::FindInScenes("/LevelCommonRes_Find", true));
    Level()->Click_OpenGamePanel(3);
    EXPECT_FALSE(engine::Node::FindInScenes("/Canvas_Game_World_400", true)->ActiveSelf());
    // The top canvas stays hidden and there is no message about an unknown game id, although the
    // scene holds no panel 3: in find mode the request ends before any lookup.
    EXPECT_FALSE(log_.Contains("未找到GameID"));
    Level()->OnCLickChat(5);
    EXPECT_EQ(NpcReports(), 0);
    EXPECT_TRUE(Level()->onClickElemnt.empty());
}

TEST_F(LevelSceneManangerTest, EachElementCountsOnceAVisitAndMinusOneNever) {
    LoadCity("SY", ManagerOnly());
    // Traced through: 4 counts, the second 4 is a repeat, -1 is ignored, 7 counts and the last 4
    // is a repeat again, which makes two reports and the list {4, 7}.
    for (int id : {4, 4, -1, 7, 4}) Level()->OnCLickChat(id);
    EXPECT_EQ(NpcReports(), 2);
    EXPECT_EQ(Level()->onClickElemnt, (std::vector<int>{4, 7}));
    // A new visit starts with an empty list.
    LoadCity("SY", ManagerOnly());
    Level()->OnCLickChat(4);
    // The clicked list belongs to the visit but the task progress to the saved data, so element 4
    // counts again and takes the total from 2 to 3.
    EXPECT_EQ(NpcReports(), 3);
}

TEST_F(LevelSceneManangerTest, SouvenirFlagsAreTheSavedListAndAnUnknownSlotIsNotComplete) {
    LoadCity("EMS", ManagerOnly());
    LevelDataPtr saved = data_->BaseIDGetLevelData(2);
    // Compares addresses, not contents: the manager hands out the saved vector itself, so a change
    // made through either side is seen by the other and ends up in the save.
    EXPECT_EQ(&Level()->GetATAchieveIsCompleteInfo(), &saved->souvenirIsGet);

    saved->souvenirIsGet[0] = true;
    Level()->BaseIDSetAchieveIsComplete(3, true);
    EXPECT_TRUE(saved->souvenirIsGet[3]);
    // This flag is kept by the souvenir's id across all cities, fifteen to a city: slot 3 of city
    // 2 is 3 + 2 * 15 = 33.
    EXPECT_TRUE(data_->localSaveStruct.PersistenceDataAsset.GetSouIsSeeTriggerAdv(3 + 2 * 15));
    EXPECT_TRUE(Level()->BaseIDGetAchieveIsComplete(3));
    // Slot 0 is complete, yet slots outside 0..14 answer false, after the log.
    for (int id : {-1, 15, 99}) {
        // Cleared for each id, so that every one of the three has to write its own message.
        log_.Clear();
        EXPECT_FALSE(Level()->BaseIDGetAchieveIsComplete(id)) << id;
        EXPECT_TRUE(log_.Contains("未找到纪念品是否完成信息！id:" + std::to_string(id)));
    }
}

TEST_F(LevelSceneManangerTest, WithoutAChatManagerABubbleEndsAtOnce) {
    LoadCity("EMS", ManagerOnly());
    bool ended = false;
    Level()->ShowNormalChat_AutoRecycle(
        "你好", {}, false, [&] { ended = true; }, nullptr, 8, 0, ChatOffset::mid);
    // No frame is stepped between the call and this check, so the end callback must have run
    // inside the call itself.
    EXPECT_TRUE(ended) << "the element that asked is not left waiting";
    EXPECT_TRUE(log_.Contains("没有ChatMananger"));
}

TEST_F(LevelSceneManangerTest, SouvenirIdsAndCostsFollowTheCity) {
    LoadCity("EMS", ManagerOnly());
    // City 2 starts at 2 * 15 = 30, so slot 4 has the id 34, and taking the 30 off again leads
    // back to 4.
    EXPECT_EQ(Level()->GetSouAbsoulteID(4), 34);
    EXPECT_EQ(Level()->GetSouRelativeID(34), 4);
    EXPECT_EQ(Level()->BaseIDGetAchieveMoney(4), 134);
    EXPECT_EQ(Level()->BaseIDGetAchieveMoney(20), 0);  // beyond the table
}

TEST_F(LevelSceneManangerTest, AllSouvenirsTakenReportsThePlayCountOnlyWhenAllFifteenAreSet) {
    // Two entries bring the play count of city 1 to 2, the number expected at the end of the
    // "jnp_jrcs" event.
    LoadCity("SY", ManagerOnly());
    LoadCity("SY", ManagerOnly());
    StepFrames(2);
    // A reference into the saved data, so changing flags[9] below changes what the manager judges
    // without any setter being called.
    std::vector<bool>& flags = data_->BaseIDGetLevelData(1)->souvenirIsGet;
    flags.assign(15, true);
    flags[9] = false;
    // Fourteen of fifteen are set here, and this call must add no event; the one after slot 9 is
    // filled adds the single report.
    Level()->JudgeIsAllSouGet();
    flags[9] = true;
    Level()->JudgeIsAllSouGet();
    EXPECT_EQ(Events(), (std::vector<std::string>{"ditu_in 1", "ditu_in 1", "jnp_jrcs 2"}));
}

TEST_F(LevelSceneManangerTest, TheGameIsOverOnceTheBarHasSettled) {
    LoadCity("SY", sb::Scene{sb::Obj("LevelMgr").With(sb::Comp("LevelSceneMananger")),
                             sb::Obj("Bar").With(sb::Comp("PassCollectBox"))});
    StepFrames(2);
    EXPECT_FALSE(Level()->JuageIsGameOver());
    // Sets the bar's flag by hand instead of playing to the end, so the test covers just the
    // manager's answer being taken from its bar.
    Level()->CollectBox()->isGameEnd = true;
    EXPECT_TRUE(Level()->JuageIsGameOver());
}

TEST_F(LevelSceneManangerTest, PanelsOpenThroughTheRegistryAndTheTopLayerFollowsThem) {
    // The door's sceneindex and the panel's gameID are both 7, which is how the door reaches that
    // panel. The 400 canvas starts inactive, so its later activation can be put down to the opened
    // panel.
    LoadCity(
        "SY",
        sb::Scene{
            sb::Obj("LevelMgr").With(sb::Comp("LevelSceneMananger")),
            sb::Obj("Canvas_Game_World_400").Active(false), sb::Obj("Canvas_Game_World_200"),
            sb::Obj("Panels")
                .With(sb::Comp("SceneGamePanelMananger"))
                .Children({sb::Obj("mask"),
                           sb::Obj("Panel").With(sb::Comp("BaseGamePanel").Field("gameID", 7))}),
            sb::Obj("Door").Id(1).With(sb::Comp("TriggerDoor").Field("sceneindex", 7))});
    StepFrames(2);
    engine::Node* top = engine::Node::FindInScenes("/Canvas_Game_World_400", true);
    EXPECT_EQ(Level()->ChatModelTopTran(), top);
    EXPECT_EQ(Level()->ChatModelMidTran(),
              engine::Node::FindInScenes("/Canvas_Game_World_200", true));
    EXPECT_FALSE(Level()->GetIsHaveTcOpen());

    // Calls the door's action directly, without a tap, so no touch controller or camera is needed
    // in the scene.
    engine::Node::FindInScenes("/Door", true)->GetComponent<TriggerDoor>()->Z_Door();
    EXPECT_TRUE(Level()->GetIsHaveTcOpen());
    EXPECT_TRUE(top->ActiveSelf());
    Level()->CloseGamePanel();
    EXPECT_FALSE(top->ActiveSelf());
}

TEST_F(LevelSceneManangerTest, TheDoorCallsThePlaceOverride) {
    LoadCity("SY", sb::Scene{sb::Obj("LevelMgr").With(sb::Comp("RecordingLevel")),
                             sb::Obj("Door").With(sb::Comp("TriggerDoor").Field("sceneindex", 5))});
    engine::Node::FindInScenes("/Door", true)->GetComponent<TriggerDoor>()->Z_Door();
    // The door's sceneindex arrives as the gameID, through the virtual call on the base manager.
    // The scene has no panel registry, which does not matter because the override just records.
    EXPECT_EQ(static_cast<RecordingLevel*>(Level())->opened, std::vector<int>{5});
}

TEST_F(LevelSceneManangerTest, ADuplicateManagerOnlyLogsAndLoadsNothing) {
    // Both managers sit in one scene: A, listed first, becomes the instance, and B must stay
    // without a set-up although its node and component still exist.
    LoadCity("SY", sb::Scene{sb::Obj("A").With(sb::Comp("RecordingLevel")),
                             sb::Obj("B").With(sb::Comp("RecordingLevel"))});
    StepFrames(2);
    auto* a = engine::Node::FindInScenes("/A", true)->GetComponent<RecordingLevel>();
    auto* b = engine::Node::FindInScenes("/B", true)->GetComponent<RecordingLevel>();
    EXPECT_EQ(Level(), a);
    EXPECT_EQ(a->initCount, 1);
    EXPECT_EQ(b->initCount, 0);
    EXPECT_TRUE(log_.Contains("Get a second instance of this class"));
}

}  // namespace
