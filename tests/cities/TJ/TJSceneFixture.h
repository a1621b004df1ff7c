#pragma once

// Tianjin's shipped scene (content/scenes/TJ.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps, with the steps its tests share.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "tests/support/level/CitySceneFixture.h"

namespace tjscene {

constexpr int kCityID = 20;

class TJSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    TJSceneTest() : ShippedCitySceneTest("TJ", kCityID, "ATBaseMananger_TJ") {}

    // A fresh visit (an even count, so every task is offered) with slot
    // `slot`'s task given by a tap on its giver.
    template <class T>
    T* Start(int slot, std::initializer_list<int> finished = {}) {
        return ShippedCitySceneTest::Start<T>(slot, finished, R"({"playTimes":"1"})");
    }

    // How many plain bubbles on show in either chat layer say `line`.
    int Saying(const std::string& line) {
        return ShippedCitySceneTest::Saying(line) + ShippedCitySceneTest::Saying(line, true);
    }
    // A tap on a tap part at `path` itself: only while its box is on and it
    // has a size.
    static bool TapBox(const std::string& path);
};

}  // namespace tjscene
