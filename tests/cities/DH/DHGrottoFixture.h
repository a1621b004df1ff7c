#pragma once

// The grotto and the pagoda in a small scene of the first city: a level
// manager, the collection bar, the level's shared pop-ups from the common
// resources' own templates, the panel registry and the objects each test
// adds. The save model (with the city's level record) outlives scene loads,
// so a test can play a second visit.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerData.h"
#include "guide/NewGuideMgr.h"
#include "level/LevelCommonEffectMgr.h"
#include "level/LevelSceneMananger.h"
#include "level/popups/ChallangeFailTC.h"
#include "level/popups/ChallangeSucTC.h"
#include "level/popups/GameAgainTC.h"
#include "tests/level/LevelHubRig.h"
#include "tests/level/bar/BarSceneFixture.h"
#include "tests/level/popups/PopupRig.h"

namespace dhgrotto {

using bartest::Str;

inline std::string Id(int id) {
    return R"("id": )" + Str(id);
}
inline std::string Ref(int id) {
    return R"({"ref": )" + Str(id) + "}";
}

// A UI node with a rect; `extra` is more JSON members ("id": 5, ...).
inline std::string UiNode(const std::string& name, const std::string& comps = "",
                          const std::string& children = "", const std::string& extra = "") {
    std::string s = R"({"name": ")" + name + "\"" + (extra.empty() ? "" : ", " + extra) +
                    R"(, "components": [{"type": "UiRect"})";
    if (!comps.empty()) s += ", " + comps;
    s += "]";
    if (!children.empty()) s += R"(, "children": [)" + children + "]";
    return s + "}";
}
inline std::string Off() {
    return R"("active": false)";
}
inline std::string Img(const std::string& fields = "") {
    return R"({"type": "Image", "fields": {)" + fields + "}}";
}
inline constexpr const char* kButton = R"({"type": "Button"})";
// A Button wired in the scene to `method` of the component `target`.
inline std::string WiredButton(int target, const std::string& method) {
    return R"({"type": "Button", "fields": {"onClick": [{"target": )" + Ref(target) +
           R"(, "method": ")" + method + R"("}]}})";
}

// A scene element NAME/main/content (tap part id `contentId`), extra
// children of main, and components on the element's node.
inline std::string Element(const std::string& name, int contentId, const std::string& comps = "",
                           const std::string& mainKids = "") {
    return R"({"name": ")" + name + R"(", "components": [)" + comps +
           R"(], "children": [{"name": "main", "children": [{"name": "content", "components": [)"
           R"({"type": "SpriteRenderer"}, {"type": "BoxCollider2D", "fields": {"size": [1, 1]}},)"
           R"( {"type": "ElementContent", "id": )" +
           Str(contentId) + R"(}]}, {"name": "chatPos"})" +
           (mainKids.empty() ? "" : ", " + mainKids) + "]}]}";
}

// A panel root of type `type` (component id `id`) with its mask (id+1), its
// body (id+2) holding `body` and a close button (id+3).
inline std::string Panel(const std::string& type, int id, const std::string& fields,
                         const std::string& body) {
    std::string f = R"("main": )" + Ref(id + 2) + R"(, "zhezhao": )" + Ref(id + 1) +
                    R"(, "obj_Close": )" + Ref(id + 3) + (fields.empty() ? "" : ", " + fields);
    return UiNode(
        type, R"({"type": ")" + type + R"(", "id": )" + Str(id) + R"(, "fields": {)" + f + "}}",
        UiNode("zhezhao", Img(), "", Id(id + 1) + ", " + Off()) + ", " +
            UiNode("main", Img(),
                   body + (body.empty() ? "" : ", ") +
                       UiNode("btn_Close", WiredButton(id, "CloseWindow"), "", Id(id + 3)),
                   Id(id + 2) + ", " + Off()));
}

// The panel registry holding `panels` (its first child is the shared mask).
inline std::string Panels(const std::string& panels) {
    return UiNode("Panels", R"({"type": "Canvas"}, {"type": "SceneGamePanelMananger"})",
                  UiNode("gameZheZhao", Img(), "", Off()) + ", " + panels);
}

// A souvenir element with its AT_CollectElement (component `id`, tap part id + 1).
inline std::string Souvenir(const std::string& name, int id,
                            const std::string& type = "AT_CollectElement") {
    return Element(name, id + 1, R"({"type": ")" + type + R"(", "id": )" + Str(id) + "}");
}

class DHGrottoTest : public popuptest::ShippedPopupsTest {
protected:
    void SetUp() override {
        ShippedPopupsTest::SetUp();
        Sdk().Settings().adSeconds = 0.2;
        ad_->LoadReward();
    }

    // Loads (or loads again: a new visit) the city "DH" with `objects`.
    void LoadDH(const std::string& objects) {
        bartest::BarLayout layout;
        layout.Slots(3).Extra(objects);
        LoadCity("DH", bartest::SceneDoc(layout));
        LevelCommonEffectMgr* popups = LevelCommonEffectMgr::Instance();
        ASSERT_TRUE(popups);
        popuptest::UseShippedPopups(popups);
        popups->souvenirGotTC_YJPref = "LevelCommonRes/SouvenirGotTC";
        ASSERT_TRUE(Level());
        ASSERT_EQ(Level()->levelID, 0);
        StepFrames(2);
    }

    template <class T>
    static T* Get(const std::string& name) {
        engine::Node* n = engine::Node::FindInScenes(name, true);
        return n ? n->GetComponent<T>() : nullptr;
    }
    static engine::Node* NodeAt(const std::string& path) {
        return engine::Node::FindInScenes(path, true);
    }
    static bool Shown(const std::string& path) {
        engine::Node* n = NodeAt(path);
        return n && n->ActiveSelf();
    }
    // A tap on the Button at `path`, as the UI delivers it; false when the
    // button is missing or does not answer.
    static bool Press(const std::string& path) {
        engine::Node* n = NodeAt(path);
        auto* b = n ? n->GetComponent<engine::Button>() : nullptr;
        if (!b || !b->IsInteractable()) return false;
        engine::PointerData pd;
        b->OnClick(pd);
        return true;
    }
    // A tap on the scene element whose tap part is at `path`.
    static void Tap(const std::string& path) {
        engine::Node* n = NodeAt(path);
        auto* content = n ? n->GetComponent<ElementContent>() : nullptr;
        ASSERT_TRUE(content) << path;
        content->Click(false);
    }

    std::string& LevelRecord() { return data_->BaseIDGetLevelData(0)->levelInfo; }
    void SetSlotDone(int slot) { data_->BaseIDGetLevelData(0)->souvenirIsGet[slot] = true; }
    // The guide manager in the scene, as during the guided first visits.
    NewGuideMgr* AddGuide() {
        return engine::Node::Create("NewGuideMgr")->AddComponent<NewGuideMgr>();
    }
    NewGuideDataAsset& GuideFlags() { return data_->localSaveStruct.NewGuideDataAsset; }

    LevelCommonEffectMgr* Popups() { return LevelCommonEffectMgr::Instance(); }
    ChallangeSucTC* Success() { return Popups()->challangeSucTC__Service.Get(); }
    ChallangeFailTC* Failure() { return Popups()->challangeFailTC__Service.Get(); }
    GameAgainTC* Again() { return Popups()->gameAgainTC_Service.Get(); }
    bool SuccessOpen() { return Success() && Success()->IsOpen(); }
    bool FailureOpen() { return Failure() && Failure()->IsOpen(); }
    bool AgainOpen() { return Again() && Again()->IsOpen(); }
    // The next rewarded ad ends with `result`, 0.2 s after it starts.
    void NextAd(engine::AdResult result) { Sdk().QueueAdResult(result); }
};

}  // namespace dhgrotto
