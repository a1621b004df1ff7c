#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_TaskBase.h"

// An inert task of the grid walk's corner: its items take taps that do
// nothing, and it never advances by itself.
class AT_TaskBase_LWY_TWG : public AT_TaskBase {
public:
    static void Describe(engine::Fields<AT_TaskBase_LWY_TWG>& f);

    void InitATItem() override;
    void ClickAchieveItem(int) override {}

    engine::Handle<engine::Node> door;
    engine::Handle<engine::Node> openDoor;
    int count = 0;
};
