#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskItem_Colored.h"

// Emei's task item: its task colours the lines of the items it points at.
class AT_TaskItem_EMS : public AT_TaskItem_Colored {
public:
    static void Describe(engine::Fields<AT_TaskItem_EMS>& f);

    void SetColorType(int type) { SetChatColorType(type); }
};
