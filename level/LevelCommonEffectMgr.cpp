/*
 * Creates a level's pop-ups on demand and reuses them. Every getter passes its own template key,
 * node handle and component handle to GetOrCreate, which returns the existing pop-up or has
 * CreatePopup instantiate the template under this node. Four getters also start a sound first. The
 * getters only deliver the component; opening the window with its data and callbacks is left to
 * the caller.
 */
#include "level/LevelCommonEffectMgr.h"

#include "engine/content/ComponentTypes.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Log.h"
#include "engine/ui/UiRect.h"
#include "foundation/audio/AudioSourceManager.h"

// Only the template keys are described; the node and component handles are filled at run time by
// GetOrCreate.
void LevelCommonEffectMgr::Describe(engine::Fields<LevelCommonEffectMgr>& f) {
    f.Field("souvenirGotTC_YJPref", &LevelCommonEffectMgr::souvenirGotTC_YJPref);
    f.Field("countTimeStartTC_YJPref", &LevelCommonEffectMgr::countTimeStartTC_YJPref);
    f.Field("challangeSucTC_YJPref", &LevelCommonEffectMgr::challangeSucTC_YJPref);
    f.Field("challangeFailTC_YJPref", &LevelCommonEffectMgr::challangeFailTC_YJPref);
    f.Field("signInWareHouseTC_YJPref", &LevelCommonEffectMgr::signInWareHouseTC_YJPref);
    f.Field("settlementResultTC_YJPref", &LevelCommonEffectMgr::settlementResultTC_YJPref);
    f.Field("preFinishGameISSure_YJPref", &LevelCommonEffectMgr::preFinishGameISSure_YJPref);
    f.Field("preFinishGame_SouIsNotGet_IssueTC_YJPref",
            &LevelCommonEffectMgr::preFinishGame_SouIsNotGet_IssueTC_YJPref);
    f.Field("failIsAddTimeTC_Pref", &LevelCommonEffectMgr::failIsAddTimeTC_Pref);
    f.Field("sucTellTC_Pref", &LevelCommonEffectMgr::sucTellTC_Pref);
    f.Field("gameAgainTC_Pref", &LevelCommonEffectMgr::gameAgainTC_Pref);
    f.Field("handBookTC_Level_Pref", &LevelCommonEffectMgr::handBookTC_Level_Pref);
    f.Field("collectInfoTC_Level_Pref", &LevelCommonEffectMgr::collectInfoTC_Level_Pref);
    f.Field("souInfoTC_Level_Pref", &LevelCommonEffectMgr::souInfoTC_Level_Pref);
    f.Field("recommCountIsAddTC_Pref", &LevelCommonEffectMgr::recommCountIsAddTC_Pref);
}

// Gives a new instance placed neutrally under this node, or null after logging why. It caches
// nothing: each call makes another instance, so getters must go through GetOrCreate.
engine::Node* LevelCommonEffectMgr::CreatePopup(const std::string& pref) {
    if (pref.empty()) {
        engine::Log::Error("LevelCommonEffectMgr: 没有设置弹窗模板");
        return nullptr;
    }
    engine::Node* obj = engine::SceneFile::Instantiate(pref, GetNode());
    if (!obj) {
        engine::Log::Error("LevelCommonEffectMgr: 无法创建弹窗 " + pref);
        return nullptr;
    }
    // A template with stretched anchors then fills the layer.
    if (auto* rect = obj->GetComponent<engine::UiRect>()) {
        // The size delta is relative to the anchors, so zero makes a stretched rect match its
        // parent exactly. With anchors at a single point, zero would mean no size at all.
        rect->SetAnchoredPosition3D({0, 0, 0});
        rect->SetSizeDelta({0, 0});
    } else {
        // A template without a UiRect has no anchors, so it is simply centred on this node.
        obj->SetLocalPosition({0, 0, 0});
    }
    // Applies to both kinds, so whatever scale the template was saved with is discarded.
    obj->SetLocalScale({1, 1, 1});
    return obj;
}

// Defined here and not in the header because it is private and each use is in this file; a use
// from another file would not link.
template <class T>
T* LevelCommonEffectMgr::GetOrCreate(const std::string& pref, engine::Handle<engine::Node>& obj,
                                     engine::Handle<T>& service) {
    // The node handle decides whether the pop-up exists. If the node was destroyed, the handle is
    // empty and a new instance is built.
    if (engine::Node* existing = obj.Get()) {
        // Siblings are drawn in order, so the last one lies over pop-ups asked for earlier.
        existing->SetAsLastSibling();
        // Null if the first creation found no component of this type on the template.
        return service.Get();
    }
    engine::Node* created = CreatePopup(pref);
    if (!created) return nullptr;
    // Stored before the component is checked, so a template lacking the component is instantiated
    // once and not again on every request.
    obj = created;
    // Looks on the template's root node, so the pop-up component has to sit there and not on a
    // child.
    service = created->GetComponent<T>();
    if (!service) engine::Log::Error("LevelCommonEffectMgr: " + pref + " 上没有弹窗组件");
    return service.Get();
}

// The sound starts before the pop-up is fetched, so it is heard even if creation fails. Ask once
// per showing and keep the pointer for further calls, or the sound repeats. The next three getters
// work the same way.
SouvenirGotTC* LevelCommonEffectMgr::GetSouvemirGotTC_YJTc() {
    AudioSourceManager::Instance()->PlayAudioGetAchievementProp();
    return GetOrCreate(souvenirGotTC_YJPref, souvenirGotTC_Obj, souvenirGotTC_Service);
}

CountTimeStartTC* LevelCommonEffectMgr::GetCountTimeStartTC_YJTc() {
    AudioSourceManager::Instance()->PlayAudioCountDown();
    return GetOrCreate(countTimeStartTC_YJPref, countTimeStartTC_Obj, countTimeStartTC_Service);
}

ChallangeSucTC* LevelCommonEffectMgr::GetChallangeSucTC_YJTc() {
    AudioSourceManager::Instance()->PlayAudioGameSuc();
    return GetOrCreate(challangeSucTC_YJPref, challangeSucTC__Obj, challangeSucTC__Service);
}

ChallangeFailTC* LevelCommonEffectMgr::GetChallangeFailTC_YJTc() {
    AudioSourceManager::Instance()->PlayAudioGameFail();
    return GetOrCreate(challangeFailTC_YJPref, challangeFailTC__Obj, challangeFailTC__Service);
}

// From here on the getters are silent, so asking again only brings the pop-up to the front.
SignInWareHouseTC* LevelCommonEffectMgr::GetSignInWareHouseTC_YJTc() {
    return GetOrCreate(signInWareHouseTC_YJPref, signInWareHouseTC__Obj,
                       signInWareHouseTC__Service);
}

SettlementResultTC* LevelCommonEffectMgr::GetSettlementResultTC_YJTc() {
    return GetOrCreate(settlementResultTC_YJPref, settlementResultTC__Obj,
                       settlementResultTC__Service);
}

PreFinishGameISSureTC* LevelCommonEffectMgr::GetPreFinishGameIsSure_YJTc() {
    return GetOrCreate(preFinishGameISSure_YJPref, preFinishGameISSure__Obj,
                       preFinishGameISSure__Service);
}

PreFinishGame_SouIsNotGet_IssueTC* LevelCommonEffectMgr::GetPreFinishGame_SouIsNotGet_IssueTC() {
    return GetOrCreate(preFinishGame_SouIsNotGet_IssueTC_YJPref,
                       preFinishGame_SouIsNotGet_IssueTC__Obj,
                       preFinishGame_SouIsNotGet_IssueTC__Service);
}

// Silent here because FailIsAddTimeTC plays the failure sound itself when an offer opens. All
// callers share one instance, which is what lets its queue hold back overlapping offers.
FailIsAddTimeTC* LevelCommonEffectMgr::GetFailIsAddTimeTC_YJTc() {
    return GetOrCreate(failIsAddTimeTC_Pref, failIsAddTimeTC_Obj, failIsAddTimeTC_Service);
}

SucTellTC* LevelCommonEffectMgr::GetSucTellTC() {
    return GetOrCreate(sucTellTC_Pref, sucTellTC_Obj, sucTellTC_Service);
}

// One instance serves every task, so a second OpenWindow on it replaces the question already
// shown.
GameAgainTC* LevelCommonEffectMgr::GetGameAgainTC_YJTc() {
    return GetOrCreate(gameAgainTC_Pref, gameAgainTC_Obj, gameAgainTC_Service);
}

HandBookTC_Level* LevelCommonEffectMgr::GetHandBookTC_LevelTC() {
    return GetOrCreate(handBookTC_Level_Pref, handBookTC_Level_Obj, handBookTC_Level_Service);
}

CollectInfoTC_Level* LevelCommonEffectMgr::GetCollectInfoTC_LevelTC() {
    return GetOrCreate(collectInfoTC_Level_Pref, collectInfoTC_Level_Obj,
                       collectInfoTC_Level_Service);
}

SouInfoTC_Level* LevelCommonEffectMgr::GetSouInfoTC_LevelTC() {
    return GetOrCreate(souInfoTC_Level_Pref, souInfoTC_Level_Obj, souInfoTC_Level_Service);
}

RecommCountIsAddTC* LevelCommonEffectMgr::GetRecommCountIsAddTC() {
    return GetOrCreate(recommCountIsAddTC_Pref, recommCountIsAddTC_Obj, recommCountIsAddTC_Service);
}

QV_COMPONENT(LevelCommonEffectMgr);
