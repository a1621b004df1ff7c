#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskItem_Colored.h"

// A person of the delivery chain: while the chain has reached them, their
// bubble takes the highlight colour; it shows at the person's own chat
// offset.
class AT_TaskItem_BJH_HGSPB : public AT_TaskItem_Colored {
public:
    static void Describe(engine::Fields<AT_TaskItem_BJH_HGSPB>& f);

    // 0 plain, 1 highlight.
    void ChangeClickChatColor(int index) { SetChatColorType(index); }
    int ColorIndex() const { return ChatColorType(); }

protected:
    ChatOffset BubbleOffset() const override { return chatOffset; }
};
