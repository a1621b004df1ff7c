#pragma once

#include "engine/content/FieldKinds.h"
#include "level/tasks/AT_TaskItem.h"

// A task item whose tap bubble takes a colour its task sets, so a task can
// mark the lines of the items it currently points at. Its bubble always uses
// the middle offset unless a city's item says otherwise, and unlike a plain item's tap it is not
// reported to the level as a character chat (it is part of a task, not small talk). Cities'
// coloured items are thin types on it.
class AT_TaskItem_Colored : public AT_TaskItem {
public:
    static void Describe(engine::Fields<AT_TaskItem_Colored>& f);

    void OnClickChat() override;

    // The colour variant of the next bubbles (0 plain); kept across Init_Chat.
    void SetChatColorType(int type) { chatColorType_ = type; }
    int ChatColorType() const { return chatColorType_; }

protected:
    // A city's item may keep its colour in a field of its own or use its
    // authored chat offset instead of the middle one.
    virtual int BubbleColorType() const { return chatColorType_; }
    virtual ChatOffset BubbleOffset() const { return ChatOffset::mid; }

private:
    int chatColorType_ = 0;
};
