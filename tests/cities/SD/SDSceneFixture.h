#pragma once

// Shandong's shipped scene (content/scenes/SD.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps, with the steps its tests share.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "level/minigames/BaseGamePanel.h"
#include "tests/support/level/CitySceneFixture.h"

namespace sdscene {

constexpr int kCityID = 23;

class SDSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    SDSceneTest() : ShippedCitySceneTest("SD", kCityID, "ATBaseMananger") {}

    // A visit with the slots' souvenirs taken before.
    void Visit(std::initializer_list<int> finished = {}, uint64_t seed = 1) {
        Finished(finished);
        LoadShipped(seed);
    }

    // A fresh visit with slot `slot`'s task given by a tap on its giver.
    template <class Task>
    Task* Start(int slot, std::initializer_list<int> finished = {}, double wait = 0.1) {
        Visit(finished);
        Task* task = Get<Task>(TaskPath(slot));
        EXPECT_TRUE(task);
        if (!task) return nullptr;
        Tap(Giver(slot));
        EXPECT_TRUE(task->isTaskTrigger);
        StepSeconds(wait);
        return task;
    }

    // The panel of `type` under the panel manager, and a part of its body.
    static std::string Panel(const std::string& type) {
        return "Canvas_Panels/SceneGamePanelMananger/" + type;
    }
    static std::string PanelPart(const std::string& type, const std::string& part) {
        return Panel(type) + "/main/" + part;
    }
    // The next rewarded ad ready and ending with `result`.
    void ReadyAd(engine::AdResult result) {
        ad_->LoadReward();
        StepFrames(2);
        NextAd(result);
    }
    // The panel's skip bought with a watched ad, and its pop-up's first 0.5 s.
    void SkipByAd(BaseGamePanel& panel) {
        ReadyAd(engine::AdResult::Completed);
        panel.OnClickSkipButton();
        StepSeconds(0.5);
    }

    // The 2D box on the node at `path` itself (a panel's tappable part) is
    // on and shown; a tap on it only then.
    static bool OwnBoxOn(const std::string& path);
    static bool TapOwn(const std::string& path) {
        if (!OwnBoxOn(path)) return false;
        Tap(path);
        return true;
    }
    // The panel opened by a tap on its opener, once its pop-in is over.
    template <class P>
    P* Open(const std::string& opener, const std::string& type) {
        Tap(opener);
        StepSeconds(0.5);
        return Get<P>(Panel(type));
    }
};

}  // namespace sdscene
