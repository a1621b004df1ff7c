#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class PuschasingStaffService;

// One recruited staff member in the staff window's list.
class StaffItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<StaffItem>& f);

    void InitStaff(engine::SpritePtr _sp, PuschasingStaffService* _service, int _index,
                   int _staffid);
    // Usable entries are shown; the rest wait hidden for more staff.
    void SetCanUse(bool _canuse);
    void Btn_Click();
    void Btn_ClickNoSound();
    // Gray while the member sits in a slot.
    void SetGray(bool gray);

    engine::Handle<engine::Image> _image;
    engine::Handle<engine::Button> _clickButton;
    engine::Handle<PuschasingStaffService> _puschasingStaff;
    int _staffItemIndex = 0;  // position in the recruited list
    int _staffID = 0;         // look id
    bool _isShow = false;     // placed in a slot
    bool _isCanUse = false;

private:
    void Place(bool withSound);
};
