#pragma once

// Emei's shipped scene, for its three scene riddles: the lamps (slot 3), the
// animals' riddle (slot 4) and the tea orders (slot 5), with their texts set.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "tests/support/level/CitySceneFixture.h"

namespace emsriddle {

constexpr int kLamps = 4;
inline const std::vector<std::string> kClues = {"线索0", "线索1", "线索2", "线索3"};
inline const std::vector<std::string> kIdle = {"闲话0", "闲话1", "闲话2", "闲话3"};

class EMSRiddleTest : public cityscene::CitySceneTest {
protected:
    EMSRiddleTest() : CitySceneTest("EMS", 2) {}

    // The shipped scene; every slot but `finished` is offered at its giver.
    void LoadRiddles(std::initializer_list<int> finished = {}) {
        SetTexts({{200, "要茶"},
                  {201, "要菜"},
                  {207, "线索0"},
                  {208, "线索1"},
                  {209, "线索2"},
                  {210, "线索3"},
                  {211, "闲话0"},
                  {212, "闲话1"},
                  {213, "闲话2"},
                  {214, "闲话3"},
                  {215, "开场"},
                  {216, "提示"}});
        Finished(finished);
        LoadShipped();
        log_.Clear();
        eventsBefore_ = Events().size();
    }

    static void TapGiver(int slot) { Tap("giver_" + std::to_string(slot)); }
    static void TapItem(int slot, int i) { Tap(Item(slot, i)); }

    // Analytics events `e` sent since the scene was loaded.
    size_t CountEvents(const std::string& e) {
        std::vector<std::string> all = Events();
        const auto from =
            all.begin() + static_cast<std::ptrdiff_t>(std::min(eventsBefore_, all.size()));
        return static_cast<size_t>(std::count(from, all.end(), e));
    }
    // The failure was reported once, to the analytics and to the bar.
    void ExpectFailedOnce(int slot) {
        EXPECT_EQ(CountEvents("jnp_sb_n " + std::to_string(slot + 15 * cityID_)), 1u);
        EXPECT_EQ(log_.Count("手动使任务失败！"), 1u);
        EXPECT_FALSE(log_.Contains("任务已结束，忽略"));
    }

    size_t eventsBefore_ = 0;
};

}  // namespace emsriddle
