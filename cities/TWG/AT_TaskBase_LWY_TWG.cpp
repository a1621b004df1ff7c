/*
 * Turns on the tap box of each item that has content and binds a tap for every index; the handler
 * is empty, so door, openDoor and count are described here but not used.
 */
#include "cities/TWG/AT_TaskBase_LWY_TWG.h"

#include "engine/content/ComponentTypes.h"

void AT_TaskBase_LWY_TWG::Describe(engine::Fields<AT_TaskBase_LWY_TWG>& f) {
    using T = AT_TaskBase_LWY_TWG;
    f.Base<AT_TaskBase>();
    f.Field("door", &T::door);
    f.Field("openDoor", &T::openDoor);
    f.Field("count", &T::count);
}

void AT_TaskBase_LWY_TWG::InitATItem() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        if (AT_TaskItem* item = ItemAt(i))
            if (::ElementContent* c = item->ElementContent()) c->SetBoxState(true);
        BindItemClick(i);
    }
}

QV_COMPONENT(AT_TaskBase_LWY_TWG);
