#pragma once

// Taiwan's shipped scene (content/scenes/TW.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps, with the names of its panels.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "level/tasks/ATBaseMananger.h"
#include "tests/support/level/CitySceneFixture.h"

namespace twscene {

constexpr int kCityID = 14;

inline const std::string kPanels = "Canvas_Panels/SceneGamePanelMananger/";
inline const std::string kOddPanel = kPanels + "Game0_ZBT_Control_TW/main/";
inline const std::string kDialPanel = kPanels + "Game1_SJGL_Control_TW/main/";
inline const std::string kPathPanel = kPanels + "Game2_DJCB_Control_TW/main/";
inline const std::string kLockPanel = kPanels + "Game3_EZJZW_Control_TW/main/";

class TWSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    TWSceneTest() : ShippedCitySceneTest("TW", kCityID, "ATBaseMananger") {}

    // A press on a panel's button, `times` times.
    static void PressTimes(const std::string& path, int times) {
        for (int i = 0; i < times; ++i) PressAt(path);
    }
    // The giver wears its done (QMark) or failed (WMark) mark.
    static bool MarkShown(const std::string& giver, const std::string& mark) {
        engine::Node* n = At(giver + "/main/taskIconPos/" + mark);
        return n && n->LocalScale().x > 0.5f;
    }
};

}  // namespace twscene
