/*
 * Runs a timed photo game: while _ismomCanRotate is on, OnUpdate adds up time and MomStartRotate
 * draws a pose, leaving in _iscanpohoto whether a photo taken now would win. The grant shows the
 * camera, and a tap on it ends in GetOnePictuire, which shuts the giver, stops the poses and
 * either completes the task or asks about a retry. The retry resets the task and taps the giver
 * again from code.
 */
#include "cities/SZ/SZ_AT04.h"

#include "cities/SZ/SZSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/random/RandomGenerator.h"
#include "level/LevelSceneMananger.h"

using engine::Log;

void SZ_AT04::Describe(engine::Fields<SZ_AT04>& f) {
    using T = SZ_AT04;
    f.Base<AT_IssueTask>();
    f.Field("_spriteRenderer", &T::_spriteRenderer);
    f.Field("_momsStates", &T::_momsStates);
    f.Field("_timespace", &T::_timespace);
    f.Field("_elementContent", &T::_elementContent);
}

void SZ_AT04::OnCreate() {
    AT_IssueTask::OnCreate();
    Log::Info(kPosesOn);
}

void SZ_AT04::OnStart() {
    AT_IssueTask::OnStart();
    if (::ElementContent* camera = _elementContent.Get())
        camera->AddL_ClickAction(engine::Action::Bind(this, &SZ_AT04::Btn_ClickCamera));
    ShowCamera(false);
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return;
    // The souvenir flags are the saved ones only once the level's data is in.
    level->AddLevelCommomHandel(engine::Guard(this, [this] {
        // An untaken souvenir starts the poses before any grant; with a taken one they wait for
        // OnTriggerGranted.
        if (!szsteps::SouvenirTaken(achievementID)) _ismomCanRotate = true;
    }));
}

void SZ_AT04::OnUpdate() {
    if (!_ismomCanRotate) return;
    _timetatle += engine::Time::DeltaTime();
    if (_timetatle < static_cast<float>(_timespace)) return;
    // Starting again from zero drops the overshoot: with _timespace 2 and a draw at 2.1 seconds,
    // the next draw is still at least 2 seconds away.
    _timetatle = 0;
    MomStartRotate();
}

void SZ_AT04::MomStartRotate() {
    // The upper bound is exclusive, so this gives 0 or 1. A missing renderer or sprite only leaves
    // the old picture standing; the draw still decides.
    const int pose = engine::Random::Int(0, 2);
    if (engine::SpriteRenderer* mom = _spriteRenderer.Get())
        if (pose < static_cast<int>(_momsStates.size())) mom->sprite = _momsStates[pose];
    // Every draw decides: a photo of pose 0 after a pose 1 must lose.
    _iscanpohoto = pose == kRightPose;
}

void SZ_AT04::ShowCamera(bool shown) {
    if (::ElementContent* camera = _elementContent.Get()) camera->GetNode()->SetActive(shown);
}

void SZ_AT04::ClickTriggerEle() {
    if (!_iscanClickTrigger) return;
    AT_IssueTask::ClickTriggerEle();
}

bool SZ_AT04::ClaimTriggerSlot() {
    if (AT_IssueTask::ClaimTriggerSlot()) return true;
    // Refused: the poses stop until a tap is granted.
    _ismomCanRotate = false;
    return false;
}

void SZ_AT04::OnTriggerGranted() {
    ShowCamera(true);
    Log::Info(kPosesOn);
    _ismomCanRotate = true;
}

void SZ_AT04::Btn_ClickCamera() {
    GetOnePictuire();
}

void SZ_AT04::GetOnePictuire() {
    // Shut before the outcome is known, so a giver tap does nothing while the retry question is
    // open. Only the retry opens it again.
    _iscanClickTrigger = false;
    Log::Info(kPosesOff);
    _ismomCanRotate = false;
    ShowCamera(false);
    if (IsTaskOver()) return;
    if (_iscanpohoto) {
        CompleteTask({0, 0, 0});
        return;
    }
    szsteps::ShowLoseAndRetry(kFailTextID, achievementID,
                              engine::Guard(this,
                                            [this] {
                                                if (IsTaskOver()) return;
                                                InitTask();
                                                _ismomCanRotate = true;
                                                // Must be set before ClickTriggerEle, which would
                                                // otherwise return at once and leave the request
                                                // unmade.
                                                _iscanClickTrigger = true;
                                                ClickTriggerEle();
                                                ShowCamera(true);
                                            }),
                              engine::Guard(this, [this] { TaskManualFail(); }));
}

void SZ_AT04::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    _ismomCanRotate = false;
    ShowCamera(false);
}

QV_COMPONENT(SZ_AT04);
