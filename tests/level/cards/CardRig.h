#pragma once

// A city level with the game's own card layouts: the level hub's run
// managers, the pop-up factory on "Canvas_Level_TC" creating the souvenir,
// product, handbook, souvenir-taken and hint-offer pop-ups from the shipped
// resources, and small tables (souvenirs, products, map rows, orders).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "data/MapCFG.h"
#include "data/OrderCFG.h"
#include "data/SpecialtyCFG.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "level/LevelCommonEffectMgr.h"
#include "tests/engine/content/ContentTestFiles.h"
#include "tests/support/level/LevelHubRig.h"

namespace cardtest {

inline std::string ShippedResource(const std::string& name) {
    std::ifstream in(qvtest::RepoRoot() / "content/resources/LevelCommonRes" / (name + ".json"));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class CardRig : public levelhub::LevelHubTest {
protected:
    static constexpr const char* kPopups[] = {"SouInfoTC_Level",    "CollectInfoTC_Level",
                                              "HandBookTC_Level",   "SouvenirGotTC",
                                              "RecommCountIsAddTC", "RecommendBox"};

    void WriteContent() override {
        LevelHubTest::WriteContent();
        for (const char* name : kPopups)
            PutShipped(std::string("resources/LevelCommonRes/") + name + ".json");
    }

    void SetUp() override {
        LevelHubTest::SetUp();
        FillTables();
    }

    // Souvenir i of every city is called "纪念品<abs id>" and has hints; the
    // products of cities 0 to 2, "特产<abs id>"; map rows of cities 0 to 2.
    void FillTables() {
        WCFGDataAsset* cfg = CFGMananger::Instance()->CFG();
        for (SouvenirCFG& row : cfg->souvenirCfgDataAsset._SouvenirCfgs) {
            const std::string id = std::to_string(row.souvenirID);
            row.souvenirName = "纪念品" + id;
            row.souvenirDescription = "描述" + id;
            row.souvenirTips = "攻略" + id;
            row.triggerInfo = "发布人" + id;
        }
        cfg->specialtyCfgDataAsset._SpecialtyCfgs.clear();
        for (int id = 0; id < 24; ++id) {
            SpecialtyCFG row;
            row.specialtyID = id;
            row.specialtyName = "特产" + std::to_string(id);
            row.specialtyDescription = "特产描述" + std::to_string(id);
            row.cityBelongSpecialty = id / 8;
            cfg->specialtyCfgDataAsset._SpecialtyCfgs.push_back(row);
        }
        for (int city = 0; city < 3; ++city) {
            MapCFG row;
            row._mapID = city;
            row._mapName = "城市" + std::to_string(city);
            row._unlockThreshold = 5 + city;
            cfg->mapCfgDataAsset._mapCfgs.push_back(row);
        }
    }

    // The board holds one order per entry: {absolute product id, count}.
    void SetOrders(const std::vector<std::pair<int, int>>& goods) {
        WCFGDataAsset* cfg = CFGMananger::Instance()->CFG();
        cfg->orderCfgDataAsset._allOrderCfgs.clear();
        data_->localSaveStruct.OrderDataAsset.ordersIDs.clear();
        for (const auto& [id, count] : goods) {
            OrderCFG order;
            order._orderID = static_cast<int>(cfg->orderCfgDataAsset._allOrderCfgs.size());
            OrderCFGItem item;
            item._orderItemID = id;
            item._orderItemCoutn = count;
            order._orderItems.push_back(item);
            data_->localSaveStruct.OrderDataAsset.ordersIDs.push_back(order._orderID);
            cfg->orderCfgDataAsset._allOrderCfgs.push_back(order);
        }
    }

    // The level's pop-up layer with the shipped layouts.
    void AddPopupLayer() {
        engine::Node* layer = engine::Node::Create("Canvas_Level_TC");
        layer->AddComponent<engine::Canvas>();
        popups_ = layer->AddComponent<LevelCommonEffectMgr>();
        popups_->souInfoTC_Level_Pref = "LevelCommonRes/SouInfoTC_Level";
        popups_->collectInfoTC_Level_Pref = "LevelCommonRes/CollectInfoTC_Level";
        popups_->handBookTC_Level_Pref = "LevelCommonRes/HandBookTC_Level";
        popups_->souvenirGotTC_YJPref = "LevelCommonRes/SouvenirGotTC";
        popups_->recommCountIsAddTC_Pref = "LevelCommonRes/RecommCountIsAddTC";
    }

    // A city scene with only the level manager, then the pop-up layer.
    void Enter(const std::string& city) {
        LoadCity(city, ManagerOnly());
        AddPopupLayer();
        StepFrames(1);
        log_.Clear();
    }

    LevelCommonEffectMgr* popups_ = nullptr;
};

}  // namespace cardtest
