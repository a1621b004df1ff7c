#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskItem_Colored.h"

// Tengwang pavilion's coloured item: its task marks the line of the person
// it points at; the bubble keeps the middle offset.
class AT_TaskItem_HRJZ_TWG : public AT_TaskItem_Colored {
public:
    static void Describe(engine::Fields<AT_TaskItem_HRJZ_TWG>& f);

    void ChangeClickChatColor(int index) { colorIndex = index; }

    int colorIndex = 0;

protected:
    int BubbleColorType() const override { return colorIndex; }
};
