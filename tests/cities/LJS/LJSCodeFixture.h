#pragma once

// Laojun mountain's shipped scene for the code panels' tests, with this
// city's souvenir rows (a taken souvenir pays from them).

#include <array>
#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "data/SouvenirCFG.h"
#include "data/WCFGDataAsset.h"
#include "level/minigames/DigitWheel.h"
#include "tests/support/level/CitySceneFixture.h"

namespace ljscode {

class LJSCodeTest : public cityscene::CitySceneTest {
protected:
    LJSCodeTest() : CitySceneTest("LJS", 3) {}

    void SetUp() override {
        CitySceneTest::SetUp();
        auto& rows = CFGMananger::Instance()->CFG()->souvenirCfgDataAsset._SouvenirCfgs;
        for (int id = cityID_ * 15; id < cityID_ * 15 + 15; ++id) {
            SouvenirCFG row;
            row.souvenirID = id;
            row.cityBelongSouvenir = cityID_;
            row.souvenirCost = 100 + id;
            rows.push_back(row);
        }
    }

    // A tap on a scene element, only while its click area shows.
    static bool TapShown(const std::string& element) {
        if (!ShownAt(element + "/main/content")) return false;
        Tap(element);
        return true;
    }
    // The digit each wheel shows, read from its digit objects; -1 unless
    // exactly one of them shows.
    static std::vector<int> ShownDigits(const std::array<DigitWheel, 4>& wheels) {
        std::vector<int> out;
        for (const DigitWheel& w : wheels) {
            int shown = -1, count = 0;
            for (int d = 0; d < DigitWheel::kDigits; ++d)
                if (engine::Node* n = w.DigitNode(d); n && n->ActiveSelf()) shown = d, ++count;
            out.push_back(count == 1 ? shown : -1);
        }
        return out;
    }
    // The giver of `slot` wears its done (QMark) or failed (WMark) mark.
    static bool MarkShown(int slot, const std::string& mark) {
        engine::Node* n = At("task_" + std::to_string(slot) + "/giver_" + std::to_string(slot) +
                             "/main/taskIconPos/" + mark);
        return n && n->LocalScale().x > 0.5f;
    }
};

}  // namespace ljscode
