#pragma once

// The shipped scene of Yunnan (content/scenes/YN.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps, with the steps its tests share.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "tests/support/level/CitySceneFixture.h"

namespace ynscene {

constexpr int kCityID = 24;

class YNSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    YNSceneTest() : ShippedCitySceneTest("YN", kCityID, "ATBaseMananger_YN") {}

    // A visit with the slots' souvenirs taken before, its draws seeded.
    void Visit(std::initializer_list<int> finished = {}, uint64_t seed = 1);

    // A fresh visit with slot `slot`'s task given by a tap on its giver;
    // null (and a failure) when the slot holds no Task or it was refused.
    template <class Task>
    Task* Start(int slot, std::initializer_list<int> finished = {}, uint64_t seed = 1) {
        Visit(finished, seed);
        auto* task = Get<Task>(TaskPath(slot));
        EXPECT_TRUE(task) << slot;
        if (!task) return nullptr;
        Tap(Giver(slot));
        EXPECT_TRUE(task->isTaskTrigger) << slot;
        return task->isTaskTrigger ? task : nullptr;
    }

    // The panel of component type `type` (its node is named so).
    static std::string Panel(const std::string& type) {
        return "Canvas_Panels/SceneGamePanelMananger/" + type;
    }
    static bool PanelOpen(const std::string& type) { return ShownAt(Panel(type) + "/main"); }
    // A finger's tap on a part of a panel (PATH under its body).
    bool TapPanel(const std::string& type, const std::string& part) {
        return TapScreen(Panel(type) + "/main/" + part);
    }
};

}  // namespace ynscene
