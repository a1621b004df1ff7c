#pragma once

#include "cities/QH/AT_TaskItem_Talk_QH.h"
#include "engine/content/FieldKinds.h"

// A condition teller of the equipment choice; its bubble shows over the panel.
class AT_TaskItem_KLYYS_QH : public AT_TaskItem_Talk_QH {
public:
    static void Describe(engine::Fields<AT_TaskItem_KLYYS_QH>& f);

protected:
    bool TalksOnTop() const override { return true; }
};
