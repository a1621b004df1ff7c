/*
 * Runs the tutorial scene: it builds the shared level interface, reveals the two task entries when
 * the guide asks for them, and picks the nav that follows a closed task panel. OnCreate shuts the
 * entries and starts a load whose callback sets up panels, tasks and audio, while OnStart begins
 * the introduction without waiting for that load. The completion flags reached through
 * newguide::Flags() are the shared state: they decide which entries open and where
 * HandOverAfterGame leads.
 */
#include "guide/LevelMananger_NewGuide.h"

#include "data/DataManager.h"
#include "engine/content/BuiltInAssets.h"
#include "engine/content/ComponentTypes.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/tween/NodeTweens.h"
#include "engine/ui/Canvas.h"
#include "foundation/AssetLoader.h"
#include "foundation/LevelNameDic.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioDataSource.h"
#include "foundation/startup/SceneTranslation.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "guide/NewGuideMgr.h"
#include "guide/NewGuideNavNode.h"
#include "guide/NewGuideShared.h"
#include "level/bar/PassCollectBox.h"
#include "level/cards/RecommendBox.h"
#include "level/minigames/SceneGamePanelMananger.h"
#include "level/tasks/ATBaseMananger.h"
#include "level/tasks/AT_TaskBase.h"
#include "platform/StatisticsMgr.h"

void LevelMananger_NewGuide::Describe(engine::Fields<LevelMananger_NewGuide>& f) {
    using M = LevelMananger_NewGuide;
    f.Base<LevelSceneMananger>();
    f.Field("leftFinger", &M::leftFinger);
    f.Field("rightFinger", &M::rightFinger);
    f.Field("left_entry", &M::left_entry);
    f.Field("right_entry", &M::right_entry);
    f.Field("think_obj1", &M::think_obj1);
    f.Field("think_obj2", &M::think_obj2);
    f.Field("go_DH_btn", &M::go_DH_btn);
    f.Method("GoToFirstCity", &M::GoToFirstCity);
}

using engine::Log;

namespace {

constexpr int kFirstCityID = 0;

// Only x changes, so the node keeps its active state and its components carry on out of view. Null
// is accepted because lookups such as the one for btn_Back may find nothing.
void OffScreen(engine::Node* node) {
    if (node) PXUtils::SetLocalPositionX(node, LevelMananger_NewGuide::kOffScreenX);
}

// Shared by GoToFirstCity and the nav callback in HandOverAfterGame, so both routes load the same
// scene.
void LoadFirstCity() {
    SceneTranslation::LoadScene(LevelNameDic::GetCityShortName4ID(kFirstCityID));
}

void SetBox(::ElementContent* content, bool on) {
    if (content) content->SetBoxState(on);
}

}  // namespace

// ---- set-up ---------------------------------------------------------------------

void LevelMananger_NewGuide::OnCreate() {
    MonoSingleton<LevelSceneMananger>::OnCreate();
    // An object that did not become the instance stops here, before it touches the camera or the
    // entries or loads a second copy of the interface.
    if (Instance() != this) return;
    levelID = LevelNameDic::GetNowCityID(0);
    if (MobileTouchCamera* cam = newguide::SceneCamera()) {
        cam->SetCamFollowFactor(0);
        cam->mouseScrollFactor = 0;
    }
    SetBox(left_entry.Get(), false);
    SetBox(right_entry.Get(), false);
    _levlecommonObjHander = AssetLoader::LoadAsset(kCommonResKey);
    if (!_levlecommonObjHander) {
        Log::Error(std::string("关卡公共资源加载失败：") + kCommonResKey);
        return;
    }
    // The load may finish after this function has returned, so the callback goes through Guard
    // with this object as its owner.
    _levlecommonObjHander->OnCompleted(
        engine::Guard(this, [this](engine::LoadHandle& h) { OnCommonResLoaded(h); }));
}

void LevelMananger_NewGuide::OnCommonResLoaded(engine::LoadHandle& handle) {
    // A failed load, a missing JSON asset and a failed instantiation all end in a null obj, so the
    // single check below covers the three.
    auto json = handle.Succeeded() ? handle.As<engine::JsonAsset>() : nullptr;
    engine::Node* obj =
        json ? engine::SceneFile::Instantiate(json->Value(), nullptr, handle.Key()) : nullptr;
    if (!obj) {
        // The scene stays without its common interface; the guide still runs.
        Log::Error("关卡公共资源加载失败：" + handle.Key());
        return;
    }
    engine::Camera* cam = engine::Camera::Main();
    // At most the first two children are looked at, and the ChildCount test keeps a smaller
    // interface from being indexed past its end. A child without a Canvas is skipped.
    for (int i = 0; i < 2 && i < obj->ChildCount(); ++i)
        if (auto* canvas = obj->GetChild(i)->GetComponent<engine::Canvas>())
            canvas->SetWorldCamera(cam);
    if (obj->ChildCount() > 0) OffScreen(obj->GetChild(0)->Find("btn_Back"));
    // Each part from here on is optional: a missing one is skipped and the others are still set
    // up.
    if (SceneGamePanelMananger* panels = GamePanelMgr()) panels->Init(isTestTC);
    if (RecommendBox* box = RecommendBoxMgr()) OffScreen(box->GetNode());
    if (PassCollectBox* bar = CollectBox()) OffScreen(bar->GetNode());
    if (ATBaseMananger* tasks = AtMgr()) tasks->InitTask();
    if (AudioDataSource* audio = AudioSource()) audio->Init();
    // Reached only once the interface exists, so a failed load sends no entry event and does not
    // call PlayLevelBg either.
    if (StatisticsMgr* stats = StatisticsMgr::Instance())
        stats->SetEvent("ditu_in", std::to_string(levelID));
    PlayLevelBg();
}

void LevelMananger_NewGuide::OnStart() {
    LevelSceneMananger::OnStart();
    StartNewSceneGuide();
}

// ---- the guide's steps ------------------------------------------------------------

void LevelMananger_NewGuide::StartNewSceneGuide() {
    NewGuideMgr* guide = newguide::Guide();
    // In this class only HandOverAfterGame sets the flag, once both tasks are taken. Until it is
    // set, each start of the scene plays the introduction again.
    if (!guide || newguide::Flags()->isFirstEnterNewScene) return;
    guide->StartGuide(newguide::kNavEnterScene, nullptr);
}

void LevelMananger_NewGuide::StartTCGuide(bool isGame0) {
    if (NewGuideMgr* guide = newguide::Guide())
        guide->StartGuide(isGame0 ? newguide::kNavGame0Entry : newguide::kNavGame1Entry, nullptr);
}

// NewGuideMgr calls this at nav 0, step 2. Each bubble depends on its own flag, so a player who
// returns with one task done sees only the other entry open.
void LevelMananger_NewGuide::ShowThinkObject() {
    NewGuideDataAsset* flags = newguide::Flags();
    if (!flags) return;
    // The first bubble is drawn mirrored, pointing the other way.
    if (!flags->isCompleteNewGuideBase1)
        ShowEntry(think_obj1.Get(), {-kThinkScale, kThinkScale, kThinkScale}, left_entry.Get(),
                  leftFinger.Get());
    if (!flags->isCompleteNewGuideBase2)
        ShowEntry(think_obj2.Get(), {kThinkScale, kThinkScale, kThinkScale}, right_entry.Get(),
                  rightFinger.Get());
}

// Grows the bubble to the given scale and only then opens the entry to taps and shows its finger,
// so the player cannot start the task while the bubble is still growing.
void LevelMananger_NewGuide::ShowEntry(engine::Node* think, engine::Vec3 scale,
                                       ::ElementContent* entry, engine::Node* finger) {
    engine::Handle<::ElementContent> entryH(entry);
    engine::Handle<engine::Node> fingerH(finger);
    // The callback runs about half a second later when there is a bubble, so it captures handles
    // and resolves and checks them at that moment instead of keeping raw pointers.
    auto open = engine::Guard(this, [entryH, fingerH] {
        SetBox(entryH.Get(), true);
        if (engine::Node* f = fingerH.Get()) PXUtils::Show(f);
    });
    // Without a bubble there is no tween to wait for; opening at once keeps the task reachable.
    if (!think) {
        open();
        return;
    }
    engine::tween::ScaleTo(think, scale, kThinkSeconds).OnComplete(open);
}

void LevelMananger_NewGuide::ShowGoDHButton() {
    if (engine::Node* btn = go_DH_btn.Get()) PXUtils::Show(btn);
}

void LevelMananger_NewGuide::GoToFirstCity() {
    LoadFirstCity();
}

// Undoes ShowEntry for one side. The bubble is scaled to zero, not hidden, so a later ScaleTo can
// grow it again without reactivating the node.
void LevelMananger_NewGuide::HideEntryHints(bool isGame0) {
    if (engine::Node* finger = (isGame0 ? leftFinger : rightFinger).Get()) PXUtils::Hide(finger);
    SetBox((isGame0 ? left_entry : right_entry).Get(), false);
    if (engine::Node* think = (isGame0 ? think_obj1 : think_obj2).Get())
        think->SetLocalScale({0, 0, 0});
}

// Works from the task that was not just closed. With closedGame0 true and isCompleteNewGuideBase2
// false, otherTaken is false, so right_entry becomes the target and the other-entry nav starts;
// with that flag true, the player is led to the first city instead.
void LevelMananger_NewGuide::HandOverAfterGame(bool closedGame0) {
    NewGuideDataAsset* flags = newguide::Flags();
    if (!flags) return;
    const bool otherTaken =
        closedGame0 ? flags->isCompleteNewGuideBase2 : flags->isCompleteNewGuideBase1;
    NewGuideMgr* guide = newguide::Guide();
    if (!guide) {
        // The path game marks the scene as seen even without a guide.
        if (!closedGame0 && otherTaken) flags->isFirstEnterNewScene = true;
        return;
    }
    if (otherTaken) {
        flags->isFirstEnterNewScene = true;
        // EndGuide runs this callback after the nav's last step. It captures nothing, so it does
        // not depend on this level object still existing.
        guide->StartGuide(newguide::kNavGoToDH, [] { LoadFirstCity(); });
        return;
    }
    // The cast gives null when the current level is not the tutorial scene. The search for a nav
    // node then ends in the error log, and the nav is started all the same.
    auto* level = dynamic_cast<LevelMananger_NewGuide*>(Instance());
    ::ElementContent* other =
        level ? (closedGame0 ? level->right_entry : level->left_entry).Get() : nullptr;
    if (NewGuideNavNode* node = other ? other->GetComponent<NewGuideNavNode>() : nullptr) {
        // Which entry carries this name depends on the task just closed, so it is assigned at run
        // time. It must be registered before StartGuide below, so that the name is in place when
        // the nav begins.
        node->guideName = GuideNavNodeName::NEWSCENE_ENTER;
        NewGuideNavNode::AddNavNodeInDic(GuideNavNodeName::NEWSCENE_ENTER, node);
    } else {
        Log::Error("新手场景: 另一个入口没有NewGuideNavNode");
    }
    guide->StartGuide(newguide::kNavOtherEntry, nullptr);
}

QV_COMPONENT(LevelMananger_NewGuide);
