#pragma once

#include <functional>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "foundation/MonoSingleton.h"
#include "hall/HallRoomLinks.h"
#include "hall/map/ChooseLevelsService.h"
#include "hall/room/EconomicAreaService.h"
#include "hall/room/HallRoomPageHost.h"
#include "hall/room/HallRoomTheaterTurn.h"
#include "hall/room/IconPosInfoService.h"
#include "hall/room/PlayerInfoService.h"
#include "hall/signin/DailySignInIcon.h"
#include "hall/vip/FreeAdGiftIcon.h"
#include "hall/vip/VipIconService.h"

class ADMgr;
class HallDataAsset;
class LevelDataAsset;
class LocalSaveStruct;
class RecuitmentDataAsset_New;

// The hall scene's controller. Its start builds the hall in a fixed order
// (pages, sign-in, current page, red dots, pre-built windows, notices,
// guide, day checks); it keeps the saved current page and is the front
// through which hall features change gold, stamina, order slots and staff.
// One per hall visit: nothing of it outlives the scene but the save.
class HallRoomService : public MonoSingleton<HallRoomService>, public HallRoomPageHost {
public:
    static void Describe(engine::Fields<HallRoomService>& f);

    // The parts beside the hall's floor (see HallRoomLinks).
    static HallRoomLinks links;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    // ---- pages -----------------------------------------------------------------
    // The end of a swipe or a page-button tap: sound and the page's set-up.
    void GoToChooseArea() override;
    void GoToEconomicArea() override;
    void GoToTheaterArea() override;
    engine::Callback<>& PageRegisterEvent() override { return OnHallRoomPageRegister; }
    engine::Callback<int>& DirectLocationPageEvent() override { return OnDirectLocationPage; }
    // The page made current at once (OnDirectLocationPage with 2, 1 or 3).
    void DirectGoToChooseArea();
    void DirectGoToEconomicArea();
    void DirectGoToTheaterArea();
    void OnTheaterTurnON();
    void OnTheaterTurnOFF();

    // ---- front for gold, stamina, orders and staff -----------------------------
    void ChangeGold(int coldcount, std::function<void()> updateAction, bool isPlayAudio);
    // Negative spends (refused with the stamina tip when too few are held);
    // zero or more adds without a cap and refreshes the bar.
    void ChangePhysicalStrength(int coldcount);
    bool DetermineGoldsIsEnough(int cost) const;
    bool DeterminePhysicalStrengthIsEnough(int cost) const;
    void FlashGoldVlaue(engine::Vec3 position);
    void FlashPsValue(engine::Vec3 position);
    int GetPSMaxCount() const;
    void KillSTTween();
    void ChangeOrderCount(int count);
    void ChangeRecuritmentCount(int count);
    void FlashTheaterTime();

    // ---- guide starts called by features ---------------------------------------
    void StartDaiGouGuide();
    void StartWareHourseGuide();
    void StartGetBoxGuide(int cityID) { (void)cityID; }

    // ---- day checks and unlock notices ------------------------------------------
    // Today (yyyyMMdd on the game clock) is later than the last sign-in check.
    bool JudgeIsNewDay();
    void InitSignInInfo();
    void FlashAndShowTheater();
    void ShowDelegationUnlockTipsWindow();
    void JudgeIsNewDayToFlashDelegationRemainingTimes();
    void InitDelegationInfo();

    // ---- start steps --------------------------------------------------------------
    void InitOrderWIndow();
    void InitTaskWindow();
    void OpenDelegationAutomatic();
    void StartNewGuide();
    // After every completed rewarded ad, once the ad counted towards VIP.
    void OnAdEndFlash();

    // Debug entries no game flow uses.
    void AddGold() { ChangeGold(1000000, nullptr, true); }
    void EnableCanvas(int canvasID) { (void)canvasID; }
    void OnTaskInitialize() {}

    HallDataAsset* HallData = nullptr;
    LevelDataAsset* _levelDataAsset = nullptr;
    RecuitmentDataAsset_New* _recruitmentDataAsset = nullptr;
    // The hall's own parts, set in the scene; an unset part is skipped.
    engine::Handle<PlayerInfoService> _PlayerInfoService;
    engine::Handle<ChooseLevelsService> _ChooseLevelsService;
    engine::Handle<EconomicAreaService> _EconomicAreaService;
    engine::Handle<HallRoomTheaterTurn> _theaterTurn;  // unset: no theater switch
    engine::Handle<DailySignInIcon> signIn_Icon;
    int showSignInPanelPlayCount = 5;
    engine::Handle<VipIconService> vip_IconService;
    engine::Handle<FreeAdGiftIcon> freeAdCardService;
    engine::Handle<IconPosInfoService> iconPosService;
    engine::Callback<int> OnDirectLocationPage;
    engine::Callback<> OnHallRoomPageRegister;
    // The sign-in window may open by itself on this visit: set at every
    // start, cleared only by the city map.
    bool isOpenDaliySign = false;
    // The delegation notice has been shown on this visit.
    bool isShowedTC = false;

    // The live save model; null before the data manager exists.
    static LocalSaveStruct* Save();

private:
    static bool GuidePresent();
    static void StartGuide(int navId, std::function<void()> callBack);
    static int Today();
    void ShowCurPage();
    void InitChooseLevels();
    void InitEconomicArea();
    void DirectGoTo(int page);

    engine::Handle<ADMgr> adMgr_;  // the manager subscribed to, for leaving it
    engine::Callback<>::Id adEndId_ = 0;
};
