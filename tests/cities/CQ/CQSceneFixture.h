#pragma once

// Chongqing's shipped scene (content/scenes/CQ.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps: loaded with finished slots and a level record, its panels by name.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "tests/support/level/CitySceneFixture.h"

namespace cqscene {

constexpr int kCityID = 26;

// A panel's node under the panel canvas, e.g. Panel("Game3_LPZLH_CQ").
inline std::string Panel(const std::string& type) {
    return "Canvas_Panels/SceneGamePanelMananger/" + type;
}

class CQSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    CQSceneTest() : ShippedCitySceneTest("CQ", kCityID, "ATBaseMananger_CQ") {}

    void LoadCQ(std::initializer_list<int> finished = {}, const std::string& record = "",
                uint64_t seed = 1) {
        Finished(finished);
        data_->BaseIDGetLevelData(kCityID)->levelInfo = record;
        LoadShipped(seed);
    }
    std::string Record() { return data_->BaseIDGetLevelData(kCityID)->levelInfo; }
    // A task of the scene by its slot.
    template <class T>
    T* Task(int slot) {
        return Get<T>(TaskPath(slot));
    }
    template <class T>
    T* PanelOf(const std::string& type) {
        return Get<T>(Panel(type));
    }
    // A press on a button of a panel: PANEL/main/PATH.
    bool PressIn(const std::string& type, const std::string& path) {
        return PressAt(Panel(type) + "/main/" + path);
    }
    bool PanelOpen(const std::string& type) { return ShownAt(Panel(type) + "/main"); }
};

}  // namespace cqscene
