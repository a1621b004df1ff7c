#pragma once

// A city level's surroundings (the level hub's rig) with the game's own
// content for the end of a level: the settlement and overflow pop-ups, the
// find-mode common resources with their tiles, end windows, pictures and
// client heads.

#include <string>

#include "level/LevelCommonEffectMgr.h"
#include "tests/engine/content/ContentTestFiles.h"
#include "tests/support/SceneBuilder.h"
#include "tests/support/level/LevelHubRig.h"

namespace levelend {

class LevelEndTest : public levelhub::LevelHubTest {
protected:
    void SetUp() override { LevelHubTest::SetUp(); }
    void WriteContent() override {
        LevelHubTest::WriteContent();
        for (const char* rel :
             {"resources/LevelCommonRes/SettlementResultTC.json",
              "resources/LevelCommonRes/SignInWareHouseTC.json",
              "resources/LevelCommonRes/PreFinishGameISSureTC.json",
              "resources/LevelCommonRes/NormalChatModel.json", "templates/LevelCommonRes_Find.json",
              "atlases/LevelCommonRes_Find_Heads.json", "atlases/LevelCommonRes_Find_Heads_tex.png",
              "resources/LevelCommonRes_Find", "sprites/LevelCommonRes_Find"})
            PutShipped(rel);
    }

    // A city scene with the level manager and a hidden-item holder whose
    // product pictures (bar pictures 0 to 7) are all kProductPicture.
    static constexpr const char* kProductPicture = "LevelCommonRes_Find_Disc";
    static std::string CityWithProducts() {
        namespace sb = qvtest::scene;
        engine::JsonValue sprites = engine::JsonValue::MakeArray();
        for (int i = 0; i < 8; ++i) sprites.Push(kProductPicture);
        return sb::Scene{
            sb::Obj("LevelMgr").With(sb::Comp("LevelSceneMananger")),
            sb::Obj("Hidden").With(sb::Comp("CollectManangerNew").Field("collectSprite", sprites))}
            .Text();
    }

    // The level's pop-up factory on a UI layer, with the game's templates of
    // the settlement and the overflow window.
    LevelCommonEffectMgr* MakePopups() {
        engine::Node* layer = engine::Node::Create("Canvas_Level_TC");
        layer->AddComponent<engine::Canvas>();
        auto* mgr = layer->AddComponent<LevelCommonEffectMgr>();
        mgr->settlementResultTC_YJPref = "LevelCommonRes/SettlementResultTC";
        mgr->signInWareHouseTC_YJPref = "LevelCommonRes/SignInWareHouseTC";
        mgr->preFinishGameISSure_YJPref = "LevelCommonRes/PreFinishGameISSureTC";
        return mgr;
    }

    // Times the level asked to go back to the hall: the rig has no loading
    // scene, so each request ends in this log line.
    size_t HallLoads() const { return log_.Count("加载场景失败"); }

    WareHourseDataAsset& Warehouse() { return data_->localSaveStruct.WareHourseDataAsset; }
    int& Gold() { return data_->localSaveStruct.PlayerDataAsset.goldCount; }
};

}  // namespace levelend
