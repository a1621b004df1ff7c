/*
 * Runs the hall scene from its start sequence to its daily resets, with the lasting state kept in
 * the save model. Page changes come two ways: the GoTo methods answer a swipe or tap whose strip
 * is already moving, while the DirectGoTo methods raise an event that makes the strip jump.
 * Guides, the theater and some window actions are reached through the static links, and an unset
 * link is passed over. The start order matters, because several steps read flags that a
 * neighbouring step writes, above all between the page choice, the theater unlock, the delegation
 * unlock and the entry guide.
 */
#include "hall/room/HallRoomService.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <exception>
#include <utility>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/DeleationFindMgr.h"
#include "data/LocalSaveStruct.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/DateText.h"
#include "foundation/HallTimeService.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "foundation/localization/LocalizationController.h"
#include "hall/vip/DailyGetWindow_Vip.h"
#include "level/windows/HallRoomWindowFactory.h"
#include "level/windows/RedPointControl.h"
#include "platform/ADMgr.h"

void HallRoomService::Describe(engine::Fields<HallRoomService>& f) {
    using F = HallRoomService;
    f.Field("_PlayerInfoService", &F::_PlayerInfoService);
    f.Field("_ChooseLevelsService", &F::_ChooseLevelsService);
    f.Field("_EconomicAreaService", &F::_EconomicAreaService);
    f.Field("_theaterTurn", &F::_theaterTurn);
    f.Field("signIn_Icon", &F::signIn_Icon);
    f.Field("showSignInPanelPlayCount", &F::showSignInPanelPlayCount);
    f.Field("vip_IconService", &F::vip_IconService);
    f.Field("freeAdCardService", &F::freeAdCardService);
    f.Field("iconPosService", &F::iconPosService);
}

using engine::Log;

HallRoomLinks HallRoomService::links;

namespace {

constexpr const char* kNoGuide = "当前场景无新手指引";
constexpr int kDefaultPSMax = 12;

// Swipe page numbers of the pages.
constexpr int kEconomicPage = 1;
// These numbers also decide the strip's position and which GoTo method the dispatcher calls, so
// all three places must change together.
constexpr int kChoosePage = 2;
constexpr int kTheaterPage = 3;

void PlayButton() {
    AudioSourceManager::Instance()->PlayButtonAudioClip();
}

// An empty function is skipped silently, so callers need no test of their own before using a link.
template <class F, class... A>
void Call(const F& fn, A&&... args) {
    if (fn) fn(std::forward<A>(args)...);
}

HallRoomWindowFactory* Factory() {
    HallRoomWindowFactory* factory = HallRoomWindowFactory::Instance();
    if (!factory) Log::Error("HallRoomService: 没有窗口工厂");
    return factory;
}

std::string NowText() {
    using namespace std::chrono;
    const auto now = HallTimeService::Instance()->GetCurDataTime();
    return DateText::Default(time_point_cast<milliseconds>(now));
}

// Widens before taking the absolute value, because the smallest int has no positive counterpart in
// int: -2147483648 gives 2147483648 here.
int64_t Magnitude(int v) {
    return std::llabs(static_cast<long long>(v));
}

}  // namespace

LocalSaveStruct* HallRoomService::Save() {
    DataManager* data = DataManager::Instance();
    return data ? &data->localSaveStruct : nullptr;
}

// False when the link is unset as well as when it answers no. The guide starts in this class are
// all gated by it.
bool HallRoomService::GuidePresent() {
    return links.guidePresent && links.guidePresent();
}

// With no startGuide link, callBack is dropped without being run, so a flag that is set only
// inside it stays unset.
void HallRoomService::StartGuide(int navId, std::function<void()> callBack) {
    Call(links.startGuide, navId, std::move(callBack));
}

int HallRoomService::Today() {
    return HallTimeService::DayKey(HallTimeService::Instance()->GetCurDataTime());
}

void HallRoomService::InitChooseLevels() {
    if (ChooseLevelsService* map = _ChooseLevelsService.Get()) map->Init();
}

void HallRoomService::InitEconomicArea() {
    if (EconomicAreaService* area = _EconomicAreaService.Get()) area->Init();
}

void HallRoomService::OnCreate() {
    MonoSingleton::OnCreate();
    LocalizationController::ClearAllLObserver();
}

void HallRoomService::OnStart() {
    // The page dispatcher subscribes to direct placements in answer to this event. It must come
    // before ShowCurPage, or the first placement would reach no strip.
    OnHallRoomPageRegister.Invoke();
    if (ADMgr* ad = ADMgr::Instance()) {
        adMgr_ = ad;
        adEndId_ = ad->actionEndADs.Add(engine::Guard(this, [this] { OnAdEndFlash(); }));
    }
    AudioSourceManager::Instance()->PlayHallRoomBg();
    // Must precede InitSignInInfo, which opens the sign-in window only while this is true.
    isOpenDaliySign = true;

    LocalSaveStruct* save = Save();
    // Without a save the start ends here: the music plays and the ad callback is in place, but no
    // page is placed and no window is built.
    if (!save) {
        Log::Error("HallRoomService: 没有存档，大厅无法初始化");
        return;
    }
    // A pointer that is already set is kept. Otherwise it points into the save model itself, so a
    // write through it changes the save's own data and not a copy.
    if (!HallData) HallData = &save->HallDataAsset;
    if (!_levelDataAsset) _levelDataAsset = &save->LevelDataAsset;
    if (!_recruitmentDataAsset) _recruitmentDataAsset = &save->RecuitmentDataAssetNew;

    InitChooseLevels();
    InitEconomicArea();
    // Both branches only apply the saved switch; FlashAndShowTheater can still turn the theater on
    // later in this start.
    if (HallData->_isOpenTheaterPage)
        OnTheaterTurnON();
    else
        OnTheaterTurnOFF();
    InitSignInInfo();
    // Must run before StartNewGuide, which sets the entry flags read here. In the other order a
    // first visit would already count as made and could open on the choose area instead of the
    // economic area.
    ShowCurPage();
    RedPointControl::OnRefresh();
    InitOrderWIndow();
    InitTaskWindow();
    OpenDelegationAutomatic();
    // Goes before the delegation notice, because it may set _isIn_IntroduceTheaterUnlock, and that
    // flag holds back new delegation slots and their guide.
    FlashAndShowTheater();
    ShowDelegationUnlockTipsWindow();
    StartNewGuide();
    JudgeIsNewDayToFlashDelegationRemainingTimes();
}

void HallRoomService::OnDestroy() {
    // The ad manager may already be gone; then there is nothing to leave.
    if (ADMgr* ad = adMgr_.Get()) ad->actionEndADs.Remove(adEndId_);
    MonoSingleton::OnDestroy();
}

// ---- pages ------------------------------------------------------------------

void HallRoomService::ShowCurPage() {
    if (!HallData) return;
    // While a guide is present, its progress overrides the saved page. With the first visit done
    // but isEnterDHSecond still false, the second test fails and the third picks the choose area.
    // Once all three visits are recorded, the saved page is kept.
    if (GuidePresent()) {
        const NewGuideDataAsset& guide = Save()->NewGuideDataAsset;
        if (!guide.isFirstEnterHall)
            HallData->hallRoomCurPage = HallRoomCurPage::EconomicArea;
        else if (guide.isEnterDHSecond && !guide.isSecondEnterHall)
            HallData->hallRoomCurPage = HallRoomCurPage::EconomicArea;
        else if (!guide.isThirdEnterHall)
            HallData->hallRoomCurPage = HallRoomCurPage::ChooseArea;
    }
    switch (HallData->hallRoomCurPage) {
        case HallRoomCurPage::ChooseArea:
            DirectGoToChooseArea();
            break;
        case HallRoomCurPage::EconomicArea:
            DirectGoToEconomicArea();
            break;
        case HallRoomCurPage::TheaterArea:
            DirectGoToTheaterArea();
            break;
        // No event is raised for this value, so the strip stays where it is.
        case HallRoomCurPage::Other:
            break;
    }
}

// The dispatcher calls this with the strip already on its way, so it records the page without
// raising OnDirectLocationPage; raising it would cut the snap short with a jump.
void HallRoomService::GoToChooseArea() {
    PlayButton();
    if (HallData) HallData->hallRoomCurPage = HallRoomCurPage::ChooseArea;
    InitChooseLevels();
}

void HallRoomService::GoToEconomicArea() {
    PlayButton();
    RedPointControl::OnRefresh();
    if (HallData) HallData->hallRoomCurPage = HallRoomCurPage::EconomicArea;
    InitEconomicArea();
}

void HallRoomService::GoToTheaterArea() {
    PlayButton();
    RedPointControl::OnRefresh();
    if (HallData) HallData->hallRoomCurPage = HallRoomCurPage::TheaterArea;
    LocalSaveStruct* save = Save();
    if (!save || !GuidePresent() || save->NewGuideDataAsset.isIntroduceTheater) return;
    // The flag is set in the callback and not before the start, so until the guide calls back,
    // each visit to this page starts nav 29 again. The callback fetches the save anew rather than
    // keeping a pointer to it.
    StartGuide(29, [] {
        if (LocalSaveStruct* s = Save()) s->NewGuideDataAsset.isIntroduceTheater = true;
    });
}

// Records the page first and then raises the event, so listeners already find the new page in
// HallData. Any number other than 2 or 3 is recorded as the economic area, while the event carries
// the number unchanged.
void HallRoomService::DirectGoTo(int page) {
    if (HallData) {
        HallData->hallRoomCurPage = page == kChoosePage    ? HallRoomCurPage::ChooseArea
                                    : page == kTheaterPage ? HallRoomCurPage::TheaterArea
                                                           : HallRoomCurPage::EconomicArea;
    }
    OnDirectLocationPage.Invoke(page);
}

void HallRoomService::DirectGoToChooseArea() {
    DirectGoTo(kChoosePage);
}

void HallRoomService::DirectGoToEconomicArea() {
    DirectGoTo(kEconomicPage);
}

void HallRoomService::DirectGoToTheaterArea() {
    DirectGoTo(kTheaterPage);
}

// With no switch in the scene, this and OnTheaterTurnOFF return before touching the saved flag, so
// the stored choice survives.
void HallRoomService::OnTheaterTurnON() {
    HallRoomTheaterTurn* turn = _theaterTurn.Get();
    if (!turn) return;
    turn->TurnOn();
    if (HallData) HallData->_isOpenTheaterPage = true;
}

void HallRoomService::OnTheaterTurnOFF() {
    HallRoomTheaterTurn* turn = _theaterTurn.Get();
    if (!turn) return;
    turn->TurnOff();
    if (HallData) HallData->_isOpenTheaterPage = false;
}

// ---- front --------------------------------------------------------------------

void HallRoomService::ChangeGold(int coldcount, std::function<void()> updateAction,
                                 bool isPlayAudio) {
    if (PlayerInfoService* bar = _PlayerInfoService.Get())
        bar->ChangeGoldCount(coldcount, std::move(updateAction), isPlayAudio);
}

void HallRoomService::ChangePhysicalStrength(int coldcount) {
    PlayerInfoService* bar = _PlayerInfoService.Get();
    if (!bar) return;
    // The sign picks the route: -3 goes to the spending call with its sign kept, while 0 and 3 go
    // to AddPS.
    if (coldcount < 0)
        bar->ChangePhysicalStrengthCount(coldcount, 0, false);
    else
        bar->AddPS(coldcount);
}

// Only the size of the cost counts, so -500 and 500 both ask for at least 500 gold, and holding
// exactly 500 is enough. Without a save the answer is no.
bool HallRoomService::DetermineGoldsIsEnough(int cost) const {
    const LocalSaveStruct* save = Save();
    return save && save->PlayerDataAsset.goldCount >= Magnitude(cost);
}

bool HallRoomService::DeterminePhysicalStrengthIsEnough(int cost) const {
    const LocalSaveStruct* save = Save();
    return save && save->PlayerDataAsset.physicalStrengthCount >= Magnitude(cost);
}

void HallRoomService::FlashGoldVlaue(engine::Vec3 position) {
    if (PlayerInfoService* bar = _PlayerInfoService.Get()) bar->FlashGoldValue(position);
}

void HallRoomService::FlashPsValue(engine::Vec3 position) {
    if (PlayerInfoService* bar = _PlayerInfoService.Get()) bar->FlashPSVlaue(position);
}

int HallRoomService::GetPSMaxCount() const {
    const PlayerInfoService* bar = _PlayerInfoService.Get();
    return bar ? bar->_maxPSCount : kDefaultPSMax;
}

void HallRoomService::KillSTTween() {
    if (PlayerInfoService* bar = _PlayerInfoService.Get()) bar->KillBill();
}

// The new slots are added through the order window, so without a factory or a window nothing
// changes. Zero passes the check and is forwarded.
void HallRoomService::ChangeOrderCount(int count) {
    if (count < 0) {
        Log::Error("订单数量输入有误，请输入大于0的数");
        return;
    }
    HallRoomWindowFactory* factory = Factory();
    HallWindowBase* orders = factory ? factory->GetOrderWindow() : nullptr;
    if (orders) Call(links.addOrderCountOutSide, *orders, count);
}

void HallRoomService::ChangeRecuritmentCount(int count) {
    if (count < 0) {
        Log::Error("小人数量输入有误，请输入大于0的数");
        return;
    }
    if (!_recruitmentDataAsset) return;
    for (int i = 0; i < count; ++i) _recruitmentDataAsset->AddPersonIntoMainTable();
}

void HallRoomService::FlashTheaterTime() {
    Call(links.theaterFlashTime);
}

// ---- guide ------------------------------------------------------------------------

void HallRoomService::StartNewGuide() {
    LocalSaveStruct* save = Save();
    if (!save || !GuidePresent()) {
        PXUtils::DLog(kNoGuide);
        return;
    }
    // Each flag is set as its nav starts, so a visit counts even if the
    // player leaves during the guide.
    NewGuideDataAsset& guide = save->NewGuideDataAsset;
    // At most one nav starts per call, and the steps cannot be skipped: the second waits for
    // isEnterDHSecond, and the third is not tested until the second is recorded.
    if (!guide.isFirstEnterHall) {
        guide.isFirstEnterHall = true;
        guide.isEnterDHFirst_guide1 = true;
        guide.isEnterDHFirst_guide2 = true;
        StartGuide(1, nullptr);
    } else if (!guide.isSecondEnterHall) {
        if (!guide.isEnterDHSecond) return;
        guide.isSecondEnterHall = true;
        StartGuide(2, nullptr);
    } else if (!guide.isThirdEnterHall) {
        guide.isThirdEnterHall = true;
        StartGuide(3, [] {});
    }
}

void HallRoomService::StartDaiGouGuide() {
    // Comes before the guide checks, so the area gets this call even when no guide is present or
    // the introduction was already given.
    if (EconomicAreaService* area = _EconomicAreaService.Get()) area->ShowRecutAndPur(true);
    LocalSaveStruct* save = Save();
    if (!save || !GuidePresent()) {
        PXUtils::DLog(kNoGuide);
        return;
    }
    if (save->NewGuideDataAsset.isIntroduceDaigou) return;
    // Places the strip on the choose area before nav 5 starts there.
    DirectGoToChooseArea();
    save->NewGuideDataAsset.isIntroduceDaigou = true;
    StartGuide(5, nullptr);
}

void HallRoomService::StartWareHourseGuide() {
    LocalSaveStruct* save = Save();
    if (!save || !GuidePresent() || save->NewGuideDataAsset.isFirstEnterWareHourse) return;
    // Set before the start, so nav 4 is started once per save, whether or not it is finished.
    save->NewGuideDataAsset.isFirstEnterWareHourse = true;
    StartGuide(4, nullptr);
}

void HallRoomService::OnAdEndFlash() {
    if (IconPosInfoService* icons = iconPosService.Get()) icons->Flash();
    if (FreeAdGiftIcon* gift = freeAdCardService.Get()) gift->Flash();
}

// ---- pre-built windows --------------------------------------------------------------

namespace {

// Fills the window, then hides it whatever happened.
void PreBuild(HallWindowBase* window, const char* failure) {
    if (!window) {
        Log::Error(failure);
        return;
    }
    try {
        // An exception ends in the handler below, so one failing window does not stop the rest of
        // the hall's start. The window is closed even if it was only partly filled.
        window->InitWindow();
    } catch (...) {
        Log::Error(failure);
    }
    window->CloseWindow();
}

}  // namespace

void HallRoomService::InitOrderWIndow() {
    HallRoomWindowFactory* factory = Factory();
    PreBuild(factory ? factory->GetOrderWindow() : nullptr, "初始化订单出错。");
}

void HallRoomService::InitTaskWindow() {
    HallRoomWindowFactory* factory = Factory();
    PreBuild(factory ? factory->GetTaskWindow() : nullptr, "初始化任务出错。");
}

void HallRoomService::OpenDelegationAutomatic() {
    DeleationFindMgr* find = DeleationFindMgr::Instance();
    if (!find || !find->_isFindMode) return;
    HallWindowBase* board = nullptr;
    try {
        HallRoomWindowFactory* factory = Factory();
        board = factory ? factory->GetDelegationWindow() : nullptr;
        if (board) board->OpenWindow();
    } catch (...) {
        // A missing factory, a missing window and an exception all end as a null board, so the
        // single test below handles every failure and leaves find mode.
        board = nullptr;
    }
    if (!board) {
        find->_isFindMode = false;
        Log::Error("从找找找模式回到大厅未能正常打开委托面板");
    }
}

// ---- day checks and unlock notices -----------------------------------------------------

bool HallRoomService::JudgeIsNewDay() {
    const LocalSaveStruct* save = Save();
    // The saved day is text and is parsed for the comparison. The test is strict, so a clock moved
    // back to an earlier day does not count as a new one.
    return save && Today() > PXUtils::StringToInt(save->PlayerDataAsset.lastLogInTime);
}

// Works in two parts: the daily reset runs at most once per day, while the icons and the check for
// opening the window run at every start.
void HallRoomService::InitSignInInfo() {
    LocalSaveStruct* save = Save();
    if (!save) return;
    ::PlayerDataAsset& player = save->PlayerDataAsset;
    if (JudgeIsNewDay()) {
        Log::Info(TypeName() + ": 刷新签到：Time:+" + NowText());
        player.todayEnterLevelCount = 0;
        save->PersistenceDataAsset.SetTodaySeeAdCount(0);
        const int64_t now = HallTimeService::Instance()->GetNowTimeLong();
        // The gap is measured from lastSignInTime and not from lastLogInTime, so logging in
        // without signing in does not keep the streak. A true result restarts continueSignInDays
        // at 0.
        if (HallTimeService::JudgeIsIntervalOneDay(PXUtils::StringTolong(player.lastSignInTime),
                                                   now)) {
            Log::Info("非连续登录逻辑");
            player.continueSignInDays = 0;
        } else {
            Log::Info("连续登录逻辑");
        }
        player.isCanSignIn_Daily = true;
        // Storing today here is what makes JudgeIsNewDay false for the rest of the day, so the
        // counters above are not reset again.
        player.lastLogInTime = std::to_string(Today());
        // A count of 29 carries on; 30 starts a new round at 0 and clears the seven streak reward
        // marks with it.
        if (player.signInDays > 29) {
            player.signInDays = 0;
            player.contineSignInIsGetReward = std::vector<bool>(7, false);
        }
    } else {
        Log::Info("今日非第一次进入游戏不刷新签到！");
    }
    // The parts are set up after the reset, so whatever they read from the save already belongs to
    // today.
    if (DailySignInIcon* icon = signIn_Icon.Get()) icon->Init();
    if (VipIconService* vip = vip_IconService.Get()) vip->Init();
    if (IconPosInfoService* icons = iconPosService.Get()) icons->Init();
    if (FreeAdGiftIcon* gift = freeAdCardService.Get()) gift->Init();

    // All four conditions must hold for the window to open by itself. On a new day
    // todayEnterLevelCount was just set to 0, so with the default threshold of 5 the window stays
    // shut until five level entries have been counted.
    if (player.todayEnterLevelCount < showSignInPanelPlayCount || !player.isCanSignIn_Daily ||
        !save->NewGuideDataAsset.isIntroduceDelegation || !isOpenDaliySign)
        return;
    HallRoomWindowFactory* factory = Factory();
    auto* signIn = factory ? factory->GetDailySignInWindow_Vip<DailyGetWindow_Vip>() : nullptr;
    if (signIn) signIn->BtnCLick_OpenWindow_MuteAudio();
}

void HallRoomService::FlashAndShowTheater() {
    // An unset link and a false first value both end the step here, leaving the theater switch as
    // the start applied it.
    if (!links.theaterLevelsInit || !links.theaterLevelsInit().first) return;
    Log::Info("有新解锁的小剧场");
    LocalSaveStruct* save = Save();
    if (save && GuidePresent() && !save->NewGuideDataAsset.isIntroduceTheaterUnlock) {
        // Raised before the guide starts, because a callback that ran during the call would clear
        // it, and raising it afterwards would then leave it on.
        save->NewGuideDataAsset._isIn_IntroduceTheaterUnlock = true;
        StartGuide(26, [] {
            if (LocalSaveStruct* s = Save()) {
                s->NewGuideDataAsset._isIn_IntroduceTheaterUnlock = false;
                s->NewGuideDataAsset.isIntroduceTheaterUnlock = true;
            }
        });
    }
    // Reached with or without a guide, so a new theater level turns the switch on and is announced
    // either way.
    OnTheaterTurnON();
    HallRoomWindowFactory* factory = Factory();
    if (NewSystemTipsWindow_Theater* notice =
            factory ? factory->GetNewSystemTipsWindow_Theater() : nullptr)
        notice->OpenNewSystemTipsWindow_Theater("有新的小剧场开放啦，快去看看吧", nullptr);
}

void HallRoomService::ShowDelegationUnlockTipsWindow() {
    LocalSaveStruct* save = Save();
    if (!save) return;
    CFGMananger* cfg = CFGMananger::Instance();
    const DelegetCFGDataAsset* table = cfg ? cfg->GetGameCFG<DelegetCFGDataAsset>() : nullptr;
    // Without the table no slot counts as reached; the desk is still hidden.
    if (!table) Log::Error("HallRoomService: 没有委托配置");
    NewGuideDataAsset& guide = save->NewGuideDataAsset;
    std::vector<int>& unlocked = save->delegationDataAsset.alreadyUnlockDelegationCityID;
    // The result is the highest slot index reached, with -1 for none, so a result of 2 covers
    // slots 0, 1 and 2.
    const int idx = table ? table->GetUnlockDelegationIDFromSouvenirCount(
                                save->LevelDataAsset.GetNowFinishSouCount())
                          : -1;
    if (idx == -1) {
        Log::Info("当前无解锁委托城市");
    } else {
        // Must be tested before the loop below fills the list; after it the list would no longer
        // be empty and nav 27 would not start.
        if (unlocked.empty() && GuidePresent() && !guide.isIntroduceDelegationUnlock &&
            !guide._isIn_IntroduceTheaterUnlock) {
            StartGuide(27, [] {});
            guide.isIntroduceDelegationUnlock = true;
        }
        // While the theater's unlock guide runs, new slots wait for a later start.
        if (!guide._isIn_IntroduceTheaterUnlock) {
            // Catches up on every missing slot at once. With idx 2 and only slot 0 recorded, slots
            // 1 and 2 are both added, and the notice is shown for slot 1 alone.
            for (int i = 0; i <= idx; ++i) {
                if (std::find(unlocked.begin(), unlocked.end(), i) != unlocked.end()) continue;
                // The slot is recorded even when no notice follows. The size is tested after this
                // push, so the seventh entry and later ones give no notice.
                unlocked.push_back(i);
                // One notice per visit, for the first slot newly recorded.
                if (isShowedTC || unlocked.size() > 6) continue;
                isShowedTC = true;
                HallRoomWindowFactory* factory = Factory();
                if (NewSystemTipsWindow* notice =
                        factory ? factory->GetNewSystemTipsWindow() : nullptr)
                    notice->OpenNewSystemTipsWindow("恭喜解锁新的委托栏,快去工作室看看吧！",
                                                    nullptr);
            }
        }
    }
    if (EconomicAreaService* area = _EconomicAreaService.Get()) {
        // Hides the desk first and then reveals it if its guide flag is set. That flag may have
        // been set just above, so the desk can appear in the same start that unlocks it.
        area->ShowDelegation(false);
        if (guide.isIntroduceDelegationUnlock) area->ShowDelegationAfterUnlock();
    }
}

void HallRoomService::JudgeIsNewDayToFlashDelegationRemainingTimes() {
    LocalSaveStruct* save = Save();
    if (!save) return;
    std::string& last = save->delegationDataAsset.lastFlashRemainingTime;
    const int today = Today();
    // A saved day equal to today or later stops here, so the refresh runs at most once per day.
    if (PXUtils::StringToInt(last) >= today) return;
    Log::Info("新的一天，刷新委托次数");
    InitDelegationInfo();
    // The name refers to the string inside the save, so this assignment records the day there.
    last = std::to_string(today);
}

void HallRoomService::InitDelegationInfo() {
    PXUtils::DLog("委托：是新的一天");
    HallRoomWindowFactory* factory = Factory();
    HallWindowBase* board = factory ? factory->GetDelegationWindow() : nullptr;
    if (!board) return;
    // The remaining times are set through the delegation window, which is why it is fetched here
    // and closed again straight after.
    Call(links.setRemainingDelegationTimes, *board);
    board->CloseWindow();
}

QV_COMPONENT(HallRoomService);
