/*
 * Runs five office desks through one lookup: DeskAt maps an index to a desk's button, clerk,
 * marker, bubble and work flag, and the shared helpers act on what it returns. OnCreate finds the
 * buttons, which OnStart then hooks up before it sets the first work states. A tap goes through
 * EnterDesk, which either puts a slacking clerk back to work or opens the desk's window.
 * Separately, Init and the Show methods decide which desks are visible and tappable, from the
 * unlocked cities and finished souvenirs in the save.
 */
#include "hall/room/EconomicAreaService.h"

#include <string>
#include <utility>

#include "data/CFGMananger.h"
#include "data/DelegetCFG.h"
#include "data/LocalSaveStruct.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/ui/UiTweens.h"
#include "hall/room/HallRoomService.h"
#include "level/popups/PopupParts.h"
#include "level/windows/HallRoomWindowFactory.h"
#include "platform/TaskProxy.h"

namespace {

namespace tw = engine::tween;

// Logs a missing factory but still returns null, so the caller has to check the result.
HallRoomWindowFactory* WindowFactory() {
    HallRoomWindowFactory* factory = HallRoomWindowFactory::Instance();
    if (!factory) engine::Log::Error("EconomicAreaService: 没有窗口工厂");
    return factory;
}

}  // namespace

void EconomicAreaService::Describe(engine::Fields<EconomicAreaService>& f) {
    using E = EconomicAreaService;
    f.Field("skeletonAnimation_Dingdan", &E::skeletonAnimation_Dingdan);
    f.Field("skeletonAnimation_Zhaopin", &E::skeletonAnimation_Zhaopin);
    f.Field("skeletonAnimation_Cangku", &E::skeletonAnimation_Cangku);
    f.Field("skeletonAnimation_Daigou", &E::skeletonAnimation_Daigou);
    f.Field("skeletonAnimation_Weituo", &E::skeletonAnimation_Weituo);
    f.Field("moyu_Dingdan", &E::moyu_Dingdan);
    f.Field("moyu_Zhaopin", &E::moyu_Zhaopin);
    f.Field("pingmu_Cangku", &E::pingmu_Cangku);
    f.Field("pingmu_Daigou", &E::pingmu_Daigou);
    f.Field("pingmu_Weituo", &E::pingmu_Weituo);
    f.Field("dialogBox_Dingdan", &E::dialogBox_Dingdan);
    f.Field("dialogBox_Zhaopin", &E::dialogBox_Zhaopin);
    f.Field("dialogBox_Cangku", &E::dialogBox_Cangku);
    f.Field("dialogBox_Daigou", &E::dialogBox_Daigou);
    f.Field("dialogBox_Weituo", &E::dialogBox_Weituo);
    f.Field("_RecuritmentObj", &E::_RecuritmentObj);
    f.Field("_obj_TitleRecuritment", &E::_obj_TitleRecuritment);
    f.Field("_emptyTableRecuritmentObj", &E::_emptyTableRecuritmentObj);
    f.Field("_purchasingObj", &E::_purchasingObj);
    f.Field("_obj_TitlePurchsing", &E::_obj_TitlePurchsing);
    f.Field("_emptyTablePurchasingObj", &E::_emptyTablePurchasingObj);
    f.Field("_delegationObj", &E::_delegationObj);
    f.Field("_obj_TitleDelegation", &E::_obj_TitleDelegation);
    f.Field("_emptyTableDelegationObj", &E::_emptyTableDelegationObj);
}

// The returned Desk holds pointers to this component's own fields, so a write through it, such as
// the one to isWork in ChangeWorkState, changes the service itself. The bool after the marker
// tells when that marker shows: false means while slacking, true means while working.
EconomicAreaService::Desk EconomicAreaService::DeskAt(DeskIndex i) {
    switch (i) {
        case kOrder:
            return {&_btnEnterOrder, &skeletonAnimation_Dingdan, &moyu_Dingdan,
                    false,           &dialogBox_Dingdan,         &isWork_Dingdan};
        case kRecruitment:
            return {&_btnEnterRecyuitment, &skeletonAnimation_Zhaopin,
                    &moyu_Zhaopin,         false,
                    &dialogBox_Zhaopin,    &isWork_Zhaopin};
        case kWareHouse:
            return {&_btnEnterWareHouse, &skeletonAnimation_Cangku,
                    &pingmu_Cangku,      true,
                    &dialogBox_Cangku,   &isWork_Cangku};
        case kPurchasing:
            return {&_btnEnterPurchasing, &skeletonAnimation_Daigou,
                    &pingmu_Daigou,       true,
                    &dialogBox_Daigou,    &isWork_Daigou};
        // Shares its branch with default so that every path returns a Desk; an index outside the
        // five yields the delegation desk.
        case kDelegation:
        default:
            return {&_btnEnterDelegation, &skeletonAnimation_Weituo,
                    &pingmu_Weituo,       true,
                    &dialogBox_Weituo,    &isWork_Weituo};
    }
}

void EconomicAreaService::OnCreate() {
    // The desks are the first five children, whatever the scene set.
    engine::Node* self = GetNode();
    // The child order has to match DeskIndex: child 0 becomes the order button and child 4 the
    // delegation button. A missing child gives a null button and a log entry, and the loop goes on
    // with the rest.
    for (int i = 0; i < kDeskCount; ++i) {
        engine::Node* child = i < self->ChildCount() ? self->GetChild(i) : nullptr;
        *DeskAt(static_cast<DeskIndex>(i)).button =
            child ? child->GetComponent<engine::Button>() : nullptr;
        if (!child)
            engine::Log::Error("EconomicAreaService: 缺少第" + std::to_string(i) + "个柜台按钮");
    }
}

void EconomicAreaService::OnStart() {
    const std::pair<engine::Handle<engine::Button>*, void (EconomicAreaService::*)()> taps[] = {
        {&_btnEnterOrder, &EconomicAreaService::BtnCLick_EnterOrder},
        {&_btnEnterRecyuitment, &EconomicAreaService::BtnCLick_EnterRecyuiiment},
        {&_btnEnterWareHouse, &EconomicAreaService::BtnClick_EnterWareHouse},
        {&_btnEnterPurchasing, &EconomicAreaService::BtnClick_EnterPurchasing},
        {&_btnEnterDelegation, &EconomicAreaService::BtnClick_EnterDelegation}};
    // Unset buttons are skipped. `tap = tap` gives each lambda its own copy of the method pointer,
    // because a structured binding cannot be captured by name before C++20.
    for (const auto& [button, tap] : taps)
        if (engine::Button* b = button->Get())
            b->Clicked().Add(engine::Guard(this, [this, tap = tap] { (this->*tap)(); }));
    SetAllWorkState();
}

// Without a save, or before the delegation introduction, all clerks work and nothing is drawn.
void EconomicAreaService::SetAllWorkState() {
    LocalSaveStruct* save = HallRoomService::Save();
    if (!save || !save->NewGuideDataAsset.isIntroduceDelegation) {
        SetAllWork(true);
        return;
    }
    // Each desk has its own draw, and 3 is the one value that means slacking, so several clerks
    // may slack at once or none at all.
    for (DeskIndex i : {kRecruitment, kOrder, kPurchasing, kWareHouse, kDelegation})
        ChangeWorkState(i, engine::Random::Int(0, 10) != 3);
}

void EconomicAreaService::SetAllWork(bool f) {
    for (DeskIndex i : {kRecruitment, kOrder, kPurchasing, kWareHouse, kDelegation})
        ChangeWorkState(i, f);
}

// Keeps the flag, the clerk's looping animation and the marker in step; writing the flag alone
// would leave the picture showing the old state.
void EconomicAreaService::ChangeWorkState(DeskIndex i, bool isWork) {
    Desk d = DeskAt(i);
    *d.isWork = isWork;
    if (engine::SkeletonPlayerBase* clerk = d.clerk->Get())
        clerk->SetAnimation(0, isWork ? kWorkAnimation : kSlackAnimation, true);
    // The comparison serves both kinds of marker. When a clerk slacks (isWork false), the order
    // desk's false matches and its marker shows, while the warehouse's true does not match and its
    // marker hides.
    popup::SetShown(*d.marker, isWork == d.markerWhileWorking);
}

void EconomicAreaService::ChangeDingdanWorkState(bool isWork) {
    ChangeWorkState(kOrder, isWork);
}
void EconomicAreaService::ChangeZhaopinWorkState(bool isWork) {
    ChangeWorkState(kRecruitment, isWork);
}
void EconomicAreaService::ChangeCangkuWorkState(bool isWork) {
    ChangeWorkState(kWareHouse, isWork);
}
void EconomicAreaService::ChangeDaigouWorkState(bool isWork) {
    ChangeWorkState(kPurchasing, isWork);
}
void EconomicAreaService::ChangeWeituoWorkState(bool isWork) {
    ChangeWorkState(kDelegation, isWork);
}

// `window` points to a factory getter that is called only if the clerk works, so catching a
// slacking clerk never asks the factory for a window.
void EconomicAreaService::EnterDesk(DeskIndex i, WindowGetter window) {
    Desk d = DeskAt(i);
    if (*d.isWork) {
        HallRoomWindowFactory* factory = WindowFactory();
        if (HallWindowBase* w = factory ? (factory->*window)() : nullptr) w->BtnCLick_OpenWindow();
        return;
    }
    TaskProxy::TriggerTask(TaskType::CarchFish, 1);
    // The state flips at once, not when the bubble ends, so the next tap already opens the window.
    ChangeWorkState(i, true);
    // The caught clerk says something for about two seconds.
    if (engine::UiGroup* bubble = d.bubble->Get()) {
        // Both fades are started here, and the second one's delay counts from the tap, not from
        // the end of the first. The bubble is full at 0.25 s, starts to fade at 2.25 s and is gone
        // at 2.5 s.
        tw::FadeGroup(bubble, 1, kBubbleFadeSeconds).SetEase(engine::Ease::Linear).SetTarget(this);
        tw::FadeGroup(bubble, 0, kBubbleFadeSeconds)
            .SetDelay(kBubbleHoldSeconds)
            .SetEase(engine::Ease::Linear)
            .SetTarget(this);
    }
}

void EconomicAreaService::BtnCLick_EnterOrder() {
    // The empty angle brackets choose the getter template's default arguments, which gives a plain
    // member function whose address fits WindowGetter.
    EnterDesk(kOrder, &HallRoomWindowFactory::GetOrderWindow<>);
}
void EconomicAreaService::BtnCLick_EnterRecyuiiment() {
    EnterDesk(kRecruitment, &HallRoomWindowFactory::GetRecruitmentWindow<>);
}
void EconomicAreaService::BtnClick_EnterWareHouse() {
    EnterDesk(kWareHouse, &HallRoomWindowFactory::GetWareHourseWindow<>);
}
void EconomicAreaService::BtnClick_EnterPurchasing() {
    EnterDesk(kPurchasing, &HallRoomWindowFactory::GetPurchasingWindow<>);
}
void EconomicAreaService::BtnClick_EnterDelegation() {
    EnterDesk(kDelegation, &HallRoomWindowFactory::GetDelegationWindow<>);
}

// Recruitment and purchasing are closed first and reopened only if more than one city is unlocked,
// so a missing save leaves them closed. One city keeps them shut, two open them. _levelData is
// filled once and points into the save, so it must not outlive it. The delegation desk is not
// touched here.
void EconomicAreaService::Init() {
    LocalSaveStruct* save = HallRoomService::Save();
    if (!_levelData && save) _levelData = &save->LevelDataAsset;
    ShowRecutAndPur(false);
    if (save && save->HallDataAsset.alreadyUnlockCitysIDs.size() > 1) ShowRecutAndPur(true);
}

// Desk and title show exactly when the empty table hides. The button is switched as well, so that
// a tap on an empty table does not enter the desk.
void EconomicAreaService::ShowLockedDesk(engine::Handle<engine::Node>& desk,
                                         engine::Handle<engine::Node>& title,
                                         engine::Handle<engine::Node>& emptyTable, DeskIndex i,
                                         bool isShow) {
    popup::SetShown(desk, isShow);
    popup::SetShown(title, isShow);
    if (engine::Button* b = DeskAt(i).button->Get()) b->SetInteractable(isShow);
    popup::SetShown(emptyTable, !isShow);
}

void EconomicAreaService::ShowRecutAndPur(bool isshow) {
    ShowLockedDesk(_RecuritmentObj, _obj_TitleRecuritment, _emptyTableRecuritmentObj, kRecruitment,
                   isshow);
    ShowLockedDesk(_purchasingObj, _obj_TitlePurchsing, _emptyTablePurchasingObj, kPurchasing,
                   isshow);
}

void EconomicAreaService::ShowDelegation(bool isShow) {
    ShowLockedDesk(_delegationObj, _obj_TitleDelegation, _emptyTableDelegationObj, kDelegation,
                   isShow);
}

// Can show the delegation desk but never hides it: a count below the threshold leaves it as it
// was. The first entry of unlockNeedSouvenirCount decides; if that is 5, a count of 5 shows the
// desk and 4 does nothing.
void EconomicAreaService::ShowDelegationAfterUnlock() {
    engine::Log::Info("咋回事");
    const LocalSaveStruct* save = HallRoomService::Save();
    CFGMananger* cfgs = CFGMananger::Instance();
    auto* delegation = cfgs ? cfgs->GetGameCFG<DelegetCFGDataAsset>() : nullptr;
    // Reads the save directly when Init has not yet filled _levelData, so the method does not
    // depend on Init having run.
    const LevelDataAsset* levels = _levelData ? _levelData : save ? &save->LevelDataAsset : nullptr;
    // The list has to be checked for emptiness before front() is called on it below.
    if (!levels || !delegation || delegation->unlockNeedSouvenirCount.empty()) return;
    if (levels->GetNowFinishSouCount() >= delegation->unlockNeedSouvenirCount.front())
        ShowDelegation(true);
}

QV_COMPONENT(EconomicAreaService);
