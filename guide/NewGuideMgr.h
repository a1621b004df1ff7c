#pragma once

#include <functional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "foundation/MonoSingleton.h"

class NewGuideUI;
class NewGuideData;
class NewGuideNav;
class NewGuideSkipTC;

// The new-player guide: starts a nav by id, plays its steps one by one on
// the overlay and runs the starter's callback when the last step is tapped.
// It lives on the guide root, which survives scene loads. Callers test
// Instance() first: without a manager no guide step runs.
class NewGuideMgr : public MonoSingleton<NewGuideMgr> {
public:
    // Parts are found by path below the guide root.
    static void Describe(engine::Fields<NewGuideMgr>& f);

    // Receives (navId, step) at the start of every step, before its delay:
    // the calls the loaded place makes into its own scene.
    using StepListener = std::function<void(int navId, int step)>;
    // The lock objects of the hall's city tiles of one city (the hall sits
    // beside the guide, so the app supplies them).
    using CityLockSource = std::function<std::vector<engine::Node*>(int cityID)>;

    engine::Handle<NewGuideUI> guideUi;
    engine::Handle<NewGuideData> guideData;
    engine::Handle<engine::Canvas> guideCanvas;
    engine::Handle<engine::UiRect> guideUiCanvasRTran;
    float guideUiWidth = 0;
    float guideUiHight = 0;
    float RealScreenWidth = 720;
    float RealScreenHight = 1280;
    float RealScreenRatio = 1;
    engine::Handle<NewGuideSkipTC> _newGuideSkipTc;
    engine::Handle<NewGuideNav> nowNav;
    std::function<void()> callBack;

    // A second manager removes only its component.
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // Stores callBack (even when no nav has the id) and starts the nav at
    // its first step; nav 10 also opens the skip offer.
    void StartGuide(int navId, std::function<void()> callBack);
    // The overlay's tap ended the current step.
    void CompliteStepGuide();
    // Runs the stored callback, then hides the overlay.
    void EndGuide();
    // Abandons the nav without its callback.
    void GuideError();
    void ReSet();
    // The skip offer's confirm: the level starts what the guide held back.
    void ResumeAllSettingWithNewGuideDH();
    // The actions of the current (nav, step) that run before its delay.
    void CheckIsTriggerLastGuide();

    // The running nav's id (-1 without one) and step index, for dumps.
    int RunningNav() const;
    int RunningStep() const;

    // One listener (the loaded place's scene manager); empty to remove.
    static void SetStepListener(StepListener listener) { stepListener_ = std::move(listener); }
    static void SetCityLockSource(CityLockSource source) { cityLockSource_ = std::move(source); }

private:
    engine::Routine StepGuide();
    void StartStep();
    // A nav 26 that stops without its callback must not hold back the
    // delegation unlocks for ever.
    void ReleaseTheaterIntroduction();
    void RegisterHallFirstCity();

    engine::RoutineHandle stepRoutine_;
    bool navEnded_ = true;  // the current nav ran its callback (or there is none)
    static inline StepListener stepListener_;
    static inline CityLockSource cityLockSource_;
};
