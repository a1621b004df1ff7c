/*
 * Declares the level's single access point for pop-ups, with three fields behind each getter: a
 * template key, the created node and the component found on it. The key is input and comes from
 * the described fields, while the two handles start empty and are filled together on the first
 * request. The pop-up headers are included in full, so including this one brings in all of them.
 * Getters return plain pointers that stay owned by the scene, so callers must check for null and
 * should not keep them beyond the level.
 */
#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "foundation/MonoSingleton.h"
#include "level/cards/CollectInfoTC_Level.h"
#include "level/cards/HandBookTC_Level.h"
#include "level/cards/SouInfoTC_Level.h"
#include "level/cards/SouvenirGotTC.h"
#include "level/end/SettlementResultTC.h"
#include "level/end/SignInWareHouseTC.h"
#include "level/popups/ChallangeFailTC.h"
#include "level/popups/ChallangeSucTC.h"
#include "level/popups/CountTimeStartTC.h"
#include "level/popups/FailIsAddTimeTC.h"
#include "level/popups/GameAgainTC.h"
#include "level/popups/PreFinishGameISSureTC.h"
#include "level/popups/PreFinishGame_SouIsNotGet_IssueTC.h"
#include "level/popups/RecommCountIsAddTC.h"
#include "level/popups/SucTellTC.h"

// Creates each of a level's pop-ups the first time it is asked for, under
// its own node, and hands out the same instance afterwards, brought to the
// front. Pop-ups are never destroyed during the level; they hide themselves.
// Templates are named by key (`..._Pref`). A getter gives null, after an
// error line, when its template is missing or does not carry the pop-up.
// The success, failure, countdown and souvenir getters play their sound on
// every request.
class LevelCommonEffectMgr : public MonoSingleton<LevelCommonEffectMgr> {
public:
    // Lists every template key by its field name; a key left out there would stay empty and its
    // getter could only fail.
    static void Describe(engine::Fields<LevelCommonEffectMgr>& f);

    // This getter and the three after it play a sound on each call, so they are not fit for merely
    // checking whether a pop-up exists.
    SouvenirGotTC* GetSouvemirGotTC_YJTc();
    CountTimeStartTC* GetCountTimeStartTC_YJTc();
    ChallangeSucTC* GetChallangeSucTC_YJTc();
    ChallangeFailTC* GetChallangeFailTC_YJTc();
    // This getter and those below only fetch or create. Fetching still changes the scene: it may
    // instantiate a template, and it moves an existing pop-up above its siblings.
    SignInWareHouseTC* GetSignInWareHouseTC_YJTc();
    SettlementResultTC* GetSettlementResultTC_YJTc();
    PreFinishGameISSureTC* GetPreFinishGameIsSure_YJTc();
    PreFinishGame_SouIsNotGet_IssueTC* GetPreFinishGame_SouIsNotGet_IssueTC();
    // The result is not yet opened for the caller's task; follow it with OpenFallWindow, which
    // shows the offer or queues it.
    FailIsAddTimeTC* GetFailIsAddTimeTC_YJTc();
    SucTellTC* GetSucTellTC();
    // Follow with one of the OpenWindow overloads, which supply the message, the task id and both
    // callbacks.
    GameAgainTC* GetGameAgainTC_YJTc();
    HandBookTC_Level* GetHandBookTC_LevelTC();
    CollectInfoTC_Level* GetCollectInfoTC_LevelTC();
    SouInfoTC_Level* GetSouInfoTC_LevelTC();
    RecommCountIsAddTC* GetRecommCountIsAddTC();

    // Start of the first group of three; the groups below follow the same pattern. An empty key is
    // reported as an error on request, not at load.
    std::string souvenirGotTC_YJPref;
    // Tells whether the pop-up has been created. It is a handle, so it reads as empty again should
    // the node be destroyed.
    engine::Handle<engine::Node> souvenirGotTC_Obj;
    // Valid only along with the node above; it stays empty when the template's root has no such
    // component.
    engine::Handle<SouvenirGotTC> souvenirGotTC_Service;
    std::string countTimeStartTC_YJPref;
    engine::Handle<engine::Node> countTimeStartTC_Obj;
    engine::Handle<CountTimeStartTC> countTimeStartTC_Service;
    std::string challangeSucTC_YJPref;
    engine::Handle<engine::Node> challangeSucTC__Obj;
    engine::Handle<ChallangeSucTC> challangeSucTC__Service;
    std::string challangeFailTC_YJPref;
    engine::Handle<engine::Node> challangeFailTC__Obj;
    engine::Handle<ChallangeFailTC> challangeFailTC__Service;
    std::string signInWareHouseTC_YJPref;
    engine::Handle<engine::Node> signInWareHouseTC__Obj;
    engine::Handle<SignInWareHouseTC> signInWareHouseTC__Service;
    std::string settlementResultTC_YJPref;
    engine::Handle<engine::Node> settlementResultTC__Obj;
    engine::Handle<SettlementResultTC> settlementResultTC__Service;
    std::string preFinishGameISSure_YJPref;
    engine::Handle<engine::Node> preFinishGameISSure__Obj;
    engine::Handle<PreFinishGameISSureTC> preFinishGameISSure__Service;
    std::string preFinishGame_SouIsNotGet_IssueTC_YJPref;
    engine::Handle<engine::Node> preFinishGame_SouIsNotGet_IssueTC__Obj;
    engine::Handle<PreFinishGame_SouIsNotGet_IssueTC> preFinishGame_SouIsNotGet_IssueTC__Service;
    std::string failIsAddTimeTC_Pref;
    engine::Handle<engine::Node> failIsAddTimeTC_Obj;
    engine::Handle<FailIsAddTimeTC> failIsAddTimeTC_Service;
    std::string sucTellTC_Pref;
    engine::Handle<engine::Node> sucTellTC_Obj;
    engine::Handle<SucTellTC> sucTellTC_Service;
    std::string gameAgainTC_Pref;
    engine::Handle<engine::Node> gameAgainTC_Obj;
    engine::Handle<GameAgainTC> gameAgainTC_Service;
    std::string handBookTC_Level_Pref;
    engine::Handle<engine::Node> handBookTC_Level_Obj;
    engine::Handle<HandBookTC_Level> handBookTC_Level_Service;
    std::string collectInfoTC_Level_Pref;
    engine::Handle<engine::Node> collectInfoTC_Level_Obj;
    engine::Handle<CollectInfoTC_Level> collectInfoTC_Level_Service;
    std::string souInfoTC_Level_Pref;
    engine::Handle<engine::Node> souInfoTC_Level_Obj;
    engine::Handle<SouInfoTC_Level> souInfoTC_Level_Service;
    std::string recommCountIsAddTC_Pref;
    engine::Handle<engine::Node> recommCountIsAddTC_Obj;
    engine::Handle<RecommCountIsAddTC> recommCountIsAddTC_Service;

private:
    // Looks after one group of three. The key is only read, while both handles are passed by
    // reference because the first request fills them. A new pop-up needs its three fields, a
    // Describe line for the key and a getter that passes matching fields; mixing a node from one
    // group with a component from another would hand out the wrong state.
    template <class T>
    T* GetOrCreate(const std::string& pref, engine::Handle<engine::Node>& obj,
                   engine::Handle<T>& service);
    // The shared, untyped half of creation: instantiate, place and scale. It knows nothing of the
    // component, which GetOrCreate looks up afterwards.
    engine::Node* CreatePopup(const std::string& pref);
};
