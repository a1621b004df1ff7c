#pragma once

// The shipped scene of the Hukou waterfall (content/scenes/HKPB.json) with
// the shipped configuration and texts, as the game loads it, for tests that
// play it by taps, with the names of its panels.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/level/CitySceneFixture.h"

namespace hkpbscene {

constexpr int kCityID = 22;

using cityscene::kPanels;
inline const std::string kSongPanel = kPanels + "TC_Game0_QuLuo_HKPB/main/";
inline const std::string kQuizPanel = kPanels + "TC_Game1_HESHEN_HKPB/main/";
inline const std::string kDuelPanel = kPanels + "TC_Game2_ZhanQi_HKPB/main/";
inline const std::string kWallPanel = kPanels + "TC_Game3_HeTu_HKPB/main/";
inline const std::string kPathPanel = kPanels + "TC_Game4_LongJiao_HKPB/main/";

class HKPBSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    HKPBSceneTest() : ShippedCitySceneTest("HKPB", kCityID, "ATBaseMananger") {}

    // The giver wears its done (QMark) or failed (WMark) mark, on show.
    static bool MarkShown(const std::string& giver, const std::string& mark) {
        return ShownAt(giver + "/main/taskIconPos/" + mark) &&
               CitySceneTest::MarkShown(giver, mark);
    }
};

}  // namespace hkpbscene
