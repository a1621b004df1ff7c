// The city map's least form: one tile per city the server shows, each with
// the hall's picture and the map name of its city.
#include "hall/ChooseLevelsService.h"

#include <gtest/gtest.h>

#include "data/CFGMananger.h"
#include "data/MapCFG.h"
#include "hall/HallRoomSpriteFactory.h"
#include "platform/GameSelfDataCFG.h"
#include "tests/level/windows/HallWindowRig.h"

namespace {

namespace sb = qvtest::scene;

engine::SpritePtr MakeSprite(const std::string& name) {
    return std::make_shared<engine::Sprite>(name, nullptr, engine::Rect{0, 0, 8, 8});
}

class ChooseLevelsTest : public hallwindows::HallWindowTest {
protected:
    void WriteWindows() override {
        PutWindow("CityTile",
                  sb::Template(sb::Ui("CityTile", {sb::Comp("LevleModuelService")
                                                       .Field("_mainBg", sb::Ref(1))
                                                       .Field("_titleCityName", sb::Ref(2))})
                                   .Child(sb::Ui("img_City", {sb::Comp("Image").Id(1)}))
                                   .Child(sb::Ui("txt_Name", {sb::Comp("Text").Id(2)})))
                      .Dump());
    }
    void SetUp() override {
        HallWindowTest::SetUp();
        auto* maps = CFGMananger::Instance()->GetGameCFG<MapCFGDataAsset>();
        maps->_mapCfgs.resize(3);
        for (int i = 0; i < 3; ++i) maps->_mapCfgs[i]._mapName = "城" + std::to_string(i);
        auto* sprites = root_->AddComponent<HallRoomSpriteFactory>();
        sprites->_cityBigSprites = {MakeSprite("city0"), MakeSprite("city1")};
        parent_ = engine::Node::Create("Tiles", root_)->AddComponent<engine::UiRect>();
        map_ = root_->AddComponent<ChooseLevelsService>();
        map_->_cityModuleObj = "Hall/CityTile";
        map_->_moudleParentTrna = parent_;
    }
    void Show(int count) { sdk_->GetGameSelfData()->showLevelCount = count; }

    engine::UiRect* parent_ = nullptr;
    ChooseLevelsService* map_ = nullptr;
};

TEST_F(ChooseLevelsTest, EachShownCityGetsATileWithItsPictureAndName) {
    Show(3);
    map_->Init();
    const auto& tiles = map_->GetLevelMoudleServices();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(parent_->GetNode()->ChildCount(), 3);
    const char* pictures[] = {"city0", "city1", "city0"};  // beyond the list: the first
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        LevleModuelService* tile = tiles[i].Get();
        ASSERT_TRUE(tile);
        EXPECT_EQ(tile->_cityID, i);
        EXPECT_EQ(tile->_titleCityName->GetText(), "城" + std::to_string(i));
        ASSERT_TRUE(tile->_mainBg->GetSprite());
        EXPECT_EQ(tile->_mainBg->GetSprite()->Name(), pictures[i]);
    }

    // A city the map table lacks keeps its picture and logs.
    Show(4);
    map_->Init();
    ASSERT_EQ(tiles.size(), 4u);
    EXPECT_TRUE(log_.Contains("LevleModuelService: 地图配置中没有城市 3"));

    // Fewer cities shown later: the extra tiles go, the rest are kept.
    LevleModuelService* second = tiles[1].Get();
    Show(2);
    map_->Init();
    StepFrames(1);
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[1].Get(), second);
    EXPECT_EQ(parent_->GetNode()->ChildCount(), 2);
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
    EXPECT_EQ(map_->GetLevelMoudleServices().size(), 2u);
    EXPECT_TRUE(log_.Contains("ChooseLevelsService: 无法创建城市模块 Hall/Missing"));
}

}  // namespace
