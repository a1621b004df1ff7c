#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskItem_Colored.h"

// A child of the homework chat: speaks in the bubble style its task sets
// (1 for the homework line, 0 for its own), on the middle side, without
// counting as small talk.
class AT_TaskItem_FYY_YN : public AT_TaskItem_Colored {
public:
    static void Describe(engine::Fields<AT_TaskItem_FYY_YN>& f);

    void ChangeClickChatColor(int index) { colorIndex = index; }
    // Speaks now, as a tap would.
    void ShowChat() { OnClickChat(); }

    int colorIndex = 0;

protected:
    int BubbleColorType() const override { return colorIndex; }
};
