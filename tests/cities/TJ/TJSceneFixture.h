#pragma once

// Tianjin's shipped scene (content/scenes/TJ.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps, with the steps its tests share.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/chat/NormalChatModel.h"
#include "level/tasks/AT_TriggerElement.h"
#include "tests/support/level/CitySceneFixture.h"

namespace tjscene {

constexpr int kCityID = 20;

class TJSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    TJSceneTest() : ShippedCitySceneTest("TJ", kCityID, "ATBaseMananger_TJ") {}

    // A visit with the slots' souvenirs taken before and `record` as the
    // city's level record.
    void Visit(std::initializer_list<int> finished = {}, const std::string& record = "",
               uint64_t seed = 1) {
        Finished(finished);
        SetRecord(record);
        LoadShipped(seed);
    }
    void SetRecord(const std::string& record);
    std::string Record() const;

    // A fresh visit (an even count, so every task is offered) with slot
    // `slot`'s task given by a tap on its giver.
    template <class Task>
    Task* Start(int slot, std::initializer_list<int> finished = {}) {
        Visit(finished, R"({"playTimes":"1"})");
        Task* task = Get<Task>(TaskPath(slot));
        EXPECT_TRUE(task);
        if (!task) return nullptr;
        Tap(Giver(slot));
        EXPECT_TRUE(task->isTaskTrigger);
        StepSeconds(0.1);
        return task;
    }

    // The lines of the plain bubbles on show in either chat layer.
    std::vector<std::string> Bubbles();
    int Saying(const std::string& line) {
        const std::vector<std::string> all = Bubbles();
        return static_cast<int>(std::count(all.begin(), all.end(), line));
    }
    // The parts under `path` are drawn with some size: a bubble shrunk to
    // nothing cannot be hit.
    static bool Sized(const std::string& path);
    // A press on a UI button as a player's would reach it: only while its
    // image takes taps and it has a size.
    static bool PressButton(const std::string& path);
    // A tap on a tap part at `path` itself: only while its box is on and it
    // has a size.
    static bool TapBox(const std::string& path);
    static AT_TriggerElement* GiverOf(int slot) { return Get<AT_TriggerElement>(Giver(slot)); }
};

}  // namespace tjscene
