// The city map: one tile per shown city (and the not-open one the building
// flag adds), kept for the visit, and the two one-time notices about the
// city played last.
#include "hall/map/ChooseLevelsService.h"

#include <gtest/gtest.h>

#include "data/CFGMananger.h"
#include "data/MapCFG.h"
#include "hall/room/HallRoomService.h"
#include "hall/room/HallRoomSpriteFactory.h"
#include "level/windows/TipsWindow.h"
#include "platform/GameSelfDataCFG.h"
#include "tests/hall/HallServiceRig.h"
#include "tests/level/windows/HallWindowRig.h"

namespace {

namespace sb = qvtest::scene;

enum Part { kImage = 1, kText = 10, kCancel, kConfirm, kInfo, kTv };

engine::SpritePtr MakeSprite(const std::string& name) {
    return std::make_shared<engine::Sprite>(name, nullptr, engine::Rect{0, 0, 8, 8});
}

class ChooseLevelsTest : public hallwindows::HallWindowTest {
protected:
    void WriteWindows() override {
        PutWindow(
            "CityTile",
            sb::Template(sb::Ui("CityTile",
                                {sb::Comp("LevleModuelService").Field("_mainBg", sb::Ref(kImage))})
                             .Child(sb::Ui("img_City", {sb::Comp("Image").Id(kImage)})))
                .Dump());
        PutWindow("Tips", hallwindows::TipsTemplate(2, kText, kCancel, kConfirm, kInfo, kTv));
    }
    void SetUp() override {
        HallWindowTest::SetUp();
        factory_->_tipsObj = "Hall/Tips";
        auto* maps = CFGMananger::Instance()->GetGameCFG<MapCFGDataAsset>();
        maps->_mapCfgs.resize(4);
        for (int i = 0; i < 4; ++i) {
            maps->_mapCfgs[i]._mapName = "城" + std::to_string(i);
            maps->_mapCfgs[i]._unlockThreshold = 5;
            maps->_mapCfgs[i]._maxCount = 15;
        }
        hall_ = hallrig::MakeHallService();
        auto* sprites = root_->AddComponent<HallRoomSpriteFactory>();
        sprites->_cityBigSprites = {MakeSprite("city0"), MakeSprite("city1")};
        parent_ = engine::Node::Create("Tiles", root_)->AddComponent<engine::UiRect>();
        map_ = NewMap();
        StepFrames(1);
        Tips()->ReleaseWindow();  // made at full scale; hidden until a notice opens it
    }
    // The map of a new hall visit.
    ChooseLevelsService* NewMap() {
        auto* map = engine::Node::Create("Map", root_)->AddComponent<ChooseLevelsService>();
        map->_cityModuleObj = "Hall/CityTile";
        map->_moudleParentTrna = parent_;
        return map;
    }
    void Show(int count) { sdk_->GetGameSelfData()->showLevelCount = count; }
    // City `city` played last, with `got` of its 15 souvenirs.
    void Played(int city, int got) {
        data_->localSaveStruct.HallDataAsset.curEnterCityID = city;
        LevelDataPtr level = data_->BaseIDGetLevelData(city);
        level->souvenirIsGet.assign(15, false);
        for (int i = 0; i < got; ++i) level->souvenirIsGet[i] = true;
    }
    TipsWindow* Tips() { return factory_->GetTipsWindow(); }

    HallRoomService* hall_ = nullptr;
    engine::UiRect* parent_ = nullptr;
    ChooseLevelsService* map_ = nullptr;
};

TEST_F(ChooseLevelsTest, TilesAreBuiltOnceForTheShownCountAndTheBuildingFlag) {
    Show(3);
    map_->Init();
    const auto& tiles = map_->GetLevelMoudleServices();
    ASSERT_EQ(tiles.size(), 3u);
    const char* pictures[] = {"city0", "city1", "city0"};  // beyond the list: the first
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(tiles[i]);
        EXPECT_EQ(tiles[i]->_cityID, i);
        ASSERT_TRUE(tiles[i]->_mainBg->GetSprite());
        EXPECT_EQ(tiles[i]->_mainBg->GetSprite()->Name(), pictures[i]);
    }
    // Refreshing keeps the tiles.
    LevleModuelService* second = tiles[1].Get();
    map_->Init();
    EXPECT_EQ(tiles[1].Get(), second);
    EXPECT_EQ(parent_->GetNode()->ChildCount(), 3);

    // The building flag adds one tile after the last shown city.
    map_->isBuildBuildingFlag = true;
    map_->Init();
    StepFrames(1);
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_EQ(tiles[3]->_cityID, 3);
    EXPECT_EQ(parent_->GetNode()->ChildCount(), 4);
}

TEST_F(ChooseLevelsTest, TheScenesOwnFirstTileServesTheFirstCityAndABrokenTemplateStops) {
    auto* first = engine::Node::Create("FirstTile", root_)->AddComponent<LevleModuelService>();
    map_->_firstModule = first;
    Show(2);
    map_->Init();
    ASSERT_EQ(map_->GetLevelMoudleServices().size(), 2u);
    EXPECT_EQ(map_->GetLevelMoudleServices()[0].Get(), first);
    EXPECT_EQ(parent_->GetNode()->ChildCount(), 1);

    map_->_cityModuleObj = "Hall/Missing";
    Show(4);
    map_->Init();
    EXPECT_EQ(map_->GetLevelMoudleServices().size(), 1u);
    EXPECT_TRUE(log_.Contains("ChooseLevelsService: 无法创建城市模块 Hall/Missing"));
}

TEST_F(ChooseLevelsTest, NoticeChecksPassOncePerCity) {
    struct Case {
        int got;
        bool purchasing, explored;
    } cases[] = {{4, false, false}, {5, true, false}, {14, true, false}, {15, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.got);
        Played(2, c.got);
        LevelDataPtr level = data_->BaseIDGetLevelData(2);
        level->isShowCanPurchasingPanel = level->isShowCanGetRewardPanle = false;
        EXPECT_EQ(ChooseLevelsService::CheckPurchasingNotice(2), c.purchasing);
        EXPECT_EQ(ChooseLevelsService::CheckExplorationNotice(2), c.explored);
        // Never again for the city; a whole exploration also closes the
        // purchasing notice for good.
        EXPECT_FALSE(ChooseLevelsService::CheckPurchasingNotice(2));
        EXPECT_FALSE(ChooseLevelsService::CheckExplorationNotice(2));
        EXPECT_EQ(level->isShowCanPurchasingPanel, c.got >= 5);
    }
}

TEST_F(ChooseLevelsTest, TheFirstInitOfAVisitShowsTheNoticeOfTheCityPlayedLast) {
    Show(4);
    // City 0 never announces its purchasing.
    Played(0, 5);
    map_->Init();
    EXPECT_FALSE(Tips()->IsShown());

    // City 3 does, on the first Init of the visit only; confirming keeps
    // the sign-in closed for the visit.
    Played(3, 5);
    hall_->isOpenDaliySign = true;
    map_ = NewMap();
    map_->Init();
    ASSERT_TRUE(Tips()->IsShown());
    Tips()->_btnConfirm->Clicked().Invoke();
    EXPECT_FALSE(Tips()->IsShown());
    EXPECT_FALSE(hall_->isOpenDaliySign);
    EXPECT_TRUE(Events().size() >= 1 && Events().front().rfind("jsdg_jrcs", 0) == 0);

    map_->Init();
    map_ = NewMap();
    map_->Init();  // the next visit: shown already
    EXPECT_FALSE(Tips()->IsShown());

    // Explored whole in one visit: only the exploration notice.
    Played(1, 15);
    map_ = NewMap();
    map_->Init();
    ASSERT_TRUE(Tips()->IsShown());
    EXPECT_TRUE(data_->BaseIDGetLevelData(1)->isShowCanPurchasingPanel);
    EXPECT_TRUE(data_->BaseIDGetLevelData(1)->isShowCanGetRewardPanle);
}

}  // namespace

namespace {

TEST_F(ChooseLevelsTest, DebugUnlocksGoInOrderAndStopWhenAllAreOpen) {
    Show(4);
    map_->Init();
    map_->OnLockSetCity(3);
    EXPECT_EQ(data_->localSaveStruct.HallDataAsset.alreadyUnlockCitysIDs,
              (std::vector<int>{0, 1, 2}));
    map_->OneClickUnlockAllCity();
    map_->OneClickUnlockAllCity();  // nothing left
    EXPECT_EQ(data_->localSaveStruct.HallDataAsset.alreadyUnlockCitysIDs,
              (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
