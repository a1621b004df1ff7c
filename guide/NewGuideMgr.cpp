/*
 * Drives the guide as a loop: StartGuide picks a nav, StartStep launches a routine that waits out
 * the step's delay and hands the step to the overlay, and the overlay's tap comes back through
 * CompliteStepGuide, which moves on or ends the nav. The manager outlives scenes, so it reaches
 * the loaded place through static hooks and fetches the camera again in ReSet. nowNav stays set
 * after a normal end, so navEnded_ is what tells a running nav from a finished one.
 */
#include "guide/NewGuideMgr.h"

#include "data/CFGMananger.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "foundation/PXUtils.h"
#include "foundation/startup/SceneProcesser.h"
#include "foundation/touch/MobileTouchCamera.h"
#include "guide/LevelMananger_NewGuide.h"
#include "guide/NewGuideData.h"
#include "guide/NewGuideNav.h"
#include "guide/NewGuideNavNode.h"
#include "guide/NewGuideShared.h"
#include "guide/NewGuideSkipTC.h"
#include "guide/NewGuideUI.h"
#include "level/LevelSceneMananger.h"

using engine::Log;

namespace {

constexpr int kSkipOfferNav = 10;
constexpr int kTheaterUnlockNav = 26;
constexpr int kHallFirstCityNav = 2;
constexpr int kHallFirstCityStep = 6;
constexpr int kFirstOrderCity = 1;
constexpr float kGuidePlaneDistance = 3;

void ZoomSceneCamera(float value, float duration) {
    if (MobileTouchCamera* touch = newguide::SceneCamera()) touch->ScaleCameTo(value, duration);
}

}  // namespace

void NewGuideMgr::Describe(engine::Fields<NewGuideMgr>& f) {
    using M = NewGuideMgr;
    f.Field("guideUi", &M::guideUi).OrFind("Guide/guideUI");
    f.Field("guideData", &M::guideData).OrFind("GuideData");
    f.Field("_newGuideSkipTc", &M::_newGuideSkipTc).OrFind("SkipGuideTC");
    f.Field("RealScreenWidth", &M::RealScreenWidth);
    f.Field("RealScreenHight", &M::RealScreenHight);
    f.Field("RealScreenRatio", &M::RealScreenRatio);
}

void NewGuideMgr::OnCreate() {
    if (Instance()) {
        // The first manager keeps the guide; this scene's copy stays inert.
        engine::Destroy(this);
        return;
    }
    MonoSingleton<NewGuideMgr>::OnCreate();
    engine::MarkPersistent(GetNode());
    guideCanvas = GetComponent<engine::Canvas>();
    guideUiCanvasRTran = GetComponent<engine::UiRect>();
    // The hooks registered here capture nothing and ask for Instance() on each call, so they
    // answer for whichever manager exists at that moment.
    SceneProcesser::SetGuidePresenceSource([] { return Instance() != nullptr; });
    LevelSceneMananger::SetGuideStarter([](int navId, std::function<void()> end) {
        NewGuideMgr* guide = Instance();
        if (guide) guide->StartGuide(navId, std::move(end));
        // True means that a manager took the request, not that the nav exists: StartGuide also
        // returns normally for an unknown id.
        return guide != nullptr;
    });
    CFGMananger::SetGuideTextsSink([](const NewGuideDictionary& texts) {
        if (NewGuideMgr* guide = Instance())
            if (NewGuideData* data = guide->guideData.Get()) data->ChangeStrInfo(texts);
    });
    // The texts of the language already set up reach the guide now.
    if (CFGMananger* cfg = CFGMananger::Instance())
        if (LanguageDefine* language = cfg->GetLanguageDefine())
            if (NewGuideData* data = guideData.Get()) data->ChangeStrInfo(language->newGuideInfo);
}

void NewGuideMgr::OnStart() {
    // Keeps a second manager, which OnCreate has marked for destruction, from changing the flags
    // or the canvas.
    if (Instance() != this) return;
    // A theater introduction cut short by an earlier run must not hold the
    // delegation unlocks back in this one.
    if (NewGuideDataAsset* flags = newguide::Flags()) flags->_isIn_IntroduceTheaterUnlock = false;
    ReSet();
}

void NewGuideMgr::OnDestroy() {
    // Only the registered manager clears the hooks; otherwise destroying a duplicate would cut the
    // first manager off from the level and the language texts.
    if (Instance() == this) {
        LevelSceneMananger::SetGuideStarter({});
        CFGMananger::SetGuideTextsSink({});
    }
    MonoSingleton<NewGuideMgr>::OnDestroy();
}

void NewGuideMgr::StartGuide(int navId, std::function<void()> callBack_) {
    PXUtils::DLog(navId);
    // Must run while nowNav still names the previous nav. If nav 26 is interrupted by nav 10, its
    // flag is cleared here; starting nav 26 again leaves the flag alone.
    if (navId != kTheaterUnlockNav) ReleaseTheaterIntroduction();
    callBack = std::move(callBack_);
    NewGuideNav* nav = guideData ? guideData->GetNav(navId) : nullptr;
    if (!nav) {
        Log::Info("nav is null");
        return;
    }
    nowNav = nav;
    // A nav started again begins at its first step: resuming at its last
    // step would skip the set-up steps before it.
    nav->Init();
    navEnded_ = false;
    ReSet();
    StartStep();
    if (navId == kSkipOfferNav)
        if (NewGuideSkipTC* skip = _newGuideSkipTc.Get())
            skip->OpenWindow(
                engine::Action::Bind(this, &NewGuideMgr::ResumeAllSettingWithNewGuideDH));
}

// Repeated at each nav start because the guide root survives scene loads, while the main camera
// and the screen size may have changed since the last nav.
void NewGuideMgr::ReSet() {
    if (engine::Canvas* canvas = guideCanvas.Get()) {
        canvas->SetMode(engine::CanvasMode::ScreenCamera);
        canvas->SetWorldCamera(engine::Camera::Main());
        canvas->SetSortingLayerName("NewGuide");
        canvas->SetPlaneDistance(kGuidePlaneDistance);
    }
    RealScreenHight = static_cast<float>(engine::Screen::Height());
    RealScreenWidth = static_cast<float>(engine::Screen::Width());
    // Width over height: 720 by 1280 gives 0.5625. A height of 0 falls back to 1 and avoids the
    // division.
    RealScreenRatio = RealScreenHight > 0 ? RealScreenWidth / RealScreenHight : 1;
    if (engine::UiRect* rect = guideUiCanvasRTran.Get()) {
        engine::Vec2 size = rect->Size();
        guideUiWidth = size.x;
        guideUiHight = size.y;
    }
    if (NewGuideUI* ui = guideUi.Get()) {
        ui->Reset();
        ui->SetL_clickedAction(engine::Action::Bind(this, &NewGuideMgr::CompliteStepGuide));
    }
}

void NewGuideMgr::StartStep() {
    // Stops a step that is still waiting out its delay, so it cannot appear on top of the one
    // started now.
    StopRoutine(stepRoutine_);
    stepRoutine_ = StartRoutine(StepGuide());
}

engine::Routine NewGuideMgr::StepGuide() {
    NewGuideNav* nav = nowNav.Get();
    const NewGuideNavData* current = nav ? nav->GetNavData() : nullptr;
    if (!current) {
        GuideError();
        co_return;
    }
    // Copied by value because the routine suspends below, and the pointer into the nav's data need
    // not stay valid until it resumes.
    const NewGuideNavData step = *current;
    // Runs before the wait, so nodes registered or shown by these actions are ready when the
    // overlay loads the step.
    CheckIsTriggerLastGuide();
    co_await engine::WaitSeconds{step.delayTime};
    // Read again after the wait, since nowNav may have been cleared or its nav destroyed in the
    // meantime.
    nav = nowNav.Get();
    if (!nav) co_return;
    if (NewGuideUI* ui = guideUi.Get()) ui->LoadNavNode(step, nav->navId, nav->GetNavaDataIndex());
}

void NewGuideMgr::CompliteStepGuide() {
    NewGuideNav* nav = nowNav.Get();
    // NextNavData is relied on to advance the nav itself: StartStep takes no step and reads the
    // current one afresh. A null result means there is no further step.
    if (!nav || !nav->NextNavData()) {
        EndGuide();
        return;
    }
    StartStep();
}

void NewGuideMgr::EndGuide() {
    // Set before the callback runs. A callback that starts another nav sets this back to false,
    // and setting it afterwards would mark that new nav as finished.
    navEnded_ = true;
    // A copy: the callback may start the next nav and store its own.
    std::function<void()> end = callBack;
    if (end) end();
    if (NewGuideUI* ui = guideUi.Get()) ui->EndGuideUI();
}

void NewGuideMgr::GuideError() {
    Log::Info("guideError");
    if (NewGuideUI* ui = guideUi.Get()) ui->EndGuideUI();
    // Has to come before nowNav is cleared, because the release reads the nav id from it.
    ReleaseTheaterIntroduction();
    nowNav = nullptr;
    navEnded_ = true;
}

void NewGuideMgr::ReleaseTheaterIntroduction() {
    NewGuideNav* nav = nowNav.Get();
    // A nav 26 that has already ended is left alone: once navEnded_ is set, its callback has had
    // its turn and the flag is no longer this method's concern.
    if (navEnded_ || !nav || nav->navId != kTheaterUnlockNav) return;
    if (NewGuideDataAsset* flags = newguide::Flags()) flags->_isIn_IntroduceTheaterUnlock = false;
}

void NewGuideMgr::ResumeAllSettingWithNewGuideDH() {
    // Released first, so the level resumes with the introduction flag already cleared.
    ReleaseTheaterIntroduction();
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->ResumeAllSettingWithNewGuide();
}

void NewGuideMgr::CheckIsTriggerLastGuide() {
    NewGuideNav* nav = nowNav.Get();
    if (!nav) return;
    const int navId = nav->navId;
    const int step = nav->GetNavaDataIndex();
    if (navId == kHallFirstCityNav && step == kHallFirstCityStep) RegisterHallFirstCity();
    if ((navId == 0 && step == 2) || (navId == 24 && step == 1)) {
        // The cast gives null in an ordinary level, where these two steps then do nothing.
        auto* tutorial = dynamic_cast<LevelMananger_NewGuide*>(LevelSceneMananger::Instance());
        if (tutorial && navId == 0) tutorial->ShowThinkObject();
        if (tutorial && navId == 24) tutorial->ShowGoDHButton();
    }
    if ((navId == 10 && step == 23) || (navId == 17 && step == 2)) ZoomSceneCamera(0.2f, 0.02f);
    if (navId == 11 && step == 6) ZoomSceneCamera(1, 0.2f);
    if (!stepListener_) return;
    // A copy: the listener may replace itself (a scene change).
    StepListener listener = stepListener_;
    listener(navId, step);
}

void NewGuideMgr::RegisterHallFirstCity() {
    if (!cityLockSource_) return;
    // A city may have several locks; each one with a nav node is registered under the same name,
    // and the rest are skipped.
    for (engine::Node* lock : cityLockSource_(kFirstOrderCity)) {
        NewGuideNavNode* node = lock ? lock->GetComponent<NewGuideNavNode>() : nullptr;
        if (!node) continue;
        node->guideName = GuideNavNodeName::HALL_CHOOSE_SY;
        NewGuideNavNode::AddNavNodeInDic(GuideNavNodeName::HALL_CHOOSE_SY, node);
    }
}

// Testing nowNav alone would not do: after EndGuide it still points to the finished nav, and
// navEnded_ turns the answer into -1.
int NewGuideMgr::RunningNav() const {
    NewGuideNav* nav = nowNav.Get();
    return nav && !navEnded_ ? nav->navId : -1;
}

// The 0 returned without a running nav looks like a step index, so check RunningNav for -1 to tell
// the two apart.
int NewGuideMgr::RunningStep() const {
    NewGuideNav* nav = nowNav.Get();
    return nav && !navEnded_ ? nav->GetNavaDataIndex() : 0;
}

QV_COMPONENT(NewGuideMgr);
