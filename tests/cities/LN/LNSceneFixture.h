#pragma once

// Liaoning's shipped scene (content/scenes/LN.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps, with the steps its tests share.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "tests/support/level/CitySceneFixture.h"

namespace lnscene {

constexpr int kCityID = 25;

class LNSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    LNSceneTest() : ShippedCitySceneTest("LN", kCityID, "ATBaseMananger") {}

    // A visit with the slots' souvenirs taken before and `record` as the
    // city's level record.
    void Visit(std::initializer_list<int> finished = {}, const std::string& record = "",
               uint64_t seed = 1);
    std::string Record() const;
    void SetRecord(const std::string& record);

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
        return "Canvas_Panels/SceneGamePanelMananger/" + type + (path.empty() ? "" : "/" + path);
    }
    // A press on a UI button only while its image takes taps (PressAt).
    static bool Press(const std::string& path);
    // The failure pop-up open now.
    bool FailureOpen();
};

}  // namespace lnscene
