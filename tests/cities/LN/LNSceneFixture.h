#pragma once

// Liaoning's shipped scene (content/scenes/LN.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps, with the steps its tests share.

#include <gtest/gtest.h>

#include <string>

#include "tests/support/level/CitySceneFixture.h"

namespace lnscene {

constexpr int kCityID = 25;

class LNSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    LNSceneTest() : ShippedCitySceneTest("LN", kCityID, "ATBaseMananger") {}

    // The task of `slot` as a T, given by a tap on its giver (its bubble
    // then shows for `wait` s).
    template <class T>
    T* Accept(int slot, double wait = 0.5) {
        T* task = Get<T>(TaskPath(slot));
        if (task) Ask(slot, wait);
        return task;
    }

    // The part `path` of the panel of `type` under the panel manager.
    static std::string Panel(const std::string& type, const std::string& path = "") {
        return PanelPath(type) + (path.empty() ? "" : "/" + path);
    }
    // A press on a UI button only while its image takes taps (PressAt).
    static bool Press(const std::string& path);
    // The failure pop-up open now.
    bool FailureOpen();
};

}  // namespace lnscene
