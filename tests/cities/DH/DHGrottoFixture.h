#pragma once

// The grotto and the pagoda in a small scene of the first city: a level
// manager, the collection bar, the level's shared pop-ups from the common
// resources' own templates, the panel registry and the objects each test
// adds. The save model (with the city's level record) outlives scene loads,
// so a test can play a second visit.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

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
#include "tests/level/bar/BarSceneFixture.h"
#include "tests/support/SceneBuilder.h"
#include "tests/support/level/LevelHubRig.h"
#include "tests/support/level/PopupRig.h"

namespace dhgrotto {

using bartest::Str;

namespace sb = qvtest::scene;

// A UI node with a rect, these components and children.
inline sb::Obj UiNode(const std::string& name, const std::vector<sb::Comp>& comps = {},
                      const std::vector<sb::Obj>& children = {}) {
    return sb::Ui(name, comps).Children(children);
}
// A Button wired in the scene to `method` of the component `target`.
inline sb::Comp WiredButton(int target, const std::string& method) {
    return sb::Comp("Button").Field("onClick", sb::List(sb::Call(target, method)));
}

// A scene element NAME/main/content (tap part id `contentId`), extra
// children of main, and components on the element's node.
inline sb::Obj Element(const std::string& name, int contentId,
                       const std::vector<sb::Comp>& comps = {},
                       const std::vector<sb::Obj>& mainKids = {}) {
    std::vector<sb::Obj> main = {
        sb::Content(sb::Comp("SpriteRenderer"),
                    sb::Comp("BoxCollider2D").Field("size", sb::List(1, 1)),
                    sb::Comp("ElementContent").Id(contentId)),
        sb::Obj("chatPos")};
    main.insert(main.end(), mainKids.begin(), mainKids.end());
    return sb::Element(name, main).With(comps);
}

// A panel root of type `type` (component id `id`) with its mask (id+1), its
// body (id+2) holding `body` and a close button (id+3).
inline sb::Obj Panel(const std::string& type, int id, const engine::JsonValue& fields,
                     std::vector<sb::Obj> body) {
    const sb::Comp panel = sb::Comp(type)
                               .Id(id)
                               .Field("main", sb::Ref(id + 2))
                               .Field("zhezhao", sb::Ref(id + 1))
                               .Field("obj_Close", sb::Ref(id + 3))
                               .Fields(fields);
    body.push_back(UiNode("btn_Close", {WiredButton(id, "CloseWindow")}).Id(id + 3));
    const sb::Comp img("Image");
    return UiNode(type, {panel},
                  {UiNode("zhezhao", {img}).Id(id + 1).Active(false),
                   UiNode("main", {img}, body).Id(id + 2).Active(false)});
}

// The panel registry holding `panels` (its first child is the shared mask).
inline sb::Obj Panels(const std::vector<sb::Obj>& panels) {
    return UiNode("Panels", {sb::Comp("Canvas"), sb::Comp("SceneGamePanelMananger")},
                  {UiNode("gameZheZhao", {sb::Comp("Image")}).Active(false)})
        .Children(panels);
}

// A souvenir element with its AT_CollectElement (component `id`, tap part id + 1).
inline sb::Obj Souvenir(const std::string& name, int id,
                        const std::string& type = "AT_CollectElement") {
    return Element(name, id + 1, {sb::Comp(type).Id(id)});
}

class DHGrottoTest : public popuptest::ShippedPopupsTest {
protected:
    void SetUp() override {
        ShippedPopupsTest::SetUp();
        Sdk().Settings().adSeconds = 0.2;
        ad_->LoadReward();
    }

    // Loads (or loads again: a new visit) the city "DH" with `objects`.
    void LoadDH(const std::vector<sb::Obj>& objects) {
        LoadCity("DH", bartest::Scene(bartest::BarLayout().Slots(3).Extra(objects)));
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
