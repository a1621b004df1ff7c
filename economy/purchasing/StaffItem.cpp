/*
 * Runs one entry of the staff list: a click hands the entry to the staff window through AddStaff.
 * InitStaff prepares the entry and binds its button. After a placement _isShow blocks further ones
 * until the slot holding the entry, or another InitStaff, clears it.
 */
#include "economy/purchasing/StaffItem.h"

#include <utility>

#include "economy/purchasing/PuschasingStaffService.h"
#include "engine/content/ComponentTypes.h"
#include "foundation/audio/AudioSourceManager.h"

void StaffItem::Describe(engine::Fields<StaffItem>& f) {
    f.Field("_image", &StaffItem::_image);
    f.Field("_clickButton", &StaffItem::_clickButton);
}

namespace {

const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGray{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void StaffItem::InitStaff(engine::SpritePtr _sp, PuschasingStaffService* _service, int _index,
                          int _staffid) {
    if (engine::Image* img = _image.Get()) {
        img->SetSprite(std::move(_sp));
        img->SetColor(kWhite);
    }
    _puschasingStaff = _service;
    _staffItemIndex = _index;
    _staffID = _staffid;
    _isShow = false;
    // Replacing the listeners keeps a single one however often InitStaff runs; the handle makes a
    // click do nothing once the entry is gone.
    if (engine::Button* button = _clickButton.Get())
        button->ReplaceClickListeners([h = engine::Handle<StaffItem>(this)] {
            if (h) h->Btn_Click();
        });
}

void StaffItem::SetCanUse(bool _canuse) {
    _isCanUse = _canuse;
    GetNode()->SetActive(_canuse);
}

void StaffItem::Btn_Click() {
    Place(true);
}

void StaffItem::Btn_ClickNoSound() {
    Place(false);
}

void StaffItem::Place(bool withSound) {
    if (_isShow) return;
    // Set before AddStaff, so a call that reaches Place again meanwhile returns at once.
    _isShow = true;
    if (withSound) AudioSourceManager::Instance()->PlayButtonAudioClip();
    if (PuschasingStaffService* service = _puschasingStaff.Get()) service->AddStaff(this);
}

void StaffItem::SetGray(bool gray) {
    if (engine::Image* img = _image.Get()) img->SetColor(gray ? kGray : kWhite);
}

QV_COMPONENT(StaffItem);
