#pragma once

// Tengwang pavilion's shipped scene for the chain's rooms and the grid walk:
// the city's souvenir rows (a taken souvenir pays from them), the lose flow's
// answers and the city record.

#include <string>

#include "data/CFGMananger.h"
#include "data/SouvenirCFG.h"
#include "data/WCFGDataAsset.h"
#include "engine/android/DesktopSdk.h"
#include "tests/cities/TWG/TWGSceneFixture.h"

namespace twgrooms {

class TWGRoomsTest : public twgscene::TWGSceneTest {
protected:
    void SetUp() override {
        TWGSceneTest::SetUp();
        auto& rows = CFGMananger::Instance()->CFG()->souvenirCfgDataAsset._SouvenirCfgs;
        for (int id = twgscene::kCityID * 15; id < twgscene::kCityID * 15 + 15; ++id) {
            SouvenirCFG row;
            row.souvenirID = id;
            row.cityBelongSouvenir = twgscene::kCityID;
            row.souvenirCost = 100 + id;
            rows.push_back(row);
        }
    }

    std::string& Record() { return data_->BaseIDGetLevelData(twgscene::kCityID)->levelInfo; }

    // The giver's done (QMark) or failed (WMark) mark shows.
    static bool MarkShown(const std::string& giver, const std::string& mark) {
        engine::Node* n = At(giver + "/main/taskIconPos/" + mark);
        return n && n->ActiveInHierarchy() && n->LocalScale().x > 0.5f;
    }
};

}  // namespace twgrooms
