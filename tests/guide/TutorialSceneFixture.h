/*
 * Loads the shipped tutorial scene for tests and gives them direct handles to its level manager
 * and its two mini games. A test first sets save flags and gold, then calls AddGuide if it wants
 * navs to play, and LoadScene last, since the scene acts on both while it starts. EndNav then
 * plays the guide forward one nav at a time, and Press and Tap trigger buttons and scene elements
 * without real touches.
 */
#pragma once

// The shipped tutorial scene (content/scenes/NewGuideScene.json) over the
// shipped level resources, with or without a guide manager.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Node.h"
#include "guide/Game0_JiNian1_TC.h"
#include "guide/Game1_JiNian2_TC.h"
#include "guide/LevelMananger_NewGuide.h"
#include "guide/NewGuideMgr.h"
#include "guide/NewGuideNavNode.h"
#include "tests/engine/content/ContentTestFiles.h"
#include "tests/guide/GuideFixture.h"
#include "tests/support/RepoRoot.h"
#include "tests/support/level/PopupRig.h"

namespace tutorialtest {

class TutorialSceneTest : public popuptest::ShippedPopupsTest {
protected:
    void WriteContent() override {
        // The base class writes its own resources first; the tutorial's template and sprites are
        // added to them.
        ShippedPopupsTest::WriteContent();
        PutShipped("templates/LevelCommonRes.json");
        PutShipped("sprites/NewGuideScene");
    }
    void TearDown() override {
        // The target registry is static, so it is cleared before the scene's nodes are torn down.
        NewGuideNavNode::ClearDic();
        ShippedPopupsTest::TearDown();
    }

    NewGuideDataAsset& Flags() { return data_->localSaveStruct.NewGuideDataAsset; }
    int& Gold() { return data_->localSaveStruct.PlayerDataAsset.goldCount; }

    // Every nav the scene starts exists in the guide.
    // (each with one word step: its tap ends it).
    void AddGuide() {
        guidetest::NavSteps navs;
        for (int nav : {0, 20, 21, 22, 23, 24, 25}) navs[nav] = guidetest::WordSteps(1);
        guide_ = guidetest::MakeGuide(navs);
        StepFrames(1);
    }
    // The guide plays nav `nav` to its end, which runs its callback.
    void EndNav(int nav) {
        ASSERT_TRUE(guide_);
        ASSERT_EQ(guide_->RunningNav(), nav);
        guide_->CompliteStepGuide();
        StepFrames(1);
    }

    void LoadScene() {
        const std::string text =
            qvtest::ReadFile(qvtest::RepoRoot() / "content/scenes/NewGuideScene.json");
        ASSERT_FALSE(text.empty());
        LoadCity("NewGuideScene", text);
        StepFrames(3);
        // Null if the scene came up with another kind of level manager, which the next line
        // reports.
        level_ = dynamic_cast<LevelMananger_NewGuide*>(LevelSceneMananger::Instance());
        ASSERT_TRUE(level_);
        game0_ = Get<Game0_JiNian1_TC>("Game0_JiNian1_TC");
        game1_ = Get<Game1_JiNian2_TC>("Game1_JiNian2_TC");
        ASSERT_TRUE(game0_ && game1_);
    }

    template <class T>
    T* Get(const std::string& name) {
        engine::Node* n = engine::Node::FindInScenes(name, true);
        return n ? n->GetComponent<T>() : nullptr;
    }
    static void Press(const engine::Handle<engine::Button>& b) {
        ASSERT_TRUE(b);
        // Runs the click listeners directly, so it works on a button that is covered or hidden.
        // What it tests is the game's own checks, not the hit test.
        b->Clicked().Invoke();
    }
    static void Tap(IElmement* e) {
        ASSERT_TRUE(e);
        e->ElementContent()->Click(false);
    }

    NewGuideMgr* guide_ = nullptr;
    LevelMananger_NewGuide* level_ = nullptr;
    Game0_JiNian1_TC* game0_ = nullptr;
    Game1_JiNian2_TC* game1_ = nullptr;
};

}  // namespace tutorialtest
