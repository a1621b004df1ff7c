/*
 * Fills and empties one slot of the staff window. ShowStaff puts a list entry and its figure in
 * the slot; Btn_Click undoes this by making the entry selectable again and handing the figure to
 * the service.
 */
#include "economy/purchasing/StaffShowItem.h"

#include "economy/purchasing/PuschasingStaffService.h"
#include "economy/purchasing/StaffItem.h"
#include "economy/purchasing/StaffItemDragin.h"
#include "engine/content/ComponentTypes.h"
#include "foundation/audio/AudioSourceManager.h"

void StaffShowItem::Describe(engine::Fields<StaffShowItem>& f) {
    f.Field("_staffshowSp", &StaffShowItem::_staffshowSp);
    f.Field("_clickButton", &StaffShowItem::_clickButton);
}

void StaffShowItem::OnCreate() {
    if (engine::Button* button = _clickButton.Get())
        button->Clicked().Add([h = engine::Handle<StaffShowItem>(this)] {
            if (h) h->Btn_Click(true);
        });
}

void StaffShowItem::ShowStaff(StaffItem* _sitem, StaffItemDragin* _staff) {
    _item = _sitem;
    if (engine::Image* img = _staffshowSp.Get()) {
        if (_sitem && _sitem->_image) img->SetSprite(_sitem->_image->GetSprite());
        img->GetNode()->SetActive(true);
    }
    // A slot that already holds a figure keeps it and ignores _staff. Scale and position are set
    // after the reparenting, so the figure sits at the slot's origin.
    if (!_ItemDragin && _staff) {
        _ItemDragin = _staff;
        engine::Node* figure = _staff->GetNode();
        figure->SetParent(GetNode(), false);
        figure->SetLocalScale({1, 1, 1});
        figure->SetLocalPosition({0, 0, 0});
    }
}

// The figure is handed over before its handle is cleared, and FLashInfo comes last, when
// HasStaff() is already false for this slot.
void StaffShowItem::Btn_Click(bool _isplay) {
    if (StaffItem* item = _item.Get()) {
        item->SetGray(false);
        item->_isShow = false;
    }
    if (_isplay) AudioSourceManager::Instance()->PlayButtonAudioClip();
    PuschasingStaffService* service = _staffService.Get();
    if (StaffItemDragin* figure = _ItemDragin.Get(); figure && service)
        service->OverDothing(figure);
    _ItemDragin = nullptr;
    _item = nullptr;
    if (engine::Image* img = _staffshowSp.Get()) img->GetNode()->SetActive(false);
    if (service) service->FLashInfo();
}

QV_COMPONENT(StaffShowItem);
