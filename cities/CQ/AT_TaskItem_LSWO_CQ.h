#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskItem_Colored.h"

// The wandering figure's companion (item 0 of the chase task): it speaks
// the task's line in the bubble colour its task gives it.
class AT_TaskItem_LSWO_CQ : public AT_TaskItem_Colored {
public:
    static void Describe(engine::Fields<AT_TaskItem_LSWO_CQ>& f);

    void ChangeClickChatColor(int index) { colorIndex = index; }
    // Says its line now.
    void ShowChat() { OnClickChat(); }

    int colorIndex = 0;

protected:
    int BubbleColorType() const override { return colorIndex; }
};
