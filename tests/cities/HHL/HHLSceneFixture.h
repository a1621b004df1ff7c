#pragma once

// The Yellow Crane tower's shipped scene (content/scenes/HHL.json) with the
// shipped configuration and texts, as the game loads it, for tests that play
// it by taps.

#include <gtest/gtest.h>

#include <string>

#include "cities/HHL/LevelSceneMananger_HHL.h"
#include "foundation/startup/TipsFcService.h"
#include "foundation/startup/TipsMgr.h"
#include "level/minigames/BaseGamePanel.h"
#include "tests/support/level/CitySceneFixture.h"

namespace hhlscene {

constexpr int kCityID = 31;

class HHLSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    HHLSceneTest() : ShippedCitySceneTest("HHL", kCityID, "ATBaseMananger") {}

    void LoadHHL(uint64_t seed = 1) { LoadShipped(seed); }
    LevelSceneMananger_HHL* Manager() { return dynamic_cast<LevelSceneMananger_HHL*>(Level()); }

    static std::string Panel(const std::string& type) {
        return "Canvas_Panels/SceneGamePanelMananger/" + type + "/main/";
    }
    template <class P>
    P* PanelOf(const std::string& type) {
        return Get<P>("Canvas_Panels/SceneGamePanelMananger/" + type);
    }
    bool PanelOpen(const std::string& type) {
        auto* p = PanelOf<BaseGamePanel>(type);
        return p && p->IsOpen();
    }
    static std::string Toast() {
        TipsMgr* tips = TipsMgr::Instance();
        TipsFcService* toast = tips ? tips->GetTipsFc() : nullptr;
        return toast && toast->content ? toast->content->GetText() : std::string();
    }
};

}  // namespace hhlscene
