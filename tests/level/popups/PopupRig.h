#pragma once

// The level's shared pop-ups as the game builds them: from the common
// resources' own templates, through the pop-up factory, in a city level
// ("EMS", city 2) whose bar holds running task slots, with the run's
// managers (ads, analytics, save) around it.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "data/CFGMananger.h"
#include "data/WLocalLizationAsset.h"
#include "engine/content/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerData.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/bar/PassCollectBox.h"
#include "level/bar/PassCollectItem.h"
#include "tests/level/LevelHubRig.h"
#include "tests/level/bar/BarSceneFixture.h"

namespace popuptest {

// Points the level's pop-up factory at the shipped pop-up templates.
inline void UseShippedPopups(LevelCommonEffectMgr* popups) {
    const std::string dir = "LevelCommonRes/";
    popups->countTimeStartTC_YJPref = dir + "CountTimeStartTC";
    popups->challangeSucTC_YJPref = dir + "ChallangeSucTC";
    popups->challangeFailTC_YJPref = dir + "ChallangeFailTC";
    popups->preFinishGameISSure_YJPref = dir + "PreFinishGameISSureTC";
    popups->preFinishGame_SouIsNotGet_IssueTC_YJPref = dir + "PreFinishGame_SouIsNotGet_IssueTC";
    popups->failIsAddTimeTC_Pref = dir + "FailIsAddTimeTC";
    popups->sucTellTC_Pref = dir + "SucTellTC";
    popups->gameAgainTC_Pref = dir + "GameAgainTC";
    popups->recommCountIsAddTC_Pref = dir + "RecommCountIsAddTC";
}

// A level hub whose content holds the shipped pop-ups (templates and pictures).
class ShippedPopupsTest : public levelhub::LevelHubTest {
protected:
    void WriteContent() override {
        LevelHubTest::WriteContent();
        PutShipped("resources/LevelCommonRes");
        PutShipped("sprites/LevelCommonRes");
    }
    void SetUp() override { LevelHubTest::SetUp(); }
};

class PopupTest : public ShippedPopupsTest {
protected:
    void SetUp() override {
        ShippedPopupsTest::SetUp();
        // Two task slots with countdowns, task 0 and task 1.
        LoadCity("EMS", bartest::Scene(bartest::BarLayout().Slots(3).Tasks({60, 60})));
        popups_ = LevelCommonEffectMgr::Instance();
        ASSERT_TRUE(popups_);
        UseShippedPopups(popups_);
        bar_ = Level()->CollectBox();
        ASSERT_TRUE(bar_);
        LoadRewardAd(0.2);
    }

    // Task `id` takes a bar slot and its countdown runs.
    PassCollectItem* StartTask(int id) {
        engine::Node* n = engine::Node::FindInScenes("Task" + std::to_string(id), true);
        auto* task = n ? n->GetComponent<bartest::CountingTask>() : nullptr;
        EXPECT_TRUE(task && bar_->ClickATTask(task, "0/2"));
        PassCollectBox::SlotSearch info;
        bar_->isTriggerATElement(id, info);
        return info.item.Get();
    }
    // A tap on a Button under `root`, as the UI delivers it.
    static void Press(engine::Node* root, const std::string& path) {
        engine::Node* n = root ? root->Find(path) : nullptr;
        ASSERT_TRUE(n) << path;
        auto* button = n->GetComponent<engine::Button>();
        ASSERT_TRUE(button) << path;
        engine::PointerData pd;
        button->OnClick(pd);
    }
    static bool Shown(const engine::Handle<engine::Node>& n) { return n && n->ActiveSelf(); }

    // The language's dynamic texts.
    void SetTexts(std::initializer_list<std::pair<int, const char*>> texts) {
        WLocalLizationAsset* asset = CFGMananger::Instance()->LocalizationData();
        if (asset->languages.empty()) asset->languages.resize(1);
        for (const auto& [id, text] : texts) asset->languages[0].dynamicTextDic.Set(id, text);
    }
    // The next rewarded ad ends with `result`, 0.2 s after it starts.
    void NextAd(engine::AdResult result) { Sdk().QueueAdResult(result); }

    LevelCommonEffectMgr* popups_ = nullptr;
    PassCollectBox* bar_ = nullptr;
};

}  // namespace popuptest
