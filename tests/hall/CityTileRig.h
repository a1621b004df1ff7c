/*
 * Runs real city tiles inside a scroll view, so a test can press a tile's button and read the
 * effect in the save, the toast or the dialog. SetUp fills texts and tables first, then creates
 * the hall, the map and its scroll helper; the tiles appear when a test calls BuildMap, which
 * leaves room to alter the save or a table row beforehand. Starting a guide, refreshing orders and
 * filling the reward window go through replaceable links, which here just record the call in the
 * fixture. Those links outlive a test, so TearDown must put them back.
 */
#pragma once

// The city map with tiles made from the shipped tile template, over the
// hall's window factory (toast, dialog, level choice, order and reward
// windows), the hall's front for gold, and small city and map tables.

#include <memory>
#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "data/CityCFG.h"
#include "data/MapCFG.h"
#include "data/WLocalLizationAsset.h"
#include "engine/content/ContentHandles.h"
#include "engine/ui/ScrollView.h"
#include "hall/map/ChooseLevelSvrollViewHelper.h"
#include "hall/map/ChooseLevelsService.h"
#include "hall/map/LevelChooseWindow.h"
#include "hall/map/LevleAssetDownLoader.h"
#include "hall/map/LevleModuelService.h"
#include "hall/room/HallRoomService.h"
#include "hall/room/PlayerInfoService.h"
#include "platform/GameSelfDataCFG.h"
#include "tests/level/windows/HallWindowRig.h"

namespace citytile {

namespace sb = qvtest::scene;

// Ids 60 to 63 go to the toast template and 70 to 74 to the dialog template, so the two sets share
// no value.
enum Part { kToast = 60, kAni, kPanel, kGroup, kText = 70, kCancel, kConfirm, kInfo, kTv };

// Every cost is 100 gold per city id; every map row has a threshold of 6
// of 15 souvenirs and a province, but city 2 (a municipality).
constexpr int kRows = 8;
// Fewer than kRows, so cities 6 and 7 have table rows but no tile, and city 5 is not the last row
// unless a test trims the table.
constexpr int kShown = 6;
// The same string is stored as text 30073 and as city 2's province name; that match marks the
// municipality.
inline const std::string kNoProvince = "无省";

// A content operation the test completes by hand.
class FakeOp : public engine::ContentOperation {
public:
    int64_t size = 0;
};

class CityTileTest : public hallwindows::HallWindowTest {
protected:
    void WriteWindows() override {
        PutShipped("templates/HallRoom_CityModule.json");
        PutWindow("TipsPopUps", hallwindows::ToastTemplate(kToast, kAni, kPanel, kGroup));
        PutWindow("Tips", hallwindows::TipsTemplate(3, kText, kCancel, kConfirm, kInfo, kTv));
        PutWindow("LevelChoose", hallwindows::WindowTemplate("LevelChooseWindow", 0));
        PutWindow("Orders", hallwindows::WindowTemplate("HallWindowBase", 0));
        PutWindow("Reward", hallwindows::WindowTemplate("HallWindowBase", 0));
    }

    void SetUp() override {
        HallWindowTest::SetUp();
        factory_->_tipsPopUpsObj = "Hall/TipsPopUps";
        factory_->_tipsObj = "Hall/Tips";
        factory_->_levelChooseObj = "Hall/LevelChoose";
        factory_->_orderWindowObj = "Hall/Orders";
        factory_->_getRewardObj = "Hall/Reward";
        // Texts and tables come before the hall and the map, whose start and Init may read them.
        SetTexts();
        SetTables();
        sdk_->GetGameSelfData()->showLevelCount = kShown;

        engine::Node* hallNode = engine::Node::Create("HallRoom");
        hall_ = hallNode->AddComponent<HallRoomService>();
        hall_->_PlayerInfoService = hallNode->AddComponent<PlayerInfoService>();
        HallRoomService::links.guidePresent = [] { return true; };
        // The second argument, a callback, is left unnamed and is not called, so a guide started
        // here does not report its end.
        HallRoomService::links.startGuide = [this](int nav, std::function<void()>) {
            guides_.push_back(nav);
        };
        HallRoomService::links.flashAllOrders = [this](HallWindowBase&) { ++orderFlashes_; };
        HallRoomService::links.rewardWindowInit = [this](HallWindowBase&, engine::Behaviour& t) {
            rewardTiles_.push_back(&t);
        };

        engine::Node* view = engine::Node::Create("CityScroll", root_);
        view->AddComponent<engine::UiRect>()->SetSizeDelta({720, 500});
        auto* scroll = view->AddComponent<engine::ScrollView>();
        content_ = engine::Node::Create("Content", view)->AddComponent<engine::UiRect>();
        scroll->SetContent(content_);
        scroll->SetMovement(engine::ScrollView::Movement::Unrestricted);
        map_ = root_->AddComponent<ChooseLevelsService>();
        map_->_cityModuleObj = "HallRoom_CityModule";
        map_->_moudleParentTrna = content_;
        helper_ = root_->AddComponent<ChooseLevelSvrollViewHelper>();
        helper_->_ScrollRect = scroll;
        helper_->_startSpadding = 100;
        helper_->_spadding = 20;
        helper_->_levelModuleheight = 230;
        // Map and helper refer to each other, so both directions have to be set by hand.
        helper_->_Choose = map_;
        map_->_LevelSvrollViewHelper = helper_;

        // City 4 is thus the next to unlock, at 400 of the 1000 gold, while city 5 waits behind
        // it. Most tile tests build on this start.
        Hall().alreadyUnlockCitysIDs = {0, 1, 2, 3};
        Gold() = 1000;
        StepFrames(1);  // the hall's start
        // Drops any guide the hall asked for in its first frame, so that guides_ holds just what
        // the test itself causes.
        guides_.clear();
    }
    void TearDown() override {
        // The links are static and their lambdas capture this fixture; left in place, they would
        // point at a destroyed object in the next test.
        HallRoomService::links = {};
        // The downloader's content access is static too, so a replacement put in by a test must
        // not reach the next one.
        LevleAssetDownLoader::content = LevleAssetDownLoader::EngineContent();
        HallWindowTest::TearDown();
    }

    // Each text is "T" and its id, so an expected string such as "T20005" tells which text was
    // chosen.
    void SetTexts() {
        WLocalLizationAsset* texts = CFGMananger::Instance()->LocalizationData();
        texts->languages.resize(1);
        for (int id : {20000, 20005, 20032, 20033, 20034, 30002, 30003, 30004, 30005, 30006, 30007})
            texts->languages[0].dynamicTextDic.Set(id, "T" + std::to_string(id));
        texts->languages[0].dynamicTextDic.Set(30073, kNoProvince);
    }
    // Clears both tables, then refills them in id order, so a row's index equals its city id,
    // which MapRow relies on. City 0 costs nothing and city 5 costs 500.
    void SetTables() {
        WCFGDataAsset* cfg = CFGMananger::Instance()->CFG();
        cfg->cityCfgDataAsset._cityCfgs.clear();
        cfg->mapCfgDataAsset._mapCfgs.clear();
        for (int id = 0; id < kRows; ++id) {
            CityCFG city;
            city._cityID = id;
            city._unlockCost = 100 * id;
            cfg->cityCfgDataAsset._cityCfgs.push_back(city);
            MapCFG map;
            map._mapID = id;
            map._mapName = "城" + std::to_string(id);
            map._mapProvinceName = id == 2 ? kNoProvince : "省" + std::to_string(id);
            map._unlockThreshold = 6;
            map._maxCount = 15;
            cfg->mapCfgDataAsset._mapCfgs.push_back(map);
        }
    }
    // A reference into the live table: change the row before BuildMap so that the tiles read it,
    // and do not keep it across a resize of the table.
    MapCFG& MapRow(int city) {
        return CFGMananger::Instance()->CFG()->mapCfgDataAsset._mapCfgs[city];
    }

    // Builds the map's tiles (cities 0 to kShown − 1) and lets their tweens end.
    void BuildMap() {
        // May be called again after the save or a table has changed; the tiles are then refreshed.
        map_->Init();
        StepSeconds(0.7);
    }
    // Valid after BuildMap, for cities 0 to 5; the index is not checked.
    LevleModuelService* Tile(int city) { return map_->GetLevelMoudleServices()[city].Get(); }

    HallDataAsset& Hall() { return data_->localSaveStruct.HallDataAsset; }
    int& Gold() { return data_->localSaveStruct.PlayerDataAsset.goldCount; }
    LevelData& Level(int city) {
        return *data_->localSaveStruct.LevelDataAsset.GetLevelDataForID(city);
    }
    // Sets the first count flags and clears the rest, so it can also take souvenirs away. The
    // number of flags stays as it is: 3 of 15 makes a share of 20%.
    void GetSouvenirs(int city, int count) {
        auto& flags = Level(city).souvenirIsGet;
        for (int i = 0; i < static_cast<int>(flags.size()); ++i) flags[i] = i < count;
    }

    // The toast's text ("" before any tip).
    std::string Toast() {
        TipsPopUpsWindow* tip = factory_->GetTipsPopUpsWindow();
        return tip && tip->_infoContent ? tip->_infoContent->GetText() : std::string();
    }
    TipsWindow* Dialog() { return factory_->GetTipsWindow(); }
    LevelChooseWindow* Choose() { return factory_->GetLevelChooseWindow<LevelChooseWindow>(); }

    // Looks at the node's own active flag; an unset handle counts as not shown.
    static bool Shown(const engine::Handle<engine::Node>& n) { return n && n->ActiveSelf(); }
    template <class C>
    static bool Shown(const engine::Handle<C>& c) {
        return c && c->GetNode()->ActiveSelf();
    }
    // The one shown entry of a list; -1 when none or several.
    static int ShownIndex(const std::vector<engine::Handle<engine::Node>>& list) {
        // Hidden, shown, hidden gives 1. A second shown entry returns -1 at once, so a list with
        // two faces on fails any check for a valid index.
        int found = -1;
        for (int i = 0; i < static_cast<int>(list.size()); ++i)
            if (Shown(list[i])) {
                if (found != -1) return -1;
                found = i;
            }
        return found;
    }

    HallRoomService* hall_ = nullptr;
    ChooseLevelsService* map_ = nullptr;
    ChooseLevelSvrollViewHelper* helper_ = nullptr;
    engine::UiRect* content_ = nullptr;
    std::vector<int> guides_;
    int orderFlashes_ = 0;
    std::vector<engine::Behaviour*> rewardTiles_;
};

}  // namespace citytile
