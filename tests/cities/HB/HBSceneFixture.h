#pragma once

// The shipped scene of HB (河北, content/scenes/HB.json) with the
// shipped configuration and texts, as the game loads it, for tests that play
// it by taps, with the names of its panels and the steps its tests share.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "cities/HB/LevelSceneMananger_HB.h"
#include "data/DataManager.h"
#include "engine/core/Node.h"
#include "engine/random/RandomGenerator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/tasks/ATBaseMananger.h"
#include "level/tasks/AT_TriggerElement.h"
#include "tests/engine/content/ContentTestFiles.h"
#include "tests/support/RepoRoot.h"
#include "tests/support/level/CitySceneFixture.h"

namespace hbscene {

constexpr int kCityID = 19;

inline const std::string kPanels = "Canvas_Panels/SceneGamePanelMananger/";
inline const std::string kGrid = kPanels + "Game2_XXBX_HB/main/";
inline const std::string kRooms = kPanels + "Game4_GTHT_HB/main/";
inline const std::string kRestaurant = kPanels + "Game5_NJSHT_HB/main/";
inline const std::string kHotel = kPanels + "Game6_FGJX_HB/main/";
inline const std::string kKeypad = kPanels + "Game0_SC_HB/main/";

class HBSceneTest : public cityscene::ShippedCitySceneTest {
protected:
    HBSceneTest() : ShippedCitySceneTest("HB", kCityID, "ATBaseMananger_HB") {}

    // A visit with the slots' souvenirs taken before and `record` as the
    // city's level text (none: the text as the last visit left it);
    // `beforeRestore` runs once the tasks have started
    // and before the five-visit find puts its progress back (0.1 s later).
    void Visit(std::initializer_list<int> finished = {}, const char* record = nullptr,
               const std::function<void()>& beforeRestore = {}, uint64_t seed = 1) {
        Finished(finished);
        if (record) SetRecord(record);
        if (!beforeRestore) {
            LoadShipped(seed);
            return;
        }
        const std::string text =
            qvtest::ReadFile(qvtest::RepoRoot() / "content/scenes" / (code_ + ".json"));
        ASSERT_FALSE(text.empty());
        engine::Random::SetSeed(seed);
        LoadCity(code_, text);
        beforeRestore();
        StepFrames(3);
        StepSeconds(2.1);
        bar_ = Level()->CollectBox();
        ASSERT_TRUE(bar_);
    }
    // A record from its list, as the game writes it.
    static std::string RecordOf(const std::vector<int>& list) {
        std::string s = R"({"usedNum":[)";
        for (size_t i = 0; i < list.size(); ++i) s += (i ? "," : "") + std::to_string(list[i]);
        return s + "]}";
    }
    void SetRecord(const std::string& text) {
        data_->BaseIDGetLevelData(kCityID)->levelInfo = text;
    }
    std::string RecordText() const { return data_->BaseIDGetLevelData(kCityID)->levelInfo; }
    static LevelSceneMananger_HB* HB() {
        return dynamic_cast<LevelSceneMananger_HB*>(LevelSceneMananger::Instance());
    }
    std::vector<int> Record() const { return HB() ? HB()->GetData1() : std::vector<int>{}; }

    // A press on a UI button as a player's would reach it: only while it
    // shows, takes presses and its image takes taps.
    static bool Press(const std::string& path) {
        engine::Node* n = At(path);
        auto* image = n ? n->GetComponent<engine::Image>() : nullptr;
        if (!image || !image->RaycastTarget()) return false;
        return PressAt(path);
    }
    // The giver wears its done (QMark) or failed (WMark) mark.
    static bool MarkShown(const std::string& giver, const std::string& mark) {
        engine::Node* n = At(giver + "/main/taskIconPos/" + mark);
        return n && n->LocalScale().x > 0.5f;
    }
    // A panel opened by a tap on its opener in the place.
    void Open(const std::string& opener, double wait = 0.5) {
        Tap(opener);
        StepSeconds(wait);
    }
};

}  // namespace hbscene
