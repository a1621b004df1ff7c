#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskItem_Colored.h"

// The key draw's chest: its task switches its bubble colour and makes it
// speak; the bubble keeps the item's authored offset.
class AT_TaskItem_HTMY_HYS : public AT_TaskItem_Colored {
public:
    static void Describe(engine::Fields<AT_TaskItem_HTMY_HYS>& f);

    // Says its current line in the marked colour.
    void ShowChat() {
        colorIndex = 1;
        OnClickChat();
    }

    int colorIndex = 0;

protected:
    int BubbleColorType() const override { return colorIndex; }
    ChatOffset BubbleOffset() const override { return chatOffset; }
};
