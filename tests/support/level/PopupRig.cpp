/*
 * Puts the shipped pop-up templates into the test content, loads a small city with two countdown
 * tasks and points the level's pop-up factory at those templates. The fixtures build on the level
 * hub's: the content hook runs inside the hub's set-up, the city loads after it, and only then are
 * the pop-up manager and the bar looked up for the helpers to use.
 */
#include "tests/support/level/PopupRig.h"

#include "data/CFGMananger.h"
#include "data/WLocalLizationAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerData.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/bar/PassCollectBox.h"
#include "level/bar/PassCollectItem.h"
#include "tests/level/bar/BarSceneFixture.h"

namespace popuptest {

void UseShippedPopups(LevelCommonEffectMgr* popups) {
    // These names leave out the resources/ folder under which ShippedPopupsTest copies the
    // templates.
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

void ShippedPopupsTest::WriteContent() {
    LevelHubTest::WriteContent();
    PutShipped("resources/LevelCommonRes");
    PutShipped("sprites/LevelCommonRes");
}

void PopupTest::SetUp() {
    ShippedPopupsTest::SetUp();
    // Two task slots with countdowns, task 0 and task 1.
    LoadCity("EMS", bartest::Scene(bartest::BarLayout().Slots(3).Tasks({60, 60})));
    popups_ = LevelCommonEffectMgr::Instance();
    ASSERT_TRUE(popups_);
    // Done after LoadCity, since the names go on the manager found once the level is loaded.
    UseShippedPopups(popups_);
    bar_ = Level()->CollectBox();
    ASSERT_TRUE(bar_);
    LoadRewardAd(0.2);
}

PassCollectItem* PopupTest::StartTask(int id) {
    engine::Node* n = engine::Node::FindInScenes("Task" + std::to_string(id), true);
    auto* task = n ? n->GetComponent<bartest::CountingTask>() : nullptr;
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros need a function returning
    // void. A missing task fails here without a click, and the slot search below still runs.
    EXPECT_TRUE(task && bar_->ClickATTask(task, "0/2"));
    PassCollectBox::SlotSearch info;
    bar_->isTriggerATElement(id, info);
    return info.item.Get();
}

void PopupTest::Press(engine::Node* root, const std::string& path) {
    engine::Node* n = root ? root->Find(path) : nullptr;
    ASSERT_TRUE(n) << path;
    auto* button = n->GetComponent<engine::Button>();
    ASSERT_TRUE(button) << path;
    // The click goes straight to the button with default pointer data, so its place on screen
    // plays no part.
    engine::PointerData pd;
    button->OnClick(pd);
}

void PopupTest::SetTexts(std::initializer_list<std::pair<int, const char*>> texts) {
    WLocalLizationAsset* asset = CFGMananger::Instance()->LocalizationData();
    // An asset without languages gets one empty entry, which keeps index 0 below valid; the texts
    // go to that first language only.
    if (asset->languages.empty()) asset->languages.resize(1);
    for (const auto& [id, text] : texts) asset->languages[0].dynamicTextDic.Set(id, text);
}

}  // namespace popuptest
