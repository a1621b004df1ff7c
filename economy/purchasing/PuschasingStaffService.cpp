/*
 * Lets the player place recruited staff in slots and send them to buy in one city. SetCityModule
 * names the row to act on, then Init fills the entries, empties the slots and opens the window.
 * Placing staff updates the promised amount, and PurchasingCity stores that amount, starts the
 * row's countdown and removes the sent staff from the save. Walking figures move between a list in
 * use and an idle list, so they can be used again.
 */
#include "economy/purchasing/PuschasingStaffService.h"

#include <algorithm>
#include <cstdio>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/DynamicTexts.h"
#include "data/MapCFG.h"
#include "data/PurchasingCFG.h"
#include "data/RecuitmentDataAsset_New.h"
#include "economy/common/EconomyUi.h"
#include "economy/common/ReusedRows.h"
#include "economy/purchasing/PurchasingCityModule.h"
#include "economy/purchasing/PurchasingWindow.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/PXUtils.h"
#include "foundation/TemplateSpawn.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/windows/HallRoomWindowFactory.h"

void PuschasingStaffService::Describe(engine::Fields<PuschasingStaffService>& f) {
    using S = PuschasingStaffService;
    f.Base<HallWindowBase>();
    f.Field("_titleName", &S::_titleName);
    f.Field("_purchasingInfo", &S::_purchasingInfo);
    f.Field("_showStaffs", &S::_showStaffs);
    f.Field("_staffObj", &S::_staffObj);
    f.Field("_staffTransform", &S::_staffTransform);
    f.Field("_sps_Staff", &S::_sps_Staff);
    f.Field("_Dragins", &S::_Dragins);
    f.Field("_iedlTran", &S::_iedlTran);
    f.Field("_comfirmButton", &S::_comfirmButton);
    f.Field("_oneClickAdd", &S::_oneClickAdd);
    f.Field("_gotoRecuritment", &S::_gotoRecuritment);
    f.Field("_gotoRecuritButton", &S::_gotoRecuritButton);
    f.Field("_maxStaffCount", &S::_maxStaffCount);
    f.Method("Btn_OneClickAdd", &S::Btn_OneClickAdd);
    f.Method("PurchasingCity", &S::PurchasingCity);
    f.Method("Btn_GotoRecutitment", &S::Btn_GotoRecutitment);
}

namespace {

// Seconds as a time of day, "HH:mm:ss".
std::string TimeOfDay(int seconds) {
    // Wraps at one day: 3725 gives 01:02:05, while 86400 gives 00:00:00. Negative input counts as
    // 0.
    const int s = std::max(seconds, 0) % 86400;
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
    return buf;
}

}  // namespace

void PuschasingStaffService::SetCityModule(PurchasingCityModule* _cityModule) {
    _tempModule = _cityModule;
}

// Without a save it returns before OpenWindow, so the window does not open.
void PuschasingStaffService::Init(int _id, PurchasingWindow* _window) {
    cityID_ = _id;
    _purchasingWindow = _window;
    DataManager* data = DataManager::Instance();
    CFGMananger* cfg = CFGMananger::Instance();
    if (!data) {
        engine::Log::Error("PuschasingStaffService: 没有存档，无法安排临时工");
        return;
    }
    _recruitmentData = &data->localSaveStruct.RecuitmentDataAssetNew;
    _purchasingData = &data->localSaveStruct.PurchasingDataAsset;
    _mapCfgData = cfg ? cfg->GetGameCFG<MapCFGDataAsset>() : nullptr;
    _purchasingCfgData = cfg ? cfg->GetGameCFG<PurchasingCFGDataAsset>() : nullptr;

    if (engine::Text* title = _titleName.Get()) {
        title->SetFontName(CurrentLanguageFont());
        title->SetText(CityDisplayName(_id));
    }
    const LocalizedTexts texts = DynamicTexts({kCityText, kTimeText});
    if (engine::Text* info = _purchasingInfo.Get()) info->SetFontName(texts.font);
    int seconds = 0;
    if (_purchasingCfgData && _id >= 0 &&
        static_cast<size_t>(_id) < _purchasingCfgData->_purchasingCitys.size())
        seconds = _purchasingCfgData->_purchasingCitys[static_cast<size_t>(_id)]._purchasingTime;
    // City and time lines are kept as strings, since FLashInfo rebuilds the whole text from them
    // each time the staff count changes.
    _purchasingCityName = texts.texts[0] + CityDisplayName(_id) + "\n";
    _purchasingTime = texts.texts[1] + TimeOfDay(seconds) + "\n";
    FLashInfo();

    // One entry per recruited member, reused in order; the rest wait hidden.
    const std::vector<int>& staff = _recruitmentData->alreadyRecruitedPersonIDs;
    for (size_t i = 0; i < staff.size(); ++i) {
        StaffItem* entry =
            ReusedRow(_havedStaffs, i, "PuschasingStaffService", _staffObj,
                      _staffTransform ? _staffTransform.Get() : GetNode(), "临时工条目");
        if (!entry) break;
        entry->GetNode()->SetName("StaffItem_" + std::to_string(i));
        const int look = staff[i];
        // The recruited value is an index into the pictures. One outside the list gives the entry
        // a null picture but keeps the entry.
        engine::SpritePtr picture =
            look >= 0 && static_cast<size_t>(look) < _sps_Staff.size() ? _sps_Staff[look] : nullptr;
        // The position i is passed along because PurchasingCity uses it to find this member in the
        // saved list; the look cannot serve for that, as two members may share one.
        entry->InitStaff(picture, this, static_cast<int>(i), look);
        entry->SetCanUse(true);
    }
    for (size_t i = staff.size(); i < _havedStaffs.size(); ++i)
        if (StaffItem* entry = _havedStaffs[i].Get()) entry->SetCanUse(false);

    // Slots are emptied at each opening, so nobody placed for another city carries over. The
    // service is set before the click so that the slot already has it.
    for (auto& slot : _showStaffs) {
        if (StaffShowItem* s = slot.Get()) {
            s->_staffService = this;
            s->Btn_Click(false);
        }
    }
    if (engine::Button* go = _gotoRecuritButton.Get())
        go->ReplaceClickListeners([h = engine::Handle<PuschasingStaffService>(this)] {
            if (h) h->Btn_GotoRecutitment();
        });
    if (engine::Node* hint = _gotoRecuritment.Get()) hint->SetActive(staff.empty());
    // Lets the newly opened window accept one confirmation again.
    confirmed_ = false;
    OpenWindow();
}

void PuschasingStaffService::CaptureWindow() {
    HallWindowBase::CaptureWindow();
    auto self = engine::Handle<PuschasingStaffService>(this);
    if (engine::Button* confirm = _comfirmButton.Get())
        confirm->ReplaceClickListeners([self] {
            if (self) self->PurchasingCity();
        });
    if (engine::Button* add = _oneClickAdd.Get())
        add->ReplaceClickListeners([self] {
            if (self) self->Btn_OneClickAdd();
        });
}

void PuschasingStaffService::ReleaseWindow() {
    HallWindowBase::ReleaseWindow();
    if (engine::Button* confirm = _comfirmButton.Get()) confirm->Clicked().RemoveAll();
    if (engine::Button* add = _oneClickAdd.Get()) add->Clicked().RemoveAll();
    // Once released, the window has no row to act on, and PurchasingCity returns at once until
    // SetCityModule is called again.
    _tempModule = nullptr;
}

void PuschasingStaffService::AddStaff(StaffItem* _item) {
    if (!_item) return;
    for (auto& handle : _showStaffs) {
        StaffShowItem* slot = handle.Get();
        if (!slot || slot->HasStaff()) continue;
        // Takes the first empty slot. A figure is built only if the slot does not already have
        // one.
        slot->ShowStaff(_item, slot->_ItemDragin ? nullptr : BuildStaffDragin(_item->_staffID));
        _item->SetGray(true);
        FLashInfo();
        return;
    }
    // With no slot free, the entry is marked as not shown again, since it was not placed.
    _item->_isShow = false;
    HallRoomWindowFactory::ShowTips(kSlotsFullTip);
}

// Prefers an idle figure of the same look, searching from the most recently parked one, and spawns
// a new one only if none fits.
StaffItemDragin* PuschasingStaffService::BuildStaffDragin(int look) {
    for (auto it = _unUseItems.rbegin(); it != _unUseItems.rend(); ++it) {
        StaffItemDragin* idle = it->Get();
        if (!idle || idle->_id != look) continue;
        // A reverse iterator's base() lies one past its element, so the next one's base() is the
        // element itself: in [A, B] with it at B, it.base() is the end and next(it).base() is B.
        // The erase invalidates it, hence the return without another step.
        _unUseItems.erase(std::next(it).base());
        _usingItems.push_back(idle);
        return idle;
    }
    if (look < 0 || static_cast<size_t>(look) >= _Dragins.size()) {
        engine::Log::Error("PuschasingStaffService: 没有外观 " + std::to_string(look) + " 的小人");
        return nullptr;
    }
    StaffItemDragin* figure = SpawnTemplate<StaffItemDragin>(
        "PuschasingStaffService", _Dragins[static_cast<size_t>(look)], GetNode(), "小人");
    if (!figure) return nullptr;
    figure->_id = look;
    _usingItems.push_back(figure);
    // Figures start their loops at different moments, so they never march in step.
    if (engine::ArmaturePlayer* armature = figure->_ArmatureComponent.Get()) {
        armature->StopAll();
        PXUtils::TimeTween(engine::Random::Float(0, 1), {},
                           [h = engine::Handle<engine::ArmaturePlayer>(armature)] {
                               // The delay may outlast the figure, so the handle is checked before
                               // playing.
                               if (h) h->Play();
                           })
            .SetTarget(armature);
    }
    return figure;
}

// Parks a figure for reuse. It leaves the list in use before joining the idle one, so
// BuildStaffDragin can find it there by its look.
void PuschasingStaffService::OverDothing(StaffItemDragin* _staffItem) {
    if (!_staffItem) return;
    _staffItem->GetNode()->SetParent(_iedlTran ? _iedlTran.Get() : GetNode(), false);
    std::erase_if(_usingItems, [_staffItem](const auto& h) { return h.Get() == _staffItem; });
    _unUseItems.push_back(_staffItem);
}

int PuschasingStaffService::GetShowStaffCount() const {
    return static_cast<int>(std::count_if(_showStaffs.begin(), _showStaffs.end(),
                                          [](auto& h) { return h && h->HasStaff(); }));
}

int PuschasingStaffService::GetBaseCount() const {
    const CityPurchasingData* record =
        _purchasingData ? _purchasingData->GetCityData(cityID_) : nullptr;
    // A city without a record counts as having no purchases and so gets the first growth entry.
    return PurchasingWindow::GetBaseCount(record ? record->_cityPurchasingCount : 0, cityID_);
}

void PuschasingStaffService::FLashInfo() {
    const LocalizedTexts texts = DynamicTexts({kPromiseBeforeText, kPromiseAfterText});
    // With 5 units per member and 3 placed, the text promises 15, the same product that
    // PurchasingCity stores.
    _purchasingEffectiveness =
        texts.texts[0] + std::to_string(GetBaseCount() * GetShowStaffCount()) + texts.texts[1];
    if (engine::Text* info = _purchasingInfo.Get()) {
        info->SetFontName(texts.font);
        info->SetText(_purchasingCityName + _purchasingTime + _purchasingEffectiveness);
    }
}

void PuschasingStaffService::Btn_OneClickAdd() {
    AudioSourceManager::Instance()->PlayButtonAudioClip();
    if (_havedStaffs.empty()) {
        HallRoomWindowFactory::ShowTips(kNoStaffTip);
        return;
    }
    // Collects the usable entries before clicking any, so a click cannot affect which ones are
    // picked.
    std::vector<engine::Handle<StaffItem>> usable;
    for (auto& entry : _havedStaffs)
        if (entry && entry->_isCanUse) usable.push_back(entry);
    // With 2 usable entries and a limit of 5, two are clicked. A negative limit is raised to 0
    // first, as the cast would turn it into a huge number.
    const size_t n = std::min(usable.size(), static_cast<size_t>(std::max(_maxStaffCount, 0)));
    for (size_t i = 0; i < n; ++i)
        if (StaffItem* entry = usable[i].Get()) entry->Btn_ClickNoSound();
    EconomyUi::Event("daigou_yjfp", std::to_string(cityID_));
}

void PuschasingStaffService::PurchasingCity() {
    PurchasingCityModule* row = _tempModule.Get();
    // confirmed_ stops a second click from sending the staff twice while the window is still up.
    if (!row || confirmed_) return;
    const int sent = GetShowStaffCount();
    if (sent == 0) {
        HallRoomWindowFactory::ShowTips(kNoStaffPlacedTip);
        return;
    }
    confirmed_ = true;
    EconomyUi::Event("daigou_sddg", std::to_string(cityID_));
    // The amount is stored before the state change, because a purchase with no time left completes
    // inside ChangeState and shows that amount at once.
    row->SetPurchasingPersonCount(sent, sent * GetBaseCount());
    row->ChangeState(PurchasingCityState::Speeding);
    if (_recruitmentData) {
        std::vector<int>& staff = _recruitmentData->alreadyRecruitedPersonIDs;
        for (auto& handle : _showStaffs) {
            StaffShowItem* slot = handle.Get();
            StaffItem* entry = slot ? slot->_item.Get() : nullptr;
            if (entry && entry->_staffItemIndex >= 0 &&
                static_cast<size_t>(entry->_staffItemIndex) < staff.size())
                staff[static_cast<size_t>(entry->_staffItemIndex)] = -1;
        }
        // Erases from the back, so positions not yet visited stay valid. For [4, 7, 2] with
        // entries 0 and 2 sent, the marks give [-1, 7, -1] and the result is [7].
        for (size_t i = staff.size(); i-- > 0;)
            if (staff[i] == -1) staff.erase(staff.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // Counted after the amount was computed, so this purchase helps growth only from the next one
    // on.
    row->AddPurchasingCount();
    CloseWindow();
    AudioSourceManager::Instance()->PlayButtonAudioClip();
}

// Closes this window and the purchasing window before opening recruitment. Without a factory or a
// recruitment window, both still close and nothing opens.
void PuschasingStaffService::Btn_GotoRecutitment() {
    EconomyUi::Event("dgdj_qzm");
    CloseWindow();
    if (PurchasingWindow* window = _purchasingWindow.Get()) window->CloseWindow();
    HallRoomWindowFactory* factory = HallRoomWindowFactory::Instance();
    if (HallWindowBase* recruitment = factory ? factory->GetRecruitmentWindow() : nullptr)
        recruitment->OpenWindow();
}

QV_COMPONENT(PuschasingStaffService);
