#pragma once

// The level's shared pop-ups as the game builds them: from the common
// resources' own templates, through the pop-up factory, in a city level
// ("EMS", city 2) whose bar holds running task slots, with the run's
// managers (ads, analytics, save) around it.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/android/DesktopSdk.h"
#include "engine/core/Node.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/bar/PassCollectBox.h"
#include "level/bar/PassCollectItem.h"
#include "tests/support/level/LevelHubRig.h"

namespace popuptest {

// Points the level's pop-up factory at the shipped pop-up templates.
void UseShippedPopups(LevelCommonEffectMgr* popups);

// A level hub whose content holds the shipped pop-ups (templates and pictures).
class ShippedPopupsTest : public levelhub::LevelHubTest {
protected:
    void WriteContent() override;
};

class PopupTest : public ShippedPopupsTest {
protected:
    void SetUp() override;

    // Task `id` takes a bar slot and its countdown runs.
    PassCollectItem* StartTask(int id);
    // A tap on a Button under `root`, as the UI delivers it.
    static void Press(engine::Node* root, const std::string& path);
    static bool Shown(const engine::Handle<engine::Node>& n) { return n && n->ActiveSelf(); }

    // The language's dynamic texts.
    void SetTexts(std::initializer_list<std::pair<int, const char*>> texts);
    // The next rewarded ad ends with `result`, 0.2 s after it starts.
    void NextAd(engine::AdResult result) { Sdk().QueueAdResult(result); }

    LevelCommonEffectMgr* popups_ = nullptr;
    PassCollectBox* bar_ = nullptr;
};

}  // namespace popuptest
