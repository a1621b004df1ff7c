#pragma once

// The shipped scene of HB (河北, content/scenes/HB.json) with the
// shipped configuration and texts, as the game loads it, for tests that play
// it by taps, with the names of its panels and the steps its tests share.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "cities/HB/LevelSceneMananger_HB.h"
#include "engine/core/Node.h"
#include "engine/ui/Image.h"
#include "tests/support/level/CitySceneFixture.h"

namespace hbscene {

constexpr int kCityID = 19;

using cityscene::kPanels;
inline const std::string kGrid = kPanels + "Game2_XXBX_HB/main/";
inline const std::string kRooms = kPanels + "Game4_GTHT_HB/main/";
inline const std::string kRestaurant = kPanels + "Game5_NJSHT_HB/main/";
inline const std::string kHotel = kPanels + "Game6_FGJX_HB/main/";
inline const std::string kKeypad = kPanels + "Game0_SC_HB/main/";

class HBSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    HBSceneTest() : ShippedCitySceneTest("HB", kCityID, "ATBaseMananger_HB") {}

    // A visit with the slots' souvenirs taken before and `record` as the
    // city's level text (none: the text as the last visit left it);
    // `beforeRestore` runs once the tasks have started
    // and before the five-visit find puts its progress back (0.1 s later).
    void Visit(std::initializer_list<int> finished = {}, const char* record = nullptr,
               const std::function<void()>& beforeRestore = {}, uint64_t seed = 1) {
        Finished(finished);
        if (record) SetRecord(record);
        LoadShipped(seed, beforeRestore);
    }
    // A record from its list, as the game writes it.
    static std::string RecordOf(const std::vector<int>& list) {
        std::string s = R"({"usedNum":[)";
        for (size_t i = 0; i < list.size(); ++i) s += (i ? "," : "") + std::to_string(list[i]);
        return s + "]}";
    }
    // The level text as it stands (Record() reads it as its list).
    std::string RecordText() const { return CitySceneTest::Record(); }
    static LevelSceneMananger_HB* HB() {
        return dynamic_cast<LevelSceneMananger_HB*>(LevelSceneMananger::Instance());
    }
    std::vector<int> Record() const { return HB() ? HB()->GetData1() : std::vector<int>{}; }

    // A press on a UI button as a player's would reach it: only while it
    // shows, takes presses and its image takes taps.
    static bool Press(const std::string& path) {
        engine::Node* n = At(path);
        auto* image = n ? n->GetComponent<engine::Image>() : nullptr;
        if (!image || !image->RaycastTarget()) return false;
        return PressAt(path);
    }
    // A panel opened by a tap on its opener in the place.
    void Open(const std::string& opener, double wait = 0.5) { Ask(opener, wait); }
};

}  // namespace hbscene
