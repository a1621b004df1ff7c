#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"
#include "level/tasks/AT_TaskItem_Colored.h"

// A requester of the three requests: speaks in the style its task gives it,
// on its own side; a requester marked isTrigger also switches `ec` on at its
// first chat (no scene marks one).
class AT_TaskItem_SHLCB_SD : public AT_TaskItem_Colored {
public:
    static void Describe(engine::Fields<AT_TaskItem_SHLCB_SD>& f);

    void ChangeDialogAndSetBox(::ElementContent* box, int index) {
        ec = box;
        colorIndex = index;
    }
    void OnClickChat() override;

    int colorIndex = 0;
    engine::Handle<::ElementContent> ec;
    bool isTrigger = false;
    bool isOne = false;

protected:
    int BubbleColorType() const override { return colorIndex; }
    ChatOffset BubbleOffset() const override { return chatOffset; }
};
