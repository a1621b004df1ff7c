#pragma once

// Guangdong's shipped scene (content/scenes/GD.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps, with the steps its tests share.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/core/Node.h"
#include "tests/support/level/CitySceneFixture.h"

namespace gdscene {

constexpr int kCityID = 21;

class GDSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    GDSceneTest() : ShippedCitySceneTest("GD", kCityID, "ATBaseMananger_GD") {}

    // A visit with the slots' souvenirs taken before and `record` as the
    // city's level record.
    void Visit(std::initializer_list<int> finished = {}, const std::string& record = "",
               uint64_t seed = 1);
    std::string Record() const;

    // A fresh visit with slot `slot`'s task given by a tap on its giver.
    template <class Task>
    Task* Start(int slot, std::initializer_list<int> finished = {}) {
        Visit(finished);
        Task* task = Get<Task>(TaskPath(slot));
        EXPECT_TRUE(task);
        if (!task) return nullptr;
        Tap(Giver(slot));
        EXPECT_TRUE(task->isTaskTrigger);
        StepSeconds(0.1);
        return task;
    }

    // The panel of `type` under the panel manager.
    static std::string Panel(const std::string& type) {
        return "Canvas_Panels/SceneGamePanelMananger/" + type;
    }
    // A press on a UI button as a player's would reach it: active,
    // interactable, its image taking taps and drawn with some size.
    static bool PressButton(const std::string& path);
    // The toast's text as it shows ("" without one).
    static std::string Toast();
};

}  // namespace gdscene
