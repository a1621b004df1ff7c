/*
 * Makes the theater scene's pop-ups on demand and keeps one of each for reuse. A getter passes its
 * own template key, node handle and component handle to GetOrCreate, which either raises the
 * window it already has or builds one under this manager's node. Filling in the texts and opening
 * the window stay with the caller. Callers must expect null, which means that the template could
 * not be built or lacks the wanted component.
 */
#include "theater/TheaterLevelCommonEffectMgr.h"

#include "engine/content/ComponentTypes.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Log.h"
#include "engine/ui/UiRect.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/end/SettlementAniWindow.h"
#include "level/popups/ChallangeFailTC.h"
#include "theater/TheaterBackHomeTC.h"
#include "theater/TheaterStartTC.h"
#include "theater/TheaterSucessTC.h"

void TheaterLevelCommonEffectMgr::Describe(engine::Fields<TheaterLevelCommonEffectMgr>& f) {
    using F = TheaterLevelCommonEffectMgr;
    f.Field("findEffectsSprites", &F::findEffectsSprites);
    f.Field("theaterStartTCPref", &F::theaterStartTCPref);
    f.Field("theaterSucessTCPref", &F::theaterSucessTCPref);
    f.Field("theaterSucessAniTCPref", &F::theaterSucessAniTCPref);
    f.Field("challangeFailTCPref", &F::challangeFailTCPref);
    f.Field("theaterBackHomeTCPref", &F::theaterBackHomeTCPref);
}

template <class T>
T* TheaterLevelCommonEffectMgr::GetOrCreate(const std::string& pref,
                                            engine::Handle<engine::Node>& obj,
                                            engine::Handle<T>& comp) {
    // The node handle decides whether the window exists, not the component handle. A window built
    // without its component is therefore not built again: later calls raise it and return null
    // without another log entry.
    if (engine::Node* existing = obj.Get()) {
        existing->SetAsLastSibling();
        return comp.Get();
    }
    // An empty key is not passed to the loader and ends in the same error as a failed build. obj
    // stays unset in both cases, so the next call tries again.
    engine::Node* made = pref.empty() ? nullptr : engine::SceneFile::Instantiate(pref, GetNode());
    if (!made) {
        engine::Log::Error("TheaterLevelCommonEffectMgr: 无法创建弹窗 " + pref);
        return nullptr;
    }
    // Clears the offset and size delta the template was saved with, so that the anchors alone
    // place the window.
    if (auto* rect = made->GetComponent<engine::UiRect>()) {
        rect->SetAnchoredPosition3D({0, 0, 0});
        rect->SetSizeDelta({0, 0});
    }
    made->SetLocalScale({1, 1, 1});
    obj = made;
    comp = made->GetComponent<T>();
    if (!comp) engine::Log::Error("TheaterLevelCommonEffectMgr: " + pref + " 上没有弹窗组件");
    return comp.Get();
}

TheaterStartTC* TheaterLevelCommonEffectMgr::GetTheaterStartTc() {
    return GetOrCreate(theaterStartTCPref, theaterStartTCObj, theaterStartTC);
}

TheaterSucessTC* TheaterLevelCommonEffectMgr::GetTheaterSucessTc() {
    return GetOrCreate(theaterSucessTCPref, theaterSucessTCObj, theaterSucessTC);
}

SettlementAniWindow* TheaterLevelCommonEffectMgr::GetTheaterSucessAniTc() {
    return GetOrCreate(theaterSucessAniTCPref, theaterSucessAniTCObj, theaterSucessAniTC);
}

ChallangeFailTC* TheaterLevelCommonEffectMgr::GetChallangeFailTC_YJTc() {
    // Comes before the window is fetched, so the sound does not depend on the window being made.
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlayAudioGameFail();
    return GetOrCreate(challangeFailTCPref, challangeFailTCObj, challangeFailTC);
}

TheaterBackHomeTC* TheaterLevelCommonEffectMgr::GetTheaterBackHomelTC_YJTc() {
    return GetOrCreate(theaterBackHomeTCPref, theaterBackHomeTCObj, theaterBackHomeTC);
}

QV_COMPONENT(TheaterLevelCommonEffectMgr);
