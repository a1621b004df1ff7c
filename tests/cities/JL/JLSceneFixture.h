#pragma once

// The shipped scene of JL (吉林, content/scenes/JL.json) with the
// shipped configuration and texts, as the game loads it, for tests that play
// it by taps: loaded with finished slots, its panels by name.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "engine/ui/Image.h"
#include "tests/support/level/CitySceneFixture.h"

namespace jlscene {

constexpr int kCityID = 27;

// A panel's node under the panel canvas, e.g. Panel("Game0_SJQ_JL").
inline std::string Panel(const std::string& type) {
    return "Canvas_Panels/SceneGamePanelMananger/" + type;
}

class JLSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    JLSceneTest() : ShippedCitySceneTest("JL", kCityID, "ATBaseMananger_JL") {}

    void LoadJL(std::initializer_list<int> finished = {}, uint64_t seed = 1) {
        Finished(finished);
        LoadShipped(seed);
    }
    template <class T>
    T* Task(int slot) {
        return Get<T>(TaskPath(slot));
    }
    template <class T>
    T* PanelOf(const std::string& type) {
        return Get<T>(Panel(type));
    }
    // PANEL/main/PATH, a part of an open panel.
    static std::string In(const std::string& type, const std::string& path) {
        return Panel(type) + "/main/" + path;
    }
    bool PressIn(const std::string& type, const std::string& path) {
        return PressAt(In(type, path));
    }
    // A player's press on an image button of a panel: only while its hit
    // test is on (the panels switch their buttons off that way).
    bool PressLive(const std::string& type, const std::string& path) {
        auto* img = Get<engine::Image>(In(type, path));
        return img && img->RaycastTarget() && PressIn(type, path);
    }
    bool PanelOpen(const std::string& type) { return ShownAt(Panel(type) + "/main"); }
};

}  // namespace jlscene
