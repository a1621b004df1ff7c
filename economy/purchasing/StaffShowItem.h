#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class PuschasingStaffService;
class StaffItem;
class StaffItemDragin;

// One slot of the staff window: the member sent and its figure.
class StaffShowItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<StaffShowItem>& f);

    void OnCreate() override;
    // Takes the member; a slot without a figure also takes `_staff`.
    void ShowStaff(StaffItem* _sitem, StaffItemDragin* _staff);
    // Gives the member back to the list and the figure to the idle ones.
    void Btn_Click(bool _isplay);
    bool HasStaff() const { return _item.Get() != nullptr; }

    engine::Handle<engine::Image> _staffshowSp;
    engine::Handle<engine::Button> _clickButton;
    engine::Handle<PuschasingStaffService> _staffService;
    engine::Handle<StaffItem> _item;
    engine::Handle<StaffItemDragin> _ItemDragin;
};
