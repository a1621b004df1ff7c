#pragma once

// Hong Kong's shipped scene (content/scenes/HK.json) with the shipped
// configuration and texts, as the game loads it, for tests that play it by
// taps, with the scene clock set where a test needs it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cities/HK/DayAndNightControl_HK.h"
#include "data/CFGMananger.h"
#include "foundation/startup/TipsFcService.h"
#include "foundation/startup/TipsMgr.h"
#include "level/SceneClock.h"
#include "level/minigames/BaseGamePanel.h"
#include "tests/support/level/CitySceneFixture.h"

namespace hkscene {

constexpr int kCityID = 30;

class HKSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    HKSceneTest() : ShippedCitySceneTest("HK", kCityID, "ATBaseMananger") {}

    void LoadHK(uint64_t seed = 1) { LoadShipped(seed); }

    DayAndNightControl_HK* Clock() { return Get<DayAndNightControl_HK>("DayNightClock"); }
    bool IsNight() { return Clock()->dayInfo == DayAndNightControl_HK::DayNightTime::Night; }
    // The scene clock set to h:m:s, as the script command does; one frame
    // lets it step (one second on) and act on it. A day or night that
    // begins then is left to fade in (1 s, the clock standing still).
    void SetTime(int h, int m, int s = 0) {
        ASSERT_TRUE(sceneclock::SetTimeOfDay(h * 3600 + m * 60 + s));
        StepFrames(1);
        for (int i = 0; i < 120 && Clock()->isChanging; ++i) StepFrames(1);
    }

    // Panel `path` (under the panels' canvas) and whether it shows.
    static std::string Panel(const std::string& type) {
        return "Canvas_Panels/SceneGamePanelMananger/" + type;
    }
    template <class P>
    P* PanelOf(const std::string& type) {
        return Get<P>(Panel(type));
    }
    bool PanelOpen(const std::string& type) {
        auto* p = Get<BaseGamePanel>(Panel(type));
        return p && p->IsOpen();
    }
    // The toast's text as it shows ("" without one).
    static std::string Toast() {
        TipsMgr* tips = TipsMgr::Instance();
        TipsFcService* toast = tips ? tips->GetTipsFc() : nullptr;
        return toast && toast->content ? toast->content->GetText() : std::string();
    }
};

}  // namespace hkscene
