#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskItem_Colored.h"

// The animal that lost its horn: a coloured item whose first line, once its
// task has armed it, opens the horn to taps, so the horn can be picked up
// only after the player has heard the request.
class AT_TaskItem_BJSMX_HYS : public AT_TaskItem_Colored {
public:
    static void Describe(engine::Fields<AT_TaskItem_BJSMX_HYS>& f);

    void OnClickChat() override;
    // Marks the bubble and names the element the first line opens; a fresh
    // arming opens it again.
    void ChangeDialogAndSetBox(::ElementContent* box);

    int colorIndex = 0;
    engine::Handle<::ElementContent> ec;
    bool isOne = false;      // the line has opened `ec`
    bool isTrigger = false;  // the opening is armed

protected:
    int BubbleColorType() const override { return colorIndex; }
    ChatOffset BubbleOffset() const override { return chatOffset; }
};
