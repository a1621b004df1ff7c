#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_TaskItem_Colored.h"

class NormalChatModel;

// A Qinghai task item that talks in a coloured bubble (colour 1 marks a
// line of the running task, 0 is plain): a tap shows its line as the level's
// bubbles do; ClickChat, which its task calls, holds a bubble of its own
// for 3 s that CloseChat can end early. The story's caravan, the queue and
// the equipment task's items are thin types on it.
class AT_TaskItem_Talk_QH : public AT_TaskItem_Colored {
public:
    static void Describe(engine::Fields<AT_TaskItem_Talk_QH>& f);

    static constexpr float kHoldSeconds = 3;

    void ClickChangeChatColor(int index) { colorIndex = index; }
    void ClickChat() override;
    void CloseChat();

    int colorIndex = 0;
    engine::Handle<NormalChatModel> nomalChat;

protected:
    int BubbleColorType() const override { return colorIndex; }
    ChatOffset BubbleOffset() const override { return chatOffset; }
    // ClickChat's bubble goes on the top chat layer (over an open panel).
    virtual bool TalksOnTop() const { return false; }
};
