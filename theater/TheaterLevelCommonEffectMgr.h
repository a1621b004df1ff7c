#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "foundation/MonoSingleton.h"

class TheaterStartTC;
class TheaterSucessTC;
class SettlementAniWindow;
class ChallangeFailTC;
class TheaterBackHomeTC;

// The theater scene's pop-ups, each made from its template on first use
// under this manager and brought to the front on later uses; and the two
// pictures of the targets' find effects.
class TheaterLevelCommonEffectMgr : public MonoSingleton<TheaterLevelCommonEffectMgr> {
public:
    static void Describe(engine::Fields<TheaterLevelCommonEffectMgr>& f);

    TheaterStartTC* GetTheaterStartTc();
    TheaterSucessTC* GetTheaterSucessTc();
    SettlementAniWindow* GetTheaterSucessAniTc();
    // Plays the failure sound on every call.
    ChallangeFailTC* GetChallangeFailTC_YJTc();
    TheaterBackHomeTC* GetTheaterBackHomelTC_YJTc();

    std::vector<engine::SpritePtr> findEffectsSprites;  // [0] glow, [1] burst

    std::string theaterStartTCPref;
    engine::Handle<engine::Node> theaterStartTCObj;
    engine::Handle<TheaterStartTC> theaterStartTC;
    std::string theaterSucessTCPref;
    engine::Handle<engine::Node> theaterSucessTCObj;
    engine::Handle<TheaterSucessTC> theaterSucessTC;
    std::string theaterSucessAniTCPref;
    engine::Handle<engine::Node> theaterSucessAniTCObj;
    engine::Handle<SettlementAniWindow> theaterSucessAniTC;
    std::string challangeFailTCPref;
    engine::Handle<engine::Node> challangeFailTCObj;
    engine::Handle<ChallangeFailTC> challangeFailTC;
    std::string theaterBackHomeTCPref;
    engine::Handle<engine::Node> theaterBackHomeTCObj;
    engine::Handle<TheaterBackHomeTC> theaterBackHomeTC;

private:
    template <class T>
    T* GetOrCreate(const std::string& pref, engine::Handle<engine::Node>& obj,
                   engine::Handle<T>& comp);
};
