#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"

// An item of the balance and row, or a slot of its row (despite its name not
// a task item): an item knows its rank, weight and home holder; both are
// tapped on their image `ima` and may show a selection frame.
class AT_TaskItem_ZCFM_LN : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AT_TaskItem_ZCFM_LN>& f);

    void ThisSelectState(bool on);
    // Whether a tap reaches it.
    void BtnState(bool on);

    int index = 0;  // an item's rank 1..6 in the row to be built
    float weight = 0;
    engine::Handle<engine::Node> parent;  // an item's home holder
    engine::Handle<engine::Image> ima;
    engine::Handle<engine::Node> kuang;
};
