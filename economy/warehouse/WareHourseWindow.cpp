/*
 * Runs the warehouse screen over the saved goods data. InitWindow fetches the data and configs,
 * hands the data to the pages helper and draws level, fill and gold. A cell's click comes back
 * through SetWoodInfo, and the info panel's button opens the sell window for that cell. The
 * upgrade and the clearance sale each ask through a tips prompt first, then change the data and
 * redraw. The data and config pointers are not owned and may be null, so they are checked before
 * use.
 */
#include "economy/warehouse/WareHourseWindow.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/DynamicTexts.h"
#include "data/MapCFG.h"
#include "data/SpecialtyCFG.h"
#include "data/TaskHotDataAsset.h"
#include "data/WareHourseCFG.h"
#include "data/WareHourseDataAsset.h"
#include "economy/EconomyHallLinks.h"
#include "economy/common/EconomyUi.h"
#include "economy/warehouse/WareHourseDeleteWindow.h"
#include "economy/warehouse/WareHoursePagesHelper.h"
#include "economy/warehouse/WareHourseWoodInfoService.h"
#include "economy/warehouse/WareWoodModule.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/UiTweens.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/windows/HallRoomWindowFactory.h"
#include "platform/ADMgr.h"
#include "platform/StatisticsMgr.h"
#include "platform/TaskProxy.h"

void WareHourseWindow::Describe(engine::Fields<WareHourseWindow>& f) {
    using F = WareHourseWindow;
    f.Base<HallWindowBase>();
    f.Field("_helper", &F::_helper);
    f.Field("_titleLevel", &F::_titleLevel);
    f.Field("_nextLevelInfo", &F::_nextLevelInfo);
    f.Field("_nextLevelCost", &F::_nextLevelCost);
    f.Field("_countRatio", &F::_countRatio);
    f.Field("_countRatioVisualization", &F::_countRatioVisualization);
    f.Field("_fullSlider", &F::_fullSlider);
    f.Field("_WoodInfo", &F::_WoodInfo);
    f.Field("_levelButton", &F::_levelButton);
    f.Field("_oneKeySellButton", &F::_oneKeySellButton);
    f.Field("_HourseDeleteWindow", &F::_HourseDeleteWindow);
    f.Field("_goldValue", &F::_goldValue);
}

namespace {

constexpr float kFillSeconds = 0.3f;
constexpr float kGoldCountSeconds = 0.3f;
constexpr int kClearanceAdType = 0;
constexpr int kClearanceAdID = 3;
// OneKeySellAfterAd puts the gold earned in place of {0} and the units sold in place of {1}.
constexpr const char* kClearanceDone = "甩卖成功！共计{0}金币，\n共计{1}件物品。";

// Replaces the first match alone; a text without `what` comes back unchanged.
std::string Replace(std::string s, std::string_view what, const std::string& with) {
    const size_t at = s.find(what);
    if (at != std::string::npos) s.replace(at, what.size(), with);
    return s;
}

}  // namespace

// _wareHourseData points into DataManager's save structure, so changes made through it alter that
// structure directly. Missing goods data or warehouse config is logged, and the window carries on
// with null.
void WareHourseWindow::TakeData() {
    if (DataManager* data = DataManager::Instance())
        _wareHourseData = &data->localSaveStruct.WareHourseDataAsset;
    if (CFGMananger* cfgs = CFGMananger::Instance()) {
        _hourseCfgData = cfgs->GetGameCFG<WareHourseCFGDataAsset>();
        _specialtyCfgData = cfgs->GetGameCFG<SpecialtyCFGDataAsset>();
        _mapCfgData = cfgs->GetGameCFG<MapCFGDataAsset>();
    }
    if (!_wareHourseData) engine::Log::Error("WareHourseWindow: 没有仓库数据");
    if (!_hourseCfgData) engine::Log::Error("WareHourseWindow: 没有仓库配置");
}

void WareHourseWindow::InitWindow() {
    // Must come first: the pages, the level and the fill below all read the pointers set here.
    TakeData();
    _tempModule = nullptr;
    ClearWoodInfo();
    if (WareHourseDeleteWindow* sell = _HourseDeleteWindow.Get()) sell->_hourseWindow = this;
    if (WareHoursePagesHelper* helper = _helper.Get()) helper->InitHelper(this, _wareHourseData);
    // A capacity of -1 is refreshed before FlashLevelAndCount prints it and divides by it.
    if (_wareHourseData && _wareHourseData->warehourseCount == -1)
        _wareHourseData->FlashWareHourseCount();
    FlashLevelAndCount();
    SetGoldVaule();
    EconomyHall::StartWareHourseGuide();
}

// Binds the buttons on each capture; ReleaseWindow takes the handlers off again. The sell button
// belongs to the info panel, but its click is handled here because the window knows the sell
// window.
void WareHourseWindow::CaptureWindow() {
    HallWindowBase::CaptureWindow();
    if (engine::Button* b = _levelButton.Get())
        b->Clicked().Replace(engine::Guard(this, [this] { Btn_LevelUp(); }));
    if (engine::Button* b = _oneKeySellButton.Get())
        b->Clicked().Replace(engine::Guard(this, [this] { Btn_OneKeySell(); }));
    if (WareHourseWoodInfoService* info = _WoodInfo.Get())
        if (engine::Button* b = info->_deleteButton.Get())
            b->Clicked().Replace(engine::Guard(this, [this] { OpenDeleteWindow(); }));
}

void WareHourseWindow::ReleaseWindow() {
    HallWindowBase::ReleaseWindow();
    if (engine::Button* b = _levelButton.Get()) b->Clicked().RemoveAll();
    if (engine::Button* b = _oneKeySellButton.Get()) b->Clicked().RemoveAll();
    if (WareHourseWoodInfoService* info = _WoodInfo.Get())
        if (engine::Button* b = info->_deleteButton.Get()) b->Clicked().RemoveAll();
    // The running fill is killed before the bar is emptied, otherwise its next step would
    // overwrite the zero.
    fill_.Kill();
    if (engine::Image* img = _countRatioVisualization.Get()) img->SetFillAmount(0);
}

void WareHourseWindow::FlashWareHourse() {
    // Cleared before the pages are refilled: ShowPages ends by selecting the first good, which
    // fills the panel again. Clearing afterwards would wipe that new selection.
    ClearWoodInfo();
    _tempModule = nullptr;
    if (WareHoursePagesHelper* helper = _helper.Get()) helper->InitHelper(this, _wareHourseData);
    FlashLevelAndCount();
}

void WareHourseWindow::ClearWoodInfo() {
    if (WareHourseWoodInfoService* info = _WoodInfo.Get()) info->ClearInfo();
}

// Called by the clicked cell. The TextAt index follows the order of the ids in the list, so 0
// labels the name, 1 the city and 2 the description. A good with no config is logged, yet ShowInfo
// still runs with an empty text, so the panel keeps track of the selected cell.
void WareHourseWindow::SetWoodInfo(int _woodId, WareWoodModule* _module) {
    WareHourseWoodInfoService* info = _WoodInfo.Get();
    if (!info) return;
    const LocalizedTexts texts = DynamicTexts({30017, 30018, 30054});
    const SpecialtyCFG* good =
        _specialtyCfgData ? _specialtyCfgData->GetSpeicialtyInfo(_woodId) : nullptr;
    std::string text;
    if (good) {
        text = "<color=#FF4500>" + EconomyUi::TextAt(texts, 0) + "</color>" + good->specialtyName +
               "        <color=#FF4500>" + EconomyUi::TextAt(texts, 1) + "</color>" +
               CityDisplayName(good->cityBelongSpecialty) + "\n<color=#FF4500>" +
               EconomyUi::TextAt(texts, 2) + "</color>" + good->specialtyDescription;
    } else {
        engine::Log::Error("WareHourseWindow: 没有特产配置 " + std::to_string(_woodId));
    }
    info->ShowInfo(_module, this, text, texts.font);
}

// Sets both the number the count-up starts from and the text on screen from the hall's figures, so
// the two must be refreshed together.
void WareHourseWindow::SetGoldVaule() {
    _curGoldVlaue = EconomyHall::ShownGold();
    EconomyUi::SetText(_goldValue.Get(), EconomyHall::GoldText());
}

// Animates the displayed number and leaves the player's gold alone; the caller has to change that
// itself.
void WareHourseWindow::ShowWareHourseGoldValue(int _changecount) {
    goldCount_.Kill();
    // Added in 64 bits and clamped: 2147483000 + 1000 would overflow an int, so the count ends at
    // 2147483647 instead.
    const int end = static_cast<int>(
        std::clamp<int64_t>(int64_t{_curGoldVlaue} + _changecount, INT_MIN, INT_MAX));
    goldCount_ = engine::tween::To([this] { return _curGoldVlaue; },
                                   [this](int v) {
                                       // Each step stores the number it shows, so a count started
                                       // before this one ends goes on from the figure reached,
                                       // with no jump back.
                                       _curGoldVlaue = v;
                                       EconomyUi::SetText(_goldValue.Get(), std::to_string(v));
                                   },
                                   end, kGoldCountSeconds)
                     .SetTarget(this)
                     .OnComplete([this] { SetGoldVaule(); });
}

void WareHourseWindow::FlashLevelAndCount() {
    if (!_wareHourseData) return;
    const LocalizedTexts texts = DynamicTexts({30053, 30055, 30056, 30057, 30016});
    // Levels count from 0 in the data and from 1 on screen: a stored 0 reads LV1.
    const int level = _wareHourseData->warehourseLevel;
    EconomyUi::SetText(
        _titleLevel.Get(),
        EconomyUi::TextAt(texts, 0) + " <color=#F2B31F>LV" + std::to_string(level + 1) + "</color>",
        texts.font);
    const std::vector<WareHourseCFG>* rows =
        _hourseCfgData ? &_hourseCfgData->_wareHourseCfgs : nullptr;
    // Missing or empty config gives -1, which sends a level of 0 or more to the same texts as the
    // top level.
    const int last = rows ? static_cast<int>(rows->size()) - 1 : -1;
    // The next level's capacity comes from row level + 1, but the price of getting there is kept
    // in the current row. At level 2 that means the capacity of row 3 and the cost of row 2.
    if (rows && level < last) {
        EconomyUi::SetText(
            _nextLevelInfo.Get(),
            EconomyUi::TextAt(texts, 3) + std::to_string((*rows)[level + 1]._warehouseCapacity),
            texts.font);
        EconomyUi::SetText(_nextLevelCost.Get(),
                           PXUtils::ConventUnits_K((*rows)[level]._UpgradeCost));
    } else {
        EconomyUi::SetText(_nextLevelInfo.Get(), EconomyUi::TextAt(texts, 1), texts.font);
        EconomyUi::SetText(_nextLevelCost.Get(), EconomyUi::TextAt(texts, 2));
    }
    const int used = _wareHourseData->WarehourseUseCount();
    const int capacity = _wareHourseData->warehourseCount;
    EconomyUi::SetText(
        _countRatio.Get(),
        EconomyUi::TextAt(texts, 4) + std::to_string(used) + "/" + std::to_string(capacity),
        texts.font);
    // 30 of 40 fills 0.75 of the bar, and 50 of 40 is capped at 1. A capacity of 0 or less counts
    // as full, which also avoids dividing by zero.
    const float ratio =
        capacity > 0 ? std::min(1.0f, static_cast<float>(used) / static_cast<float>(capacity))
                     : 1.0f;
    // The earlier fill is killed so that two tweens don't drive the same bar.
    fill_.Kill();
    fill_ = engine::tween::FillTo(_countRatioVisualization.Get(), ratio, kFillSeconds);
    if (engine::Node* full = _fullSlider.Get()) full->SetActive(used >= capacity);
}

// Asks for confirmation and charges nothing; the upgrade happens in ConfirmLevelUp when the prompt
// is accepted.
void WareHourseWindow::Btn_LevelUp() {
    if (!_wareHourseData || !_hourseCfgData || _hourseCfgData->_wareHourseCfgs.empty()) {
        engine::Log::Error("WareHourseWindow: 无法升级，缺少仓库数据或配置");
        return;
    }
    const auto& rows = _hourseCfgData->_wareHourseCfgs;
    const int last = static_cast<int>(rows.size()) - 1;
    // A stored level beyond the table is pulled back to the last row: with 5 rows, a 7 becomes 4.
    // This also keeps the row lookup below within its upper bound.
    if (_wareHourseData->warehourseLevel >= last) {
        _wareHourseData->warehourseLevel = last;
        HallRoomWindowFactory::ShowTips(20008);
        return;
    }
    const int cost = rows[_wareHourseData->warehourseLevel]._UpgradeCost;
    TipsWindow* tips = EconomyUi::Tips("WareHourseWindow");
    if (!tips) return;
    const LocalizedTexts texts = DynamicTexts({30060, 30006, 30007});
    tips->SetFont(texts.font);
    tips->OpenTipsWindow(EconomyUi::TextAt(texts, 0) + PXUtils::ConventUnits_K(cost), false, true,
                         EconomyUi::TextAt(texts, 2), EconomyUi::TextAt(texts, 1),
                         engine::Guard(this, [this] { ConfirmLevelUp(); }), nullptr, true, true,
                         true);
}

// Runs from the prompt's callback, so it reads level and cost afresh and doesn't rely on what
// Btn_LevelUp saw.
void WareHourseWindow::ConfirmLevelUp() {
    TipsWindow* tips = EconomyUi::Tips("WareHourseWindow");
    if (!_wareHourseData || !_hourseCfgData) return;
    const auto& rows = _hourseCfgData->_wareHourseCfgs;
    const int level = _wareHourseData->warehourseLevel;
    if (level < 0 || level + 1 >= static_cast<int>(rows.size())) {
        // Raised elsewhere while the prompt stood open.
        HallRoomWindowFactory::ShowTips(20008);
        if (tips) tips->CloseWindow();
        return;
    }
    const int cost = rows[level]._UpgradeCost;
    // Level and capacity move together, because the fill display reads the stored capacity and not
    // the config row. The level sent with the event is the new one, counted from 0.
    if (EconomyHall::DetermineGoldsIsEnough(cost)) {
        EconomyUi::Event("cangku_sjcs");
        _wareHourseData->warehourseLevel = level + 1;
        _wareHourseData->warehourseCount = rows[level + 1]._warehouseCapacity;
        EconomyUi::Event("cangku_sj_n", std::to_string(_wareHourseData->warehourseLevel));
        HallRoomWindowFactory::ShowTips(20009);
    }
    // With too little gold the hall shows tip 20000 and changes nothing.
    EconomyHall::ChangeGold(-cost, engine::Guard(this, [this] { SetGoldVaule(); }), true);
    // Redraws after either outcome; if the gold was too little, the level and capacity shown stay
    // as they were.
    FlashLevelAndCount();
    if (tips) tips->CloseWindow();
}

void WareHourseWindow::Btn_OneKeySell() {
    if (!_wareHourseData) return;
    // With nothing free to sell, a tip is shown and neither the prompt nor the ad follows.
    if (_wareHourseData->GetOrderNotRequiredIDs().empty()) {
        HallRoomWindowFactory::ShowTips(20017);
        return;
    }
    EconomyUi::Event("cangku_qcsm");
    if (WareHourseDeleteWindow* sell = _HourseDeleteWindow.Get()) sell->ResetGoldEffect();
    TipsWindow* tips = EconomyUi::Tips("WareHourseWindow");
    if (!tips) return;
    const LocalizedTexts texts = DynamicTexts({30061, 30007, 30062});
    tips->SetFont(texts.font);
    // The callbacks run later, when the prompt may be gone, so they hold a handle and look it up
    // again instead of keeping the raw pointer.
    engine::Handle<TipsWindow> h(tips);
    tips->OpenTipsWindow(
        EconomyUi::TextAt(texts, 0), true, true, EconomyUi::TextAt(texts, 2),
        EconomyUi::TextAt(texts, 1),
        [h] {
            if (TipsWindow* t = h.Get()) t->CloseWindow();
        },
        engine::Guard(this,
                      [this, h] {
                          // The prompt closes before the ad starts. Nothing is sold yet: the sale
                          // waits for the ad's result in OneKeySellAfterAd.
                          if (TipsWindow* t = h.Get()) t->CloseWindow();
                          if (ADMgr* ads = ADMgr::Instance())
                              ads->PlayAD(
                                  engine::Guard(this, [this](bool ok) { OneKeySellAfterAd(ok); }),
                                  kClearanceAdType, kClearanceAdID);
                      }),
        false, true, true);
}

// Sells each listed good in full, credits the gold and reports the units to the task system, then
// shows the result. An ad that reports failure leaves stock and gold untouched.
void WareHourseWindow::OneKeySellAfterAd(bool success) {
    if (!success || !_wareHourseData) return;
    // Asked for again, since the list checked before the prompt may be out of date by now. The
    // result is held in its own vector, so the deductions in the loop can't disturb the iteration.
    const std::vector<int> ids = _wareHourseData->GetOrderNotRequiredIDs();
    int64_t reward = 0;
    int64_t sold = 0;
    for (int id : ids) {
        int taken = 0;
        _wareHourseData->DeductItemsSingleAllCount(id, taken);
        // A good of which nothing was taken adds neither gold nor units.
        if (taken <= 0) continue;
        const SpecialtyCFG* good =
            _specialtyCfgData ? _specialtyCfgData->GetSpeicialtyInfo(id) : nullptr;
        // Summed in 64 bits and clamped after the loop. Taking 3 units at 50 and 2 at 20 gives 190
        // gold and 5 units.
        reward += int64_t{taken} * (good ? good->specialtySellingPrice : 0);
        sold += taken;
    }
    const int gold = static_cast<int>(std::clamp<int64_t>(reward, 0, INT_MAX));
    const int units = static_cast<int>(std::min<int64_t>(sold, INT_MAX));
    // Comes after the deductions, so that the refilled pages and the fill bar reflect the reduced
    // stock.
    FlashWareHourse();
    // The gold is credited here, before the result prompt is answered. No callback is passed, so
    // this window's own count isn't refreshed yet.
    EconomyHall::ChangeGold(gold, nullptr, false);
    TaskProxy::TriggerTask(TaskType::SellSpecial, units);

    TipsWindow* tips = EconomyUi::Tips("WareHourseWindow");
    if (!tips) return;
    const LocalizedText ok = DynamicText(30006);
    tips->SetFont(ok.font);
    const std::string content =
        Replace(Replace(kClearanceDone, "{0}", std::to_string(gold)), "{1}", std::to_string(units));
    engine::Handle<TipsWindow> h(tips);
    tips->OpenTipsWindow(
        content, false, true, "", ok.text,
        engine::Guard(this,
                      [this, h, gold] {
                          if (AudioSourceManager* audio = AudioSourceManager::Instance())
                              audio->PlayCoinAudioClip();
                          if (WareHourseDeleteWindow* sell = _HourseDeleteWindow.Get())
                              sell->FlyGoldEffect();
                          // Plays the gain on screen only; the amount was already credited when
                          // the goods were sold.
                          ShowWareHourseGoldValue(gold);
                          if (TipsWindow* t = h.Get()) t->CloseWindow();
                      }),
        nullptr, false, true, true);
}

// The good to sell is the cell the info panel last recorded, so after ClearInfo the sell window is
// handed null.
void WareHourseWindow::OpenDeleteWindow() {
    WareHourseDeleteWindow* sell = _HourseDeleteWindow.Get();
    if (!sell) return;
    WareHourseWoodInfoService* info = _WoodInfo.Get();
    sell->ShowModuleInfo(info ? info->_temmodule.Get() : nullptr);
}

QV_COMPONENT(WareHourseWindow);
