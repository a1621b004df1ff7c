#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskItem.h"

// A task item of the rice terraces that its task can make speak.
class AT_TaskItem_TT : public AT_TaskItem {
public:
    static void Describe(engine::Fields<AT_TaskItem_TT>& f);

    // Says its line now, as a tap would.
    void ShowChat() { OnClickChat(); }
};
