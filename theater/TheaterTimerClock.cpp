/*
 * Runs the countdown of a theater level: InitTimerClock sets the times and hides the parts,
 * StartTimerClock pops the clock in and lets OnUpdate count. Counting needs isReduceTimes set and
 * isSeeAding clear. As setTime falls, setAni lets each warning through once; the add-time button
 * then leads by a card or an ad to AddTime, which arms the warnings again. Time-out and success
 * both end in StopForGood, whose isEnded_ flag is checked again by delayed callbacks, because
 * tweens and ads can finish after the run has.
 */
#include "theater/TheaterTimerClock.h"

#include <memory>
#include <string>

#include "data/DataManager.h"
#include "data/TaskHotDataAsset.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "platform/ADMgr.h"
#include "platform/TaskProxy.h"
#include "theater/TheaterATTask.h"
#include "theater/TheaterBackHomeTC.h"
#include "theater/TheaterLevelCommonEffectMgr.h"
#include "theater/TheaterLevelSceneManager.h"

void TheaterTimerClock::Describe(engine::Fields<TheaterTimerClock>& f) {
    using F = TheaterTimerClock;
    f.Field("clock", &F::clock).OrFind("clock");
    f.Field("txt_Time", &F::txt_Time).OrFind("clock/txt_Time");
    f.Field("redBg", &F::redBg).OrFind("clock/img_RedBg");
    f.Field("threeHeadLights", &F::threeHeadLights);
    f.Field("zhizhen", &F::zhizhen).OrFind("clock/img_ZhiZhen");
    f.Field("addTimeObj", &F::addTimeObj).OrFind("clock/AddTime");
    f.Field("addTimesImg", &F::addTimesImg).OrFind("clock/AddTime/btn_AddTime");
    f.Field("seeADImg", &F::seeADImg).OrFind("clock/AddTime/btn_AddTime/img_SeeAD");
    f.Field("addTimeButton", &F::addTimeButton).OrFind("clock/AddTime/btn_AddTime");
    f.Field("addTimesValueTxt", &F::addTimesValueTxt).OrFind("clock/AddTime/txt_AddValue");
    f.Field("addTimesCountTxt", &F::addTimesCountTxt).OrFind("clock/AddTime/btn_AddTime/txt_Count");
    f.Field("doRedTime", &F::doRedTime);
    f.Field("showAddTime", &F::showAddTime);
    f.Field("playCountDownAudioTime", &F::playCountDownAudioTime);
    f.Method("Z_BackHallRoom", &F::Z_BackHallRoom);
}

namespace tw = engine::tween;

namespace {

void SetShown(engine::Node* n, bool on) {
    if (n) on ? PXUtils::Show(n) : PXUtils::Hide(n);
}

template <class C>
void SetShown(const engine::Handle<C>& h, bool on) {
    if (h) SetShown(h->GetNode(), on);
}

// For a node handle this plain overload wins over the template above, which would go through
// GetNode().
void SetShown(const engine::Handle<engine::Node>& h, bool on) {
    SetShown(h.Get(), on);
}

// The cast drops the fraction, so 59.9 reads "59s".
std::string Seconds(float t) {
    return std::to_string(static_cast<int>(t)) + "s";
}

// Points into the DataManager's own struct, so a card spent through it is taken from the save data
// itself. Null without a manager.
TheaterDataAsset* TheaterSave() {
    DataManager* data = DataManager::Instance();
    return data ? &data->localSaveStruct.theaterDataAsset : nullptr;
}

}  // namespace

// Each entry is checked by size first, so a scene that lists one light or none still works.
void TheaterTimerClock::Lights(bool warning) {
    if (threeHeadLights.size() > 0) SetShown(threeHeadLights[0], !warning);
    if (threeHeadLights.size() > 1) SetShown(threeHeadLights[1], warning);
}

// Only prepares the clock; nothing counts until StartTimerClock. isEnded_ is left alone, so
// calling this after the end does not bring the clock back.
void TheaterTimerClock::InitTimerClock(float time, float addTime) {
    setTime = time;
    // Stays at the starting time even when time is added, since it fixes how many seconds one full
    // turn of the hand stands for.
    finisTimes = time;
    addTimes = addTime;
    if (clock) clock->SetLocalScale({0, 0, 0});
    SetShown(txt_Time, false);
    if (redBg) redBg->SetLocalScale({0, 0, 0});
    Lights(false);
    if (addTimeObj) addTimeObj->GetNode()->SetLocalScale({0, 0, 0});
    // The resting place of the "+Ns" text: its bobbing is measured from here and ResetAni puts it
    // back here.
    if (addTimesValueTxt) aaddTimesValueTxtStartPos = addTimesValueTxt->GetNode()->LocalPosition();
    SetShown(seeADImg, false);
    SetShown(addTimesCountTxt, false);
    if (addTimesImg) addTimesImg->SetLocalScale({0, 0, 0});
    if (addTimeButton) addTimeButton->SetInteractable(false);
    if (addTimesValueTxt)
        addTimesValueTxt->SetText("+" + std::to_string(static_cast<int>(addTime)) + "s");
    SetShown(addTimesValueTxt, false);
}

void TheaterTimerClock::StartTimerClock() {
    if (isEnded_) return;
    if (engine::Node* c = clock.Get()) tw::ScaleTo(c, 1, 0.3f).SetEase(engine::Ease::OutBack);
    // The number appears 0.5 s in, after the 0.3 s pop and a short rest, and counting begins at 1
    // s.
    tw::NewSequence()
        .SetTarget(this)
        .AppendInterval(0.3f + 0.2f)
        .AppendCallback(engine::Guard(this, [this] { SetShown(txt_Time, true); }))
        .AppendInterval(0.5f)
        .AppendCallback(engine::Guard(this, [this] {
            // The task may have ended during that second, and a late start must not set the clock
            // running again.
            if (!isEnded_) isReduceTimes = true;
        }));
}

void TheaterTimerClock::OnUpdate() {
    if (isSeeAding || !isReduceTimes) return;
    const float dt = engine::Time::DeltaTime();
    // Written before the subtraction, so the first counted frame shows the full starting time.
    ShowTXT_Time();
    setTime -= dt;
    // The three checks are independent: a clock started at 40 s shows the red background and the
    // add-time button together on its first counted frame, and the sound follows at 16 s.
    if (setTime <= doRedTime && !setAni[0]) ShowRedBG();
    if (setTime <= showAddTime && !setAni[1]) ShowAddTimeObj();
    if (setTime <= playCountDownAudioTime && !setAni[2]) {
        if (AudioSourceManager* audio = AudioSourceManager::Instance())
            audio->PlayTheaterCountDown15s();
        setAni[2] = true;
    }
    // Ends below 1 rather than at 0, where the cut-off fraction would read "0s". setTime can thus
    // still be positive after the end; IsEnded tells whether the run is over.
    if (setTime < 1) {
        // Stopped before the task hears of it, so whatever TimeOutFail does already finds an ended
        // clock.
        StopForGood();
        TheaterLevelSceneManager* level = TheaterLevelSceneManager::Instance();
        if (TheaterATTask* task = level ? level->_theaterAtTask.Get() : nullptr)
            task->TimeOutFail();
    }
    RotateZhiZhen(dt);
}

void TheaterTimerClock::ShowTXT_Time() {
    if (txt_Time) txt_Time->SetText(Seconds(setTime));
}

// Turns by this frame's share of a full circle: with a start of 120 s that is 3 degrees a second.
// The check on finisTimes keeps a zero time out of the division.
void TheaterTimerClock::RotateZhiZhen(float dt) {
    if (zhizhen && finisTimes > 0) zhizhen->Rotate({0, 0, -dt * 360 / finisTimes}, true);
}

void TheaterTimerClock::StopForGood() {
    // Set first, so a pop-in, offer or added-time tween still under way finds the run ended when
    // its callback comes.
    isEnded_ = true;
    isReduceTimes = false;
    ResetAni();
    SetShown(txt_Time, false);
    // The 0.3 s delay lets the 0.2 s shrinking tweens of ResetAni finish before the clock itself
    // goes.
    if (engine::Node* c = clock.Get())
        tw::ScaleTo(c, 0, 0.2f)
            .SetDelay(0.3f)
            .SetEase(engine::Ease::InQuad)
            .OnComplete(engine::Guard(this, [this] { SetShown(txt_Time, false); }));
}

void TheaterTimerClock::TaskSucessStopTime() {
    StopForGood();
}

// Grows to full size in 0.55 s, then pulses between 1 and 1.3. The pulse is delayed by the length
// of the first tween so that the two do not fight over the scale, and it is kept in tween2 because
// it loops until ResetAni kills it.
void TheaterTimerClock::ShowRedBG() {
    setAni[0] = true;
    if (engine::Node* bg = redBg.Get()) {
        tw::ScaleTo(bg, 1, 0.55f).SetEase(engine::Ease::Linear);
        tween2 = tw::ScaleTo(bg, 1.3f, 1.4f)
                     .SetDelay(0.55f)
                     .SetEase(engine::Ease::Linear)
                     .SetLoops(-1, engine::LoopMode::Yoyo);
    }
    Lights(true);
}

void TheaterTimerClock::ShowAddTimeObj() {
    setAni[1] = true;
    TheaterDataAsset* save = TheaterSave();
    // Read once for the whole offer: it decides the label, the ad icon and what a click does.
    // UseAddTimeCard reads it afresh before spending.
    const int cards = save ? save->TheaterAddTimesCount() : 0;
    if (cards >= 1 && addTimesCountTxt) addTimesCountTxt->SetText("x" + std::to_string(cards));
    // Listeners are replaced, not added, because the offer can come up again after time was added;
    // stacked listeners would run several times on one click.
    if (engine::Button* b = addTimeButton.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this, cards] {
            if (cards >= 1)
                UseAddTimeCard();
            else
                OnClickAdButton();
        }));
    engine::Node* group = addTimeObj ? addTimeObj->GetNode() : nullptr;
    auto offer = engine::Guard(this, [this, cards] {
        // The run can end while the group is still popping in; the button must not become
        // clickable then.
        if (isEnded_) return;
        if (addTimeButton) addTimeButton->SetInteractable(true);
        SetShown(seeADImg, cards < 1);
        SetShown(addTimesCountTxt, cards >= 1);
        SetShown(addTimesValueTxt, true);
        if (engine::Node* img = addTimesImg.Get()) {
            tw::ScaleTo(img, 1, 0.3f).SetEase(engine::Ease::OutBack);
            tween1 = tw::ScaleTo(img, 1.23f, 1.4f)
                         .SetDelay(0.3f)
                         .SetEase(engine::Ease::Linear)
                         .SetLoops(-1, engine::LoopMode::Yoyo);
        }
        // Bobs 8 units above the resting height, in step with the pulse of the button image, as
        // both wait 0.3 s and take 1.4 s each way.
        if (engine::Node* v = addTimesValueTxt ? addTimesValueTxt->GetNode() : nullptr)
            tween3 = tw::LocalMoveY(v, aaddTimesValueTxtStartPos.y + 8, 1.4f)
                         .SetDelay(0.3f)
                         .SetEase(engine::Ease::Linear)
                         .SetLoops(-1, engine::LoopMode::Yoyo);
    });
    // Without a group there is no pop to wait for, so the button is offered at once.
    if (group)
        tw::ScaleTo(group, 1, 0.3f).SetEase(engine::Ease::OutBack).OnComplete(offer);
    else
        offer();
}

void TheaterTimerClock::UseAddTimeCard() {
    // Switched off before anything else, so a quick second click cannot spend another card.
    if (addTimeButton) addTimeButton->SetInteractable(false);
    TheaterDataAsset* save = TheaterSave();
    // The count may have changed since the offer: without a card, an ad.
    if (!save || save->TheaterAddTimesCount() < 1) {
        OnClickAdButton();
        return;
    }
    // Checked before the card is taken, because AddTime does nothing on an ended clock and the
    // card would be lost.
    if (isEnded_) return;
    AddTime();
    save->TheaterAddTimesCount(save->TheaterAddTimesCount() - 1);
    ResetAni();
}

void TheaterTimerClock::OnClickAdButton() {
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlaClickAudioClip();
    SeeAd();
}

void TheaterTimerClock::SeeAd() {
    // Stays off while the ad runs, so only one can be asked for; SeeAdCallBack turns it on again
    // if the ad fails.
    if (addTimeButton) addTimeButton->SetInteractable(false);
    ADMgr* ads = ADMgr::Instance();
    if (!ads) {
        SeeAdCallBack(false);
        return;
    }
    TheaterLevelSceneManager* level = TheaterLevelSceneManager::Instance();
    // The countdown holds while the ad plays; the ad front pauses only city
    // levels.
    isSeeAding = true;
    // isSeeAding is already set here, so a callback that comes straight away can clear it; set
    // afterwards, it would hold the clock for good.
    ads->PlayAD(engine::Guard(this, [this](bool ok) { SeeAdCallBack(ok); }), kAddTimeAdType,
                level ? level->levelID : 0);
}

void TheaterTimerClock::SeeAdCallBack(bool ok) {
    isSeeAding = false;
    if (ok) {
        SeeADAddTime();
        return;
    }
    engine::Log::Info("看广告失败，无法跳过");
    // A failed ad leaves the offer standing, so the player can try again while the run lasts.
    if (addTimeButton && !isEnded_) addTimeButton->SetInteractable(true);
}

void TheaterTimerClock::SeeADAddTime() {
    if (isEnded_) return;
    engine::Log::Info("看个加时广告");
    AddTime();
    ResetAni();
    // Reached only when time was really added; the early return above keeps an ad that ends after
    // the run from counting.
    TaskProxy::TriggerTask(TaskType::UsePorp, 1);
}

// Raises setTime by addTimes over one second, then counts on. Clearing setAni at the end arms the
// warnings again: 45 s plus 30 s gives 75 s, above all three default thresholds, so each will come
// once more.
void TheaterTimerClock::AddTime() {
    if (isEnded_) return;
    // OnUpdate must not subtract while the tween writes setTime, as each would undo the other's
    // work.
    isReduceTimes = false;
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->StopEffectMusic();
    tw::To(
        this, [](TheaterTimerClock& c) { return c.setTime; },
        [](TheaterTimerClock& c, float v) {
            c.setTime = v;
            c.ShowTXT_Time();
        },
        setTime + addTimes, 1.f)
        .OnComplete(engine::Guard(this, [this] {
            if (isEnded_) return;
            isReduceTimes = true;
            setAni = {};
        }));
    if (engine::Node* hand = zhizhen.Get()) {
        // Rotate takes a step, not an absolute angle, so the angle already applied is kept here,
        // shared by getter and setter, and only the difference is turned. Adding 30 s to a 120 s
        // clock turns the hand back 90 degrees.
        auto turned = std::make_shared<float>(0.f);
        const float angle = finisTimes > 0 ? addTimes / finisTimes * 360 : 0;
        // The tween holds a handle and looks the node up on each step, since the hand may be gone
        // before the second is over.
        engine::Handle<engine::Node> h(hand);
        tw::To([turned] { return *turned; },
               [turned, h](float v) {
                   if (engine::Node* n = h.Get()) n->Rotate({0, 0, v - *turned}, true);
                   *turned = v;
               },
               angle, 1.f)
            .SetEase(engine::Ease::Linear)
            .SetTarget(this);
    }
}

// Takes away the offer and the red background, leaving the time and setAni as they are. The
// endless tweens are killed before the shrinking ones start, or both would write the same scale.
void TheaterTimerClock::ResetAni() {
    tween1.Kill();
    tween3.Kill();
    if (engine::Node* group = addTimeObj ? addTimeObj->GetNode() : nullptr)
        tw::ScaleTo(group, 0, 0.2f)
            .SetEase(engine::Ease::InBack)
            .OnComplete(engine::Guard(this, [this] {
                // Put back only once the group has shrunk to nothing, so the jump is not seen and
                // the next offer starts from a hidden, unclickable state.
                if (addTimesValueTxt)
                    addTimesValueTxt->GetNode()->SetLocalPosition(aaddTimesValueTxtStartPos);
                SetShown(seeADImg, false);
                SetShown(addTimesCountTxt, false);
                SetShown(addTimesValueTxt, false);
                if (addTimeButton) addTimeButton->SetInteractable(false);
                if (addTimesImg) addTimesImg->SetLocalScale({0, 0, 0});
            }));
    tween2.Kill();
    if (engine::Node* bg = redBg.Get())
        tw::ScaleTo(bg, 0, 0.2f)
            .SetEase(engine::Ease::InBack)
            .OnComplete(engine::Guard(this, [this] { Lights(false); }));
}

void TheaterTimerClock::Z_BackHallRoom() {
    // Leaving is offered only during a live run; once it has ended, the click does nothing, not
    // even a sound.
    if (setTime <= 0 || isEnded_) return;
    TheaterLevelCommonEffectMgr* pops = TheaterLevelCommonEffectMgr::Instance();
    if (TheaterBackHomeTC* leave = pops ? pops->GetTheaterBackHomelTC_YJTc() : nullptr)
        leave->OpenWindow();
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlaClickAudioClip();
}

void TheaterTimerClock::OnDestroy() {
    // An effect such as the countdown sound could otherwise play on after the clock is gone.
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->StopEffectMusic();
}

QV_COMPONENT(TheaterTimerClock);
