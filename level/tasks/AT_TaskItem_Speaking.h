#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_TaskItem_Colored.h"

class NormalChatModel;

// A task item that speaks for its task: a tap says its line in bubble style
// colorIndex without counting as a chat with the level, and its task can make
// it speak for SpeakSeconds() (ClickChat) or fall silent (CloseChat).
class AT_TaskItem_Speaking : public AT_TaskItem_Colored {
public:
    static void Describe(engine::Fields<AT_TaskItem_Speaking>& f);

    void ClickChangeChatColor(int index) { colorIndex = index; }
    // Says chatStr for SpeakSeconds(), unless a bubble of the item shows: on
    // the top chat layer while it shows (over an open panel), else the middle one.
    void ClickChat() override;
    // Ends the bubble ClickChat showed, fading 0.2 s, and lets the item speak again.
    void CloseChat();

    int colorIndex = 0;
    engine::Handle<NormalChatModel> nomalChat;

protected:
    virtual float SpeakSeconds() const = 0;
    int BubbleColorType() const override { return colorIndex; }

private:
    int shows_ = 0;  // bubbles shown by ClickChat and closings
};
