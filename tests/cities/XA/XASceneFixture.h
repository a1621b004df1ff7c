#pragma once

// Xi'an's shipped scene (content/scenes/XA.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps: loaded with finished slots, its panels by name.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "tests/support/level/CitySceneFixture.h"

namespace xascene {

constexpr int kCityID = 28;

// A panel's node under the panel canvas, e.g. Panel("Game1_CB_XA").
inline std::string Panel(const std::string& type) {
    return "Canvas_Panels/SceneGamePanelMananger/" + type;
}

class XASceneTest : public cityscene::ShippedCitySceneTest {
protected:
    XASceneTest() : ShippedCitySceneTest("XA", kCityID, "ATBaseMananger") {}

    void LoadXA(std::initializer_list<int> finished = {}, uint64_t seed = 1) {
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
    // A press on a button of a panel: PANEL/main/PATH.
    bool PressIn(const std::string& type, const std::string& path) {
        return PressAt(Panel(type) + "/main/" + path);
    }
    bool PanelOpen(const std::string& type) { return ShownAt(Panel(type) + "/main"); }
};

}  // namespace xascene
