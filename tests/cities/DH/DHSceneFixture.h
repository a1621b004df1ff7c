#pragma once

// The first city's shipped scene (content/scenes/DH.json) over the shipped
// level resources, as the game loads it, for tests that play it by taps.

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/content/ContentTestFiles.h"
#include "tests/support/RepoRoot.h"
#include "tests/support/level/PopupRig.h"

namespace dhscene {

class DHSceneTest : public popuptest::PopupTest {
protected:
    void WriteContent() override {
        PopupTest::WriteContent();
        PutShipped("sprites/DH");
        // The level's own common resources: its bar, pools and pop-ups.
        PutShipped("templates/LevelCommonRes.json");
    }
    void SetUp() override { PopupTest::SetUp(); }

    static std::string ShippedScene() {
        return qvtest::ReadFile(qvtest::RepoRoot() / "content/scenes/DH.json");
    }
    // Loads the shipped scene and waits until its taps open (2 s after its
    // first frame).
    void LoadShippedDH() {
        const std::string text = ShippedScene();
        ASSERT_FALSE(text.empty());
        LoadCity("DH", text);
        StepFrames(5);
        StepSeconds(2.1);
    }
};

}  // namespace dhscene
