#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskItem_Colored.h"

// A story-teller: says its story in the bubble style its task gives it, on
// the middle side.
class AT_TaskItem_LZZY_SD : public AT_TaskItem_Colored {
public:
    static void Describe(engine::Fields<AT_TaskItem_LZZY_SD>& f);

    void ChangeClickChatColor(int index) { colorIndex = index; }

    int colorIndex = 0;

protected:
    int BubbleColorType() const override { return colorIndex; }
};
