#pragma once

// The shipped scene of Lhasa (content/scenes/LS.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps, with the paths of its panels.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/level/CitySceneFixture.h"

namespace lsscene {

constexpr int kCityID = 17;

using cityscene::kPanels;
inline const std::string kLockPanel = kPanels + "TC_Game0_FXSB_LS/main/";
inline const std::string kPointerPanel = kPanels + "TC_Game1_ZX_LS/main/";
inline const std::string kWeighPanel = kPanels + "TC_Game2_YST_LS/main/";
inline const std::string kTrainPanel = kPanels + "TC_Game3_WZJQ_LS/main/";

class LSSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    LSSceneTest() : ShippedCitySceneTest("LS", kCityID, "ATBaseMananger") {}

    static bool PanelShown(const std::string& body) {
        return ShownAt(body.substr(0, body.size() - 1));
    }
};

}  // namespace lsscene
