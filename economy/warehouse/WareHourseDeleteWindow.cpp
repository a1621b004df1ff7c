/*
 * Lets the player pick how many units of one warehouse good to sell, then pays gold and removes
 * them from the store. ShowModuleInfo records the cell and opens the window, and InitWindow loads
 * the data and offers the whole stack. The plus and minus buttons and the text entry all change
 * _deleteCount and then call FlashInfo, which redraws whatever depends on it. Btn_Delete carries
 * out the sale and closes the window. _tempMoudle is the cell being sold from; once ReleaseWindow
 * clears it, the count and sale handlers do nothing or see zero units.
 */
#include "economy/warehouse/WareHourseDeleteWindow.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdint>
#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/SpecialtyCFG.h"
#include "data/TaskHotDataAsset.h"
#include "data/WareHourseDataAsset.h"
#include "economy/EconomyHallLinks.h"
#include "economy/warehouse/WareHourseDeleteButton.h"
#include "economy/warehouse/WareHourseWindow.h"
#include "economy/warehouse/WareWoodModule.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/AuthoredCalls.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"
#include "foundation/SrpiteLoadAsyncExtension.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/windows/HallRoomWindowFactory.h"
#include "platform/StatisticsMgr.h"
#include "platform/TaskProxy.h"

void WareHourseDeleteWindow::Describe(engine::Fields<WareHourseDeleteWindow>& f) {
    using F = WareHourseDeleteWindow;
    f.Base<HallWindowBase>();
    f.Field("_sourcesImg", &F::_sourcesImg);
    f.Field("_itemCount", &F::_itemCount);
    f.Field("_InputField", &F::_InputField);
    f.Field("_addButton", &F::_addButton);
    f.Field("_slowButton", &F::_slowButton);
    f.Field("_addUnclick", &F::_addUnclick);
    f.Field("_slowUnclick", &F::_slowUnclick);
    f.Field("_deleteButton", &F::_deleteButton);
    f.Field("_rewardCount", &F::_rewardCount);
    f.Field("_goldText", &F::_goldText);
    f.Field("_goldEffect", &F::_goldEffect);
    f.Field("_goldTrna", &F::_goldTrna);
    f.Method("Btn_Add", &F::Btn_Add);
    f.Method("Btn_Slow", &F::Btn_Slow);
    f.Method("Btn_Delete", &F::Btn_Delete);
}

namespace {

constexpr float kCoinSeconds = 0.6f;

// A whole integer, or 0 for empty or unreadable text (a sign and digits
// only, within int).
int ReadCount(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, value);
    // Parsing stops at the first character that does not fit, so "12a" yields 12 with text left
    // over and counts as 0. A number too large for int sets ec and also gives 0. "-3" is read as
    // -3, which OnInputEnd raises to 0.
    if (ec != std::errc() || at != end) return 0;
    return value;
}

void ButtonSound() {
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlayButtonAudioClip();
}

}  // namespace

// With no cell this is 0, which keeps Btn_Add and OnInputEnd from raising the count.
int WareHourseDeleteWindow::CellCount() const {
    const WareWoodModule* cell = _tempMoudle.Get();
    return cell ? cell->_woodcount : 0;
}

// Price of one unit; 0 when the cell, the configuration or the good's entry is not found.
int WareHourseDeleteWindow::SellPrice() const {
    const WareWoodModule* cell = _tempMoudle.Get();
    if (!cell || !_specialtyCfgData) return 0;
    const SpecialtyCFG* good = _specialtyCfgData->GetSpeicialtyInfo(cell->_woodID);
    return good ? good->specialtySellingPrice : 0;
}

void WareHourseDeleteWindow::ShowModuleInfo(WareWoodModule* _module) {
    // A _woodID of -1 marks a cell that holds no good.
    if (!_module || _module->_woodID == -1) {
        HallRoomWindowFactory::ShowTips(20014);
        return;
    }
    // The cell has to be stored before opening, because InitWindow reads it.
    _tempMoudle = _module;
    OpenWindow();
}

void WareHourseDeleteWindow::InitWindow() {
    if (DataManager* data = DataManager::Instance())
        _WareHourseDataAsset = &data->localSaveStruct.WareHourseDataAsset;
    if (CFGMananger* cfgs = CFGMananger::Instance())
        _specialtyCfgData = cfgs->GetGameCFG<SpecialtyCFGDataAsset>();
    WareWoodModule* cell = _tempMoudle.Get();
    if (!cell) return;
    // The whole stack is preselected, so selling everything takes one tap.
    _deleteCount = cell->_woodcount;
    if (engine::TextField* field = _InputField.Get())
        field->SetTextWithoutNotify(std::to_string(_deleteCount));
    // Puts the coin back at its start, since a previous sale may have left it elsewhere or in
    // flight.
    ResetGoldEffect();
    if (engine::Text* gold = _goldText.Get()) gold->SetText(EconomyHall::GoldText());
    // The sprite the cell already shows is reused; only without one is it loaded by the good's id.
    if (engine::Image* img = _sourcesImg.Get()) {
        const engine::Image* from = cell->_woodSp.Get();
        if (from && from->ActiveSprite())
            img->SetOverrideSprite(from->ActiveSprite());
        else
            SrpiteLoadAsyncExtension::SetSpecialtySpriteAsync(img, cell->_woodID);
    }
    FlashInfo();
}

// Connects the entry and the sell button in code; Btn_Add and Btn_Slow are instead registered by
// name in Describe. ReleaseWindow removes both listeners again.
void WareHourseDeleteWindow::CaptureWindow() {
    HallWindowBase::CaptureWindow();
    if (engine::TextField* field = _InputField.Get())
        field->EditEnded().Replace(
            engine::Guard(this, [this](const std::string& text) { OnInputEnd(text); }));
    if (engine::Button* b = _deleteButton.Get())
        b->Clicked().Replace(engine::Guard(this, [this] { Btn_Delete(); }));
}

void WareHourseDeleteWindow::ReleaseWindow() {
    HallWindowBase::ReleaseWindow();
    if (engine::TextField* field = _InputField.Get()) field->EditEnded().RemoveAll();
    if (engine::Button* b = _deleteButton.Get()) b->Clicked().RemoveAll();
    _tempMoudle = nullptr;
}

// Call after every change of _deleteCount: the label, entry, reward, marks and sell button are all
// derived from it here.
void WareHourseDeleteWindow::FlashInfo() {
    if (engine::Text* t = _itemCount.Get()) t->SetText(std::to_string(_deleteCount));
    // Written without notifying, as this is the window's own update and not an edit by the player.
    if (engine::TextField* field = _InputField.Get())
        field->SetTextWithoutNotify(std::to_string(_deleteCount));
    // Multiplied in 64 bits and capped before the cast. 300 gold × 12 units gives 3600, while
    // 50000 × 50000 would overflow int and is shown as INT_MAX.
    const int64_t reward = int64_t{SellPrice()} * _deleteCount;
    if (engine::Text* t = _rewardCount.Get())
        t->SetText(PXUtils::ConventUnits_K(static_cast<int>(std::min<int64_t>(reward, INT_MAX))));
    // With 5 units stored, a count of 5 marks the plus side as exhausted; a count of 0 marks the
    // minus side and disables selling.
    if (engine::Node* mark = _addUnclick.Get()) mark->SetActive(_deleteCount >= CellCount());
    if (engine::Node* mark = _slowUnclick.Get()) mark->SetActive(_deleteCount < 1);
    if (engine::Button* b = _deleteButton.Get()) b->SetInteractable(_deleteCount > 0);
}

void WareHourseDeleteWindow::Btn_Add() {
    if (!_tempMoudle || _deleteCount >= CellCount()) return;
    ButtonSound();
    ++_deleteCount;
    FlashInfo();
}

// The count may go down to 0, where FlashInfo disables the sell button.
void WareHourseDeleteWindow::Btn_Slow() {
    if (!_tempMoudle || _deleteCount <= 0) return;
    ButtonSound();
    --_deleteCount;
    FlashInfo();
}

// With 20 units stored, "35" becomes 20, and "-3" or "abc" becomes 0. FlashInfo then writes the
// corrected number back into the entry.
void WareHourseDeleteWindow::OnInputEnd(const std::string& text) {
    int count = ReadCount(text);
    if (count > CellCount()) count = CellCount();
    if (count < 1) count = 0;
    _deleteCount = count;
    FlashInfo();
}

void WareHourseDeleteWindow::Btn_Delete() {
    WareWoodModule* cell = _tempMoudle.Get();
    if (!cell || _deleteCount < 1) return;
    // Id, count and gold are taken before anything changes: the steps below alter the store,
    // redraw the warehouse and close the window, after which the cell can no longer be relied on.
    const int id = cell->_woodID;
    // Limited again to what the cell holds now, in case its stock changed since the count was
    // chosen.
    const int count = std::min(_deleteCount, CellCount());
    const int gold = static_cast<int>(std::min<int64_t>(int64_t{SellPrice()} * count, INT_MAX));
    if (StatisticsMgr* stats = StatisticsMgr::Instance()) stats->SetEvent("cangku_sc");
    TaskProxy::TriggerTask(TaskType::SellSpecial, count);
    if (AudioSourceManager* audio = AudioSourceManager::Instance()) audio->PlayAduioDelete();
    // The gold label is rewritten in the callback handed over here, not directly after the call.
    EconomyHall::ChangeGold(gold,
                            engine::Guard(this,
                                          [this] {
                                              if (engine::Text* t = _goldText.Get())
                                                  t->SetText(EconomyHall::GoldText());
                                          }),
                            true);
    FlyGoldEffect();
    // The store is reduced before the warehouse window redraws, so that the redraw shows the
    // remaining stock.
    if (_WareHourseDataAsset) _WareHourseDataAsset->DeductItemsSingle(id, count);
    if (WareHourseWindow* window = _hourseWindow.Get()) window->FlashWareHourse();
    HallRoomWindowFactory::ShowTips(20015);
    // Closing comes last because ReleaseWindow lets go of the cell.
    CloseWindow();
}

void WareHourseDeleteWindow::ResetGoldEffect() {
    // Stopped first, or a running flight would move the coin away from its start again.
    coinFly_.Kill();
    engine::Node* coin = _goldEffect.Get();
    // Without a coin node both effect methods do nothing more, and the sale goes on without the
    // animation.
    if (!coin) return;
    coin->SetActive(false);
    if (engine::Node* start = _goldTrna.Get()) coin->SetPosition(start->Position());
}

// Flies from wherever the coin stands; the start point is set by ResetGoldEffect when the window
// is initialised.
void WareHourseDeleteWindow::FlyGoldEffect() {
    engine::Node* coin = _goldEffect.Get();
    if (!coin) return;
    coinFly_.Kill();
    coin->SetActive(true);
    // The end callback holds a handle and looks the node up again, because the node may be gone by
    // the time the flight ends.
    engine::Handle<engine::Node> h(coin);
    coinFly_ = engine::tween::LocalMoveTo(coin, {0, 0, 0}, kCoinSeconds).OnComplete([h] {
        if (engine::Node* n = h.Get()) n->SetActive(false);
    });
}

QV_COMPONENT(WareHourseDeleteWindow);
