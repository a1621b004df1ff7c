// The city map's scroll view and clouds: tiles laid out from the bottom,
// scrolling to a city, and the clouds that part at the map's top.
#include "hall/map/ChooseLevelSvrollViewHelper.h"

#include <gtest/gtest.h>

#include <cmath>

#include "data/CFGMananger.h"
#include "data/MapCFG.h"
#include "engine/ui/ScrollView.h"
#include "hall/map/ChooseLevelCloudAni.h"
#include "hall/map/ChooseLevelsService.h"
#include "hall/room/HallCanvasSize.h"
#include "platform/GameSelfDataCFG.h"
#include "tests/level/windows/HallWindowRig.h"

namespace {

namespace sb = qvtest::scene;

// Tile i starts at 100 + i x (20 + 200), so the four tiles stand at 100, 320, 540 and 760.
constexpr int kStart = 100, kGap = 20, kTile = 200;

class ChooseLevelMapTest : public hallwindows::HallWindowTest {
protected:
    void WriteWindows() override {
        // The tile needs no more than its service component. The map loads it by the path set in
        // SetUp, so the two names must stay in step.
        PutWindow("CityTile",
                  sb::Template(sb::Ui("CityTile", {sb::Comp("LevleModuelService")})).Dump());
    }
    void SetUp() override {
        HallWindowTest::SetUp();
        // Four cities are configured here and four are shown below, while just 0, 1 and 2 are
        // unlocked. City 3 can therefore be laid out but not pointed at.
        CFGMananger::Instance()->GetGameCFG<MapCFGDataAsset>()->_mapCfgs.resize(4);
        auto* hallCanvas = engine::Node::Create("Hall", root_)->AddComponent<engine::UiRect>();
        // The height of 1280 is the one MidScreen halves; changing one means changing the other.
        hallCanvas->SetSizeDelta({720, 1280});
        root_->AddComponent<HallCanvasSize>()->_CanvasRectTransform = hallCanvas;

        engine::Node* view = engine::Node::Create("CityScroll", root_);
        view->AddComponent<engine::UiRect>()->SetSizeDelta({720, 500});
        scroll_ = view->AddComponent<engine::ScrollView>();
        content_ = engine::Node::Create("Content", view)->AddComponent<engine::UiRect>();
        scroll_->SetContent(content_);
        // The helper's own targets, without the view's pull back into its bounds.
        scroll_->SetMovement(engine::ScrollView::Movement::Unrestricted);

        clouds_ = root_->AddComponent<ChooseLevelCloudAni>();
        // Resting places for the clouds. They are given to the component as start positions and
        // reach the rects when the map's Init resets the clouds.
        const engine::Vec3 rests[] = {{-200, 500, 0}, {200, 500, 0}, {0, 560, 0}};
        engine::Handle<engine::UiRect>* rects[] = {&clouds_->_cloud1Tran, &clouds_->_cloud2Tran,
                                                   &clouds_->_cloud3Tran};
        engine::Vec3* starts[] = {&clouds_->_cloud1StartPos, &clouds_->_cloud2StartPos,
                                  &clouds_->_cloud3StartPos};
        for (int i = 0; i < 3; ++i) {
            auto* cloud = engine::Node::Create("cloud", root_)->AddComponent<engine::UiRect>();
            cloud->SetSizeDelta({100, 50});
            *rects[i] = cloud;
            *starts[i] = rests[i];
        }

        map_ = root_->AddComponent<ChooseLevelsService>();
        map_->_cityModuleObj = "Hall/CityTile";
        map_->_moudleParentTrna = content_;
        helper_ = root_->AddComponent<ChooseLevelSvrollViewHelper>();
        helper_->_ScrollRect = scroll_;
        helper_->_startSpadding = kStart;
        helper_->_spadding = kGap;
        helper_->_levelModuleheight = kTile;
        helper_->_cloudAni = clouds_;
        helper_->_Choose = map_;
        // The map and the helper refer to each other, so both links have to be set before Init,
        // which lays out the tiles and scrolls.
        map_->_LevelSvrollViewHelper = helper_;
        sdk_->GetGameSelfData()->showLevelCount = 4;
        Hall().alreadyUnlockCitysIDs = {0, 1, 2};
    }
    HallDataAsset& Hall() { return data_->localSaveStruct.HallDataAsset; }
    engine::Vec2 Cloud(int i) const {
        const engine::Handle<engine::UiRect>* rects[] = {
            &clouds_->_cloud1Tran, &clouds_->_cloud2Tran, &clouds_->_cloud3Tran};
        return (*rects[i])->AnchoredPosition();
    }
    // Where the content comes to rest for a city above the first.
    static float MidScreen(int city) {
        const float y = static_cast<float>(kStart + city * (kGap + kTile));
        return -std::fabs(1280 * 0.5f - y) - kTile / 2;
    }

    engine::ScrollView* scroll_ = nullptr;
    engine::UiRect* content_ = nullptr;
    ChooseLevelCloudAni* clouds_ = nullptr;
    ChooseLevelsService* map_ = nullptr;
    ChooseLevelSvrollViewHelper* helper_ = nullptr;
};

TEST_F(ChooseLevelMapTest, TilesStackFromTheBottomAndTheMapScrollsToTheCityLeftLast) {
    // City 3 is not in the unlocked list, yet the map still scrolls to it: opening the map goes by
    // the city entered last, not by what is unlocked.
    Hall().curEnterCityID = 3;
    map_->Init();
    // 100 + 4 x 220 = 980, higher than the 500 of the view, so there is something to scroll.
    EXPECT_EQ(content_->SizeDelta().y, kStart + 4 * (kGap + kTile));
    const auto& tiles = map_->GetLevelMoudleServices();
    // Must stop here on a wrong count, since the loop below indexes four tiles.
    ASSERT_EQ(tiles.size(), 4u);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tiles[i]->GetNode()->LocalPosition().y, kStart + i * (kGap + kTile)) << i;
    // The scroll is animated, so its end position is read after 0.7 seconds and not straight after
    // the call.
    StepSeconds(0.7f);
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, MidScreen(3));

    // The order window's finger goes only to unlocked cities; city 0 is the bottom.
    helper_->PositionFingerCity(3);
    EXPECT_TRUE(log_.Contains("定位城市ID--->3 有误!"));
    helper_->PositionFingerCity(0);
    StepSeconds(0.7f);
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, 0);
    helper_->FlashScrollViewVlaue();  // the city unlocked last: 2
    StepSeconds(0.7f);
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, MidScreen(2));

    // Nothing entered yet: the map stays where it is.
    Hall().curEnterCityID = -1;
    map_->Init();
    StepSeconds(0.7f);
    // Still the -200 left by the scroll to city 2, although Init has laid out the map again.
    EXPECT_FLOAT_EQ(content_->AnchoredPosition().y, MidScreen(2));
}

TEST_F(ChooseLevelMapTest, TheCloudsPartAtTheTopOnceAndCloseBelowIgnoringRequestsMidWay) {
    map_->Init();  // resets the clouds
    EXPECT_EQ(Cloud(0), (engine::Vec2{-200, 500}));
    helper_->FlashScrollView({0, 0.9f});
    // If this request were kept and carried out later, the clouds would not stay parted in the
    // checks that follow.
    helper_->FlashScrollView({0, 0.5f});  // still parting: ignored
    StepSeconds(0.4f);
    // The clouds move by their own size of 100 x 50: the outer two go 100 to the sides, and the
    // middle one goes 50 up, from 560 to 610.
    EXPECT_EQ(Cloud(0), (engine::Vec2{-300, 500}));
    EXPECT_EQ(Cloud(1), (engine::Vec2{300, 500}));
    EXPECT_EQ(Cloud(2), (engine::Vec2{0, 610}));
    EXPECT_TRUE(clouds_->_isshow);
    EXPECT_FALSE(clouds_->_isclose);
    helper_->FlashScrollView({0, 1});  // open already: nothing
    // Just below the top is enough to close them: 0.9 opened the clouds and 0.84 closes them, so
    // the limit lies between the two.
    helper_->FlashScrollView({0, 0.84f});
    StepSeconds(0.4f);
    // Closing has to return them exactly to the resting places, or they would drift a little with
    // each visit to the top.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Cloud(i).x, i == 0 ? -200 : i == 1 ? 200 : 0) << i;
    EXPECT_EQ(Cloud(2).y, 560);
    EXPECT_FALSE(clouds_->_isshow);
    EXPECT_TRUE(clouds_->_isclose);

    // Scrolling the view itself reaches the clouds.
    scroll_->SetVerticalNormalized(1);
    StepSeconds(0.4f);
    EXPECT_TRUE(clouds_->_isshow);
}

}  // namespace
