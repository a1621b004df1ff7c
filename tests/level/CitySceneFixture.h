#pragma once

// A city's shipped scene (content/scenes/<CODE>.json) over the shipped level
// resources and the city's own pictures, as the game loads it,
// for tests that play it by taps. Each city's fixture names its code and id.

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/CFGMananger.h"
#include "data/WCFGDataAsset.h"
#include "data/WLocalLizationAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "engine/random/RandomGenerator.h"
#include "engine/render/Camera.h"
#include "engine/script/ScreenLocator.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "level/ElementContent.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/popups/ChallangeFailTC.h"
#include "level/popups/ChallangeSucTC.h"
#include "level/popups/GameAgainTC.h"
#include "level/tasks/ATBaseMananger.h"
#include "tests/data/CFGTestContent.h"
#include "tests/engine/content/ContentTestFiles.h"
#include "tests/level/popups/PopupRig.h"
#include "tests/support/RepoRoot.h"

namespace cityscene {

class CitySceneTest : public popuptest::PopupTest {
protected:
    // With `sounds` the city's own sounds load too (a test that hears them).
    CitySceneTest(std::string code, int cityID, bool sounds = false)
        : code_(std::move(code)), cityID_(cityID), sounds_(sounds) {}

    void WriteContent() override {
        PopupTest::WriteContent();
        PutShipped("sprites/" + code_);
        if (sounds_) PutShipped("audio/" + code_);
        PutShipped("templates/LevelCommonRes.json");
    }

    // The slots whose souvenirs were taken before this visit.
    void Finished(std::initializer_list<int> slots) {
        auto& flags = data_->BaseIDGetLevelData(cityID_)->souvenirIsGet;
        flags.assign(15, false);
        for (int s : slots) flags.at(s) = true;
    }
    // Loads the shipped scene with the draws seeded, and waits until its
    // taps open (2 s after its first frame).
    void LoadShipped(uint64_t seed = 1) {
        const std::string text =
            qvtest::ReadFile(qvtest::RepoRoot() / "content/scenes" / (code_ + ".json"));
        ASSERT_FALSE(text.empty());
        engine::Random::SetSeed(seed);
        LoadCity(code_, text);
        StepFrames(5);
        StepSeconds(2.1);
        bar_ = Level()->CollectBox();
        ASSERT_TRUE(bar_);
    }

    static engine::Node* At(const std::string& path) {
        return engine::Node::FindInScenes(path, true);
    }
    template <class T>
    static T* Get(const std::string& path) {
        engine::Node* n = At(path);
        return n ? n->GetComponent<T>() : nullptr;
    }
    // A tap on a scene element's click area (ELEMENT/main/content, or the
    // path itself when it names the content).
    static void Tap(const std::string& element) {
        engine::Node* content = At(element + "/main/content");
        if (!content) content = At(element);
        ASSERT_TRUE(content) << element;
        ::ElementContent* e = content->GetComponent<::ElementContent>();
        ASSERT_TRUE(e) << element;
        e->Click(false);
    }
    // A press on a UI button: only while it can be pressed.
    static bool PressAt(const std::string& path) {
        engine::Node* n = At(path);
        engine::Button* b = n ? n->GetComponent<engine::Button>() : nullptr;
        if (!b || !b->IsInteractable() || !n->ActiveInHierarchy()) return false;
        engine::PointerData pd;
        b->OnClick(pd);
        return true;
    }
    // A finger's tap on the object's screen point.
    bool TapScreen(const std::string& path) {
        engine::Node* n = At(path);
        std::optional<engine::Vec2> at = n ? engine::LocateOnScreen(n) : std::nullopt;
        if (!at) return false;
        engine::ScriptedInput input;
        input.Press(1, *at);
        StepFrames(1);
        input.Release(1);
        StepFrames(2);
        return true;
    }
    static bool ShownAt(const std::string& path) {
        engine::Node* n = At(path);
        return n && n->ActiveInHierarchy();
    }
    bool StepUntil(const std::function<bool()>& done, double limit = 15) {
        for (double t = 0; t < limit; t += 0.05) {
            if (done()) return true;
            StepSeconds(0.05);
        }
        return done();
    }
    // Every tap target of the scene's tasks and passers-by (the collect
    // manager's hidden products and the panels' UI left out) shows on screen
    // half a unit clear of the edges and above the level's bar (the bottom
    // fifth), with the view as near as it rests after a drag: it springs back
    // from the boundary's margin, so a target near the boundary may never show.
    void ExpectTapTargetsInReach(size_t atLeast) {
        auto* cam = Get<MobileTouchCamera>("Main Camera");
        engine::Camera* c = engine::Camera::Main();
        ASSERT_TRUE(cam && c);
        std::vector<engine::Node*> targets;
        for (engine::Node* root : engine::Engine::Get().Scenes().ActiveScene()->Roots())
            CollectTargets(root, targets);
        ASSERT_GE(targets.size(), atLeast);
        const float w = static_cast<float>(engine::Screen::Width());
        const float h = static_cast<float>(engine::Screen::Height());
        constexpr float kEdge = 40;
        for (engine::Node* n : targets) {
            const engine::Vec3 p = n->Position();
            cam->MoveCamTo(cam->GetClampToBoundaries(p, true));
            const engine::Vec3 s = c->WorldToScreenPoint(p);
            std::string name = n->Name();
            for (engine::Node* up = n->Parent(); up; up = up->Parent())
                name = up->Name() + "/" + name;
            EXPECT_TRUE(s.x >= kEdge && s.x <= w - kEdge && s.y >= 0.2f * h && s.y <= h - kEdge)
                << name << " at (" << p.x << ", " << p.y << ") rests at screen (" << s.x << ", "
                << s.y << ")";
        }
    }

    // The pop-ups of the level loaded last.
    static LevelCommonEffectMgr* Popups() { return LevelCommonEffectMgr::Instance(); }
    ChallangeSucTC* Success() { return Popups()->GetChallangeSucTC_YJTc(); }
    ChallangeFailTC* Failure() { return Popups()->GetChallangeFailTC_YJTc(); }
    GameAgainTC* Again() { return Popups()->GetGameAgainTC_YJTc(); }

    std::string code_;
    int cityID_;
    bool sounds_;

private:
    static void CollectTargets(engine::Node* n, std::vector<engine::Node*>& out) {
        if (n->Name() == "CollectMgr" || n->GetComponent<engine::UiRect>()) return;
        if (n->GetComponent<::ElementContent>()) out.push_back(n);
        for (int i = 0; i < n->ChildCount(); ++i) CollectTargets(n->GetChild(i), out);
    }
};

// The same over the shipped configuration and texts in place of the hub's
// small ones: the city's level row and the texts its tasks read.
// `taskManager` names the scene's task manager object.
class ShippedCitySceneTest : public CitySceneTest {
protected:
    ShippedCitySceneTest(std::string code, int cityID, std::string taskManager)
        : CitySceneTest(std::move(code), cityID), taskManager_(std::move(taskManager)) {}

    void SetUp() override {
        CitySceneTest::SetUp();
        CFGMananger* cfg = CFGMananger::Instance();
        ASSERT_TRUE(cfg);
        cfg->localLizationData.reset();
        cfg->SetWLocalizationDataAsset(
            cfgtest::LoadConfig<WLocalLizationAsset>("LocalLizationData"));
        cfg->cfg.reset();
        cfg->SetWCFGDataAsset(cfgtest::LoadConfig<WCFGDataAsset>("DataConfig"));
    }

    bool Taken(int slot) { return data_->BaseIDGetLevelData(cityID_)->souvenirIsGet.at(slot); }
    ATBaseMananger* Tasks() const { return Get<ATBaseMananger>(taskManager_); }

private:
    std::string taskManager_;
};

}  // namespace cityscene
