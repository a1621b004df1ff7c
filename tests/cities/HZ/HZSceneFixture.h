#pragma once

// The shipped scene of HZ (杭州, content/scenes/HZ.json) with the
// shipped configuration and texts, as the game loads it, for tests that play
// it by taps, with the paths of its panels.

#include <gtest/gtest.h>

#include <string>

#include "foundation/startup/TipsFcService.h"
#include "foundation/startup/TipsMgr.h"
#include "tests/support/level/CitySceneFixture.h"

namespace hzscene {

constexpr int kCityID = 18;

inline const std::string kPanels = "Canvas_Panels/SceneGamePanelMananger/";
inline const std::string kCutting = kPanels + "TC_Game0_FNTK_HZ/main/";
inline const std::string kLock = kPanels + "TC_Game1_DJJ_HZ/main/";
inline const std::string kCatch = kPanels + "TC_Game2_BQLJS_HZ/main/";
inline const std::string kColouring = kPanels + "TC_Game3_LP_HZ/main/";
inline const std::string kFloor1 = kPanels + "TC_Game4_1_SCBGL_HZ/main/";
inline const std::string kFloor2 = kPanels + "TC_Game4_2_SCBGL_HZ/main/";
inline const std::string kFloor3 = kPanels + "TC_Game4_3_SCBGL_HZ/main/";
inline const std::string kFloor4 = kPanels + "TC_Game4_4_SCBGL_HZ/main/";
inline const std::string kFloor5 = kPanels + "TC_Game4_5_SCBGL_HZ/main/";

class HZSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    HZSceneTest() : ShippedCitySceneTest("HZ", kCityID, "ATBaseMananger") {}

    // The panel component of type T (its root is named by its type).
    template <class T>
    static T* Panel(const std::string& type) {
        return Get<T>(kPanels + type);
    }
    // A press on a panel's button `times` times.
    static void PressTimes(const std::string& path, int times) {
        for (int i = 0; i < times; ++i) PressAt(path);
    }
    // The toast's line as it shows ("" without one).
    static std::string Toast() {
        TipsFcService* toast = TipsMgr::Instance() ? TipsMgr::Instance()->GetTipsFc() : nullptr;
        return toast && toast->content ? toast->content->GetText() : std::string();
    }
};

}  // namespace hzscene
