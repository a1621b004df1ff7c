/*
 * Runs the delegation board: the daily allowance, the cooldown on redrawing it all, and the
 * drawing, saving and sliding of its commissions. InitWindow takes pointers into the save, then
 * settles the cooldown, the unlocked range and the allowance before FillBoard, which needs them.
 * The saved grade and city lists run in parallel, one entry per position, and are changed
 * together. Both redraws go through SlideAndRefill, which replaces a commission while its node is
 * out at the left point. After a run, find mode is still set when the board opens, and that
 * triggers the redraw of the one position just played.
 */
#include "economy/delegation/DelegationWindow.h"

#include <algorithm>
#include <utility>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/DeleationFindMgr.h"
#include "data/DelegationDataAsset.h"
#include "data/DelegetCFG.h"
#include "data/DynamicTexts.h"
#include "data/HallDataAsset.h"
#include "data/MapCFG.h"
#include "data/PlayerDataAsset.h"
#include "economy/EconomyHallLinks.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/HallTimeService.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/windows/HallRoomWindowFactory.h"
#include "platform/GameSelfDataCFG.h"
#include "platform/SDKMananger.h"
#include "platform/StatisticsMgr.h"

void DelegationWindow::Describe(engine::Fields<DelegationWindow>& f) {
    using W = DelegationWindow;
    f.Base<HallWindowBase>();
    f.Field("_allDelegationItems", &W::_allDelegationItems);
    f.Field("_goldValueText", &W::_goldValueText);
    f.Field("_physicalStrengText", &W::_physicalStrengText);
    f.Field("delegationTimesText", &W::delegationTimesText);
    f.Field("leftPoint", &W::leftPoint);
    f.Field("rightPoint", &W::rightPoint);
    f.Field("flashAllBtn", &W::flashAllBtn);
    f.Field("cdTimerText", &W::cdTimerText);
    f.Field("obj_Cheat", &W::obj_Cheat);
    f.Field("flashBtnTextStr", &W::flashBtnTextStr);
    f.Method("FalshAllItems", &W::FalshAllItems);
    f.Method("Z_CheatAddDelegeteCount", &W::Z_CheatAddDelegeteCount);
    f.Method("Z_CheatFlash", &W::Z_CheatFlash);
}

namespace {

constexpr const char* kNoTimesLeft = "剩余委托次数不足";

// Takes a member function so that callers needn't repeat the null check on the audio manager.
void PlayEffect(void (AudioSourceManager::*play)()) {
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) (audio->*play)();
}

const DelegetCFGDataAsset* Table() {
    const CFGMananger* cfg = CFGMananger::Instance();
    return cfg ? cfg->GetGameCFG<DelegetCFGDataAsset>() : nullptr;
}

int Souvenirs() {
    const DataManager* data = DataManager::Instance();
    return data ? data->localSaveStruct.LevelDataAsset.GetNowFinishSouCount() : 0;
}

int64_t Now() {
    return HallTimeService::Instance()->GetCurTimeStamp();
}

// Off unless the SDK manager and its data are both there and the switch in them is set.
bool CheatGroupOn() {
    const SDKMananger* sdk = SDKMananger::Instance();
    const auto& self = sdk ? sdk->GetGameSelfData() : nullptr;
    return self && self->isOpenDelegetFlashBtn;
}

}  // namespace

void DelegationWindow::OnCreate() {
    HallWindowBase::OnCreate();
    // The listener id is kept so that OnDestroy can remove it; the guard ties the callback to this
    // window's lifetime.
    psAdListener_ =
        EconomyHall::AddPSAdListener(engine::Guard(this, [this] { FlashPhysicalStrengValue(); }));
}

void DelegationWindow::OnDestroy() {
    EconomyHall::RemovePSAdListener(psAdListener_);
    psAdListener_ = 0;
    HallWindowBase::OnDestroy();
}

// The pointers lead into the data manager's own save, so writes through them change the save
// directly and the window owns none of it. Only a missing data manager counts as failure: _mapCfg
// may still be null after a true result.
bool DelegationWindow::TakeAssets() {
    DataManager* data = DataManager::Instance();
    CFGMananger* cfg = CFGMananger::Instance();
    if (!data) {
        engine::Log::Error("DelegationWindow: 没有存档");
        return false;
    }
    _hallData = &data->localSaveStruct.HallDataAsset;
    _delegationData = &data->localSaveStruct.delegationDataAsset;
    _playerData = &data->localSaveStruct.PlayerDataAsset;
    _mapCfg = cfg ? cfg->GetGameCFG<MapCFGDataAsset>() : nullptr;
    return true;
}

// -1 stands for no step reached, also when the table is missing. Callers add 1 to get a count, so
// -1 becomes 0 cities and step 3 becomes 4.
int DelegationWindow::ComputeUnlockID() const {
    const DelegetCFGDataAsset* table = Table();
    return table ? table->GetUnlockDelegationIDFromSouvenirCount(Souvenirs()) : -1;
}

// ---- opening ------------------------------------------------------------------

void DelegationWindow::OpenWindow() {
    HallWindowBase::OpenWindow();
    DataManager* data = DataManager::Instance();
    if (!data || !EconomyHall::GuidePresent() ||
        data->localSaveStruct.NewGuideDataAsset.isIntroduceDelegation)
        return;
    // The flag is set in the guide's callback rather than here, so a guide whose callback never
    // ran is offered again at the next opening.
    EconomyHall::StartGuide(kGuideNav, [] {
        if (DataManager* d = DataManager::Instance())
            d->localSaveStruct.NewGuideDataAsset.isIntroduceDelegation = true;
    });
}

void DelegationWindow::CloseWindow() {
    HallWindowBase::CloseWindow();
    EconomyHall::SetEffectEndPostionDefault();
    // Stopping the countdown loses nothing: the cooldown lives in the saved click stamp, from
    // which CheckCD starts it again.
    tween.Kill();
}

void DelegationWindow::InitWindow() {
    DeleationFindMgr* find = DeleationFindMgr::Instance();
    if (find) find->InitPrice();
    if (engine::Node* cheat = obj_Cheat.Get()) cheat->SetActive(CheatGroupOn());
    // Records the home positions that SlideAndRefill brings the nodes back to. The list is as long
    // as the item list even where a handle is empty, so both share one index.
    startPos.assign(_allDelegationItems.size(), engine::Vec3{});
    for (size_t p = 0; p < _allDelegationItems.size(); ++p)
        if (DelegationItemObj* item = _allDelegationItems[p].Get())
            startPos[p] = item->GetNode()->LocalPosition();
    const DelegetCFGDataAsset* table = Table();
    if (!TakeAssets() || !table) {
        // Nothing to redraw: a run that ended here must not reopen the board forever.
        engine::Log::Error("DelegationWindow: 没有存档或委托配置");
        if (find) find->_isFindMode = false;
        return;
    }
    // Must be set before CheckCD, which measures the saved stamp against it.
    cdTimerSeconds = table->delegetFlashTimeCount;
    CheckCD();
    // Has to follow CheckCD, which enables the button when the cooldown is over. The button stays
    // off until the played position has been redrawn, and FalshOneItem turns it on again.
    if (find && find->_isFindMode) SetFlashButton(false);
    canUnlockDelegationCityID = ComputeUnlockID();
    if (engine::Text* gold = _goldValueText.Get())
        gold->SetText(PXUtils::ConventUnits_K(_playerData->goldCount));
    FlashPhysicalStrengValue();
    // Sets the total that WriteTimesText prints and may raise what is left, so it goes first.
    SetAllDelegationTimes();
    WriteTimesText();
    FillBoard();
    // The played position is redrawn from the open event, after FillBoard has put the saved
    // commission there for it to slide out.
    OnWindowOpen.Add(engine::Action::Bind(this, &DelegationWindow::FalshPlayedItem));
}

void DelegationWindow::FlashPhysicalStrengValue() {
    const DataManager* data = DataManager::Instance();
    engine::Text* text = _physicalStrengText.Get();
    if (!data || !text) return;
    text->SetText(std::to_string(data->localSaveStruct.PlayerDataAsset.physicalStrengthCount) +
                  "/" + std::to_string(EconomyHall::GetPSMaxCount()));
}

void DelegationWindow::WriteTimesText() {
    engine::Text* text = delegationTimesText.Get();
    if (!text || !_delegationData) return;
    const int left = _delegationData->remainingDelegationTimesToday;
    text->SetText(std::to_string(left) + "/" + std::to_string(_allDelegationTimes));
    // The colour is touched only when nothing is left, so the one SetAllDelegationTimes gives for
    // added delegations stays otherwise.
    if (left <= 0) text->SetColor(kTimesOutColor);
}

// ---- the daily allowance ---------------------------------------------------------

void DelegationWindow::SetAllDelegationTimes() {
    const DelegetCFGDataAsset* table = Table();
    if (!table || !_delegationData) return;
    const int allowance = table->GetDeleGetCount(Souvenirs());
    _allDelegationTimes = allowance;
    DelegationDataAsset& d = *_delegationData;
    // -1 means no allowance was recorded yet. It only sets the starting point and adds nothing.
    if (d.lastAllDelegationCount == -1) {
        d.lastAllDelegationCount = allowance;
    } else if (allowance > d.lastAllDelegationCount) {
        d.remainingDelegationTimesToday += allowance - d.lastAllDelegationCount;
        if (engine::Text* text = delegationTimesText.Get()) text->SetColor(kTimesAddedColor);
        d.lastAllDelegationCount = allowance;
        engine::Log::Info("总个数有增加");
    }
}

void DelegationWindow::SetRemainingDelegationTimes() {
    // Fetches the save itself, so the reset can run before InitWindow has.
    if (!_delegationData && !TakeAssets()) return;
    SetAllDelegationTimes();
    // An assignment, so whatever SetAllDelegationTimes just added is replaced rather than counted
    // on top.
    _delegationData->remainingDelegationTimesToday = _allDelegationTimes;
}

bool DelegationWindow::IsCanGotoCity() {
    if (_delegationData && _delegationData->remainingDelegationTimesToday > 0) return true;
    HallRoomWindowFactory::ShowTips(std::string(kNoTimesLeft));
    return false;
}

void DelegationWindow::ReduceRemainingDelegationTimes(int count) {
    // Refuses the whole amount instead of stopping at zero: taking 2 with 1 left leaves 1.
    if (!_delegationData || _delegationData->remainingDelegationTimesToday < count) return;
    _delegationData->remainingDelegationTimesToday -= count;
}

void DelegationWindow::AddRemainingDelegationTimes(int count) {
    if (_delegationData) _delegationData->remainingDelegationTimesToday += count;
}

void DelegationWindow::Z_CheatAddDelegeteCount() {
    AddRemainingDelegationTimes(1);
    WriteTimesText();
}

void DelegationWindow::PopSort(std::vector<int>& list) {
    std::sort(list.begin(), list.end());
}

// ---- the refresh-all cooldown ------------------------------------------------------

void DelegationWindow::SetFlashButton(bool interactable) {
    if (engine::Button* b = flashAllBtn.Get()) b->SetInteractable(interactable);
}

// Decides from the saved stamp, where -1 means the button was never used. With a cooldown of 600
// and a stamp of 1000, a time of 1500 counts down to 1600, while 1600 itself is already free.
// Reads _delegationData unchecked, so TakeAssets must have succeeded.
void DelegationWindow::CheckCD() {
    engine::Log::Info("打开弹窗时检查CD");
    const int64_t stamp = _delegationData->clickFlashAllBtnStamp;
    if (stamp == -1 || Now() - stamp >= cdTimerSeconds) {
        engine::Log::Info("CD时间已到");
        // A countdown from an earlier opening would go on writing over the button text, so it is
        // stopped before the text is restored.
        tween.Kill();
        EndCountdown();
        isInCD = false;
        return;
    }
    engine::Log::Info("CD时间没有到--");
    SetFlashButton(false);
    isInCD = true;
    ShowTimeText(stamp + cdTimerSeconds);
}

// The stamp here is the moment the cooldown ends, not the click. When the countdown doesn't start,
// the button is released at once, since no end callback would do it.
void DelegationWindow::ShowTimeText(int64_t stamp) {
    const bool running = tween.Start(
        this, stamp,
        [this](int seconds) {
            if (engine::Text* text = cdTimerText.Get())
                text->SetText(HallTimeService::GetTimeForSencend_H(seconds));
        },
        [this] { EndCountdown(); });
    if (!running) EndCountdown();
}

void DelegationWindow::EndCountdown() {
    if (engine::Text* text = cdTimerText.Get()) text->SetText(flashBtnTextStr);
    SetFlashButton(true);
}

// ---- the board ---------------------------------------------------------------------

DelegationItemObj* DelegationWindow::Item(int p) const {
    return p >= 0 && static_cast<size_t>(p) < _allDelegationItems.size()
               ? _allDelegationItems[static_cast<size_t>(p)].Get()
               : nullptr;
}

// The customer picture is drawn anew at each fill; the board saves only city and grade, so a saved
// commission can come back with another face.
void DelegationWindow::FillItem(int p, int cityId, int grade) {
    DelegationItemObj* item = Item(p);
    if (!item) return;
    const int picture = engine::Random::Int(0, EconomyHall::OrderHeadSpritesCount());
    item->InitItem(this, picture, CityDisplayName(cityId), cityId, grade);
}

// An index past the unlocked list stands for itself: with {0, 1, 2} unlocked, index 4 gives city
// 4.
int DelegationWindow::CityOfIndex(int index) const {
    // Cities unlock in order from city 0, so entry i is city i.
    const std::vector<int>& unlocked = _hallData->alreadyUnlockCitysIDs;
    return static_cast<size_t>(index) < unlocked.size() ? unlocked[static_cast<size_t>(index)]
                                                        : index;
}

void DelegationWindow::AddCommission(int p, int index) {
    // The upper bound is excluded, giving grade 0 or 1.
    const int grade = engine::Random::Int(0, 2);
    const int cityId = CityOfIndex(index);
    DelegationDataAsset& d = *_delegationData;
    // Appended in position order; a refresh started over one still sliding
    // overwrites its position instead of growing the board past six.
    const auto at = static_cast<size_t>(p);
    // Position 2 on a board of 4 overwrites, on a board of 2 appends, and on a board of 1 is
    // refused, because appending there would put the commission at position 1. Grade and city are
    // written together so that the lists stay equally long.
    if (at < d.citysGrade.size()) {
        d.citysGrade[at] = grade;
        d.cityIds[at] = cityId;
    } else if (at == d.citysGrade.size()) {
        d.AddCitysGrade(grade);
        d.cityIds.push_back(cityId);
    } else {
        engine::Log::Error("DelegationWindow: 委托位置" + std::to_string(p) + "前面还没有委托");
        return;
    }
    FillItem(p, cityId, grade);
}

void DelegationWindow::RedrawSaved(int p) {
    const auto at = static_cast<size_t>(p);
    FillItem(p, _delegationData->cityIds[at], _delegationData->citysGrade[at]);
}

// Redraws what is saved and adds commissions only for positions that cities unlocked since then
// have opened. Needs canUnlockDelegationCityID and the save pointers set.
void DelegationWindow::FillBoard() {
    DelegationDataAsset& d = *_delegationData;
    const int cities = canUnlockDelegationCityID + 1;
    // A board saved with mismatched lists cannot be trusted position by position.
    if (d.citysGrade.size() != d.cityIds.size()) {
        engine::Log::Error("DelegationWindow: 委托存档不一致，重新抽取");
        d.citysGrade.clear();
        d.cityIds.clear();
    }
    // Limited by the layout too, so a save longer than the item list is never drawn past it.
    const int saved = static_cast<int>(std::min(d.citysGrade.size(), _allDelegationItems.size()));
    // With no more cities than saved positions there is nothing to add. An empty board goes on
    // even with 0 cities, where the loop below simply doesn't run.
    if (saved > 0 && saved >= cities) {
        engine::Log::Info("无新解锁的关卡");
        for (int p = 0; p < saved; ++p) RedrawSaved(p);
        return;
    }
    if (saved > 0) {
        engine::Log::Info("有新解锁的关卡");
        for (int p = 0; p < saved; ++p) RedrawSaved(p);
    } else {
        engine::Log::Info("第一次进入委托面板，没有旧的数据");
    }
    // New positions draw from [p, ...) on a growing board and from [0, ...)
    // on a first one, so existing commissions keep their places.
    const int last = std::min(cities, _itemCount) - 1;
    // With 2 saved and 4 cities, position 2 draws index 2 or 3 and position 3 can only draw 3; a
    // first board draws from 0 to 3 everywhere. With 9 cities, end is 6, so indexes 6 to 8 turn up
    // only through a redraw.
    const int end = cities > _itemCount ? _itemCount : cities;
    for (int p = saved; p <= last; ++p)
        AddCommission(p, engine::Random::Int(saved > 0 ? p : 0, end));
}

// ---- redraws -----------------------------------------------------------------------

void DelegationWindow::SlideAndRefill(int p, std::function<void()> refill,
                                      std::function<void()> back) {
    DelegationItemObj* item = Item(p);
    engine::Node* left = leftPoint.Get();
    engine::Node* right = rightPoint.Get();
    if (!item) {
        // A layout with fewer positions still keeps the board and the button right.
        if (refill) refill();
        if (back) back();
        return;
    }
    engine::Node* node = item->GetNode();
    const engine::Vec3 home = static_cast<size_t>(p) < startPos.size()
                                  ? startPos[static_cast<size_t>(p)]
                                  : engine::Vec3{};
    // Without a left or right point the node's own home x is used, so the refill still happens,
    // just without movement on that side.
    const float outX = left ? left->LocalPosition().x : home.x;
    const float inX = right ? right->LocalPosition().x : home.x;
    engine::tween::LocalMoveX(node, outX, kSlideTime)
        .SetEase(engine::Ease::InQuad)
        .OnComplete(engine::Guard(
            this, [this, node, home, inX, refill = std::move(refill), back = std::move(back)] {
                // The content changes while the node is out at the left; only then does it jump to
                // the right, so it comes back in already showing the new commission.
                if (refill) refill();
                node->SetLocalPosition({inX, home.y, 0});
                engine::tween::LocalMoveTo(node, home, kSlideTime).OnComplete(back);
            }));
}

// Redraws the whole board, and starts the cooldown unless one is running. During a cooldown the
// button is off, but a direct call such as Z_CheatFlash still redraws, leaving the stamp and the
// countdown as they were.
void DelegationWindow::FalshAllItems() {
    if (!_delegationData || !_hallData) return;
    DelegationDataAsset& d = *_delegationData;
    const int64_t now = Now();
    bool restart = true;
    if (d.clickFlashAllBtnStamp == -1) {
        engine::Log::Info("这是第一次点击刷新按钮");
        d.clickFlashAllBtnStamp = now;
    } else if (now - d.clickFlashAllBtnStamp < cdTimerSeconds) {
        restart = false;
    } else {
        d.clickFlashAllBtnStamp = now;
    }
    if (restart) {
        SetFlashButton(false);
        // Uses the stamp just saved, so the countdown shown and the one CheckCD works out on
        // reopening end at the same moment.
        ShowTimeText(d.clickFlashAllBtnStamp + cdTimerSeconds);
    }
    if (StatisticsMgr* stats = StatisticsMgr::Instance()) stats->SetEvent("weituo_flashAll");
    PlayEffect(&AudioSourceManager::PlayAduioDelete);
    // The lists are emptied now and filled again position by position as the slides reach their
    // refills, which start from position 0 and so append in order.
    d.citysGrade.clear();
    d.cityIds.clear();
    const int cities = canUnlockDelegationCityID + 1;
    if (cities > _itemCount) {
        std::vector<int> drawn;
        // With more cities than positions, each position may get any unlocked step: 9 cities draw
        // from 0 to 8. The draws are independent, so a city can appear twice.
        for (int p = 0; p < _itemCount; ++p) drawn.push_back(engine::Random::Int(0, cities));
        for (int p = 0; p < _itemCount; ++p)
            SlideAndRefill(
                p, [this, p, index = drawn[static_cast<size_t>(p)]] { AddCommission(p, index); },
                p == _itemCount - 1 ? std::function<void()>([] {
                    PlayEffect(&AudioSourceManager::PlayAudioOrderFlash);
                })
                                    : nullptr);
        return;
    }
    const int unlockedCities = _hallData->GetAllUnlockCityCount();
    // With six cities or fewer, just as many positions are in use as there are cities; the rest of
    // the layout isn't touched.
    for (int p = 0; p < cities; ++p) {
        if (DelegationItemObj* item = Item(p)) item->GetNode()->SetAsLastSibling();
        SlideAndRefill(
            p, [this, p, cities] { AddCommission(p, engine::Random::Int(0, cities)); },
            p + 1 == unlockedCities ? std::function<void()>([] {
                PlayEffect(&AudioSourceManager::PlayAudioOrderFlash);
            })
                                    : nullptr);
    }
}

void DelegationWindow::Z_CheatFlash() {
    FalshAllItems();
}

void DelegationWindow::FalshPlayedItem() {
    if (_delegationData) FalshOneItem(_delegationData->delegationItemIndex);
}

void DelegationWindow::FalshOneItem(int index) {
    DeleationFindMgr* find = DeleationFindMgr::Instance();
    if (!find || !find->_isFindMode) return;
    // Cleared before the slide starts, so a second call while it is running returns at the check
    // above.
    find->_isFindMode = false;
    engine::Log::Info("刷新第" + std::to_string(index) + "个Item");
    PlayEffect(&AudioSourceManager::PlayAduioDelete);
    if (DelegationItemObj* item = Item(index)) item->GetNode()->SetAsLastSibling();
    SlideAndRefill(
        index,
        [this, index] {
            if (!_delegationData) return;
            DelegationDataAsset& d = *_delegationData;
            const int drawn = engine::Random::Int(0, canUnlockDelegationCityID + 1);
            const int grade = engine::Random::Int(0, 2);
            // A negative index becomes a huge unsigned value and is caught by the size check
            // below.
            const auto at = static_cast<size_t>(index);
            if (at >= d.citysGrade.size() || at >= d.cityIds.size()) {
                engine::Log::Error("DelegationWindow: 委托位置" + std::to_string(index) +
                                   "不在存档中");
                return;
            }
            const int cityId = CityOfIndex(drawn);
            // Replaces the entry in place; the list keeps its length and the other positions their
            // commissions.
            d.citysGrade[at] = grade;
            d.cityIds[at] = cityId;
            FillItem(index, cityId, grade);
        },
        engine::Guard(this, [this] {
            PlayEffect(&AudioSourceManager::PlayAudioOrderFlash);
            // Undoes the disabling in InitWindow, but not while the cooldown found by CheckCD is
            // on; there EndCountdown releases the button.
            if (!isInCD) SetFlashButton(true);
        }));
}

QV_COMPONENT(DelegationWindow);
