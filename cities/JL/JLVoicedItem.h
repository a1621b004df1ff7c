#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_TaskItem_Colored.h"

class NormalChatModel;

// A task item that speaks for its task: a tap says its line in the bubble
// colour colorIndex (not counted as a chat with the level); its task can
// make it speak for a fixed time (ClickChat) or fall silent (CloseChat).
// The courtroom's suspects and the court ladies are its two kinds, which
// differ in how long ClickChat's bubble holds.
class JLVoicedItem : public AT_TaskItem_Colored {
public:
    static void Describe(engine::Fields<JLVoicedItem>& f);

    // Says chatStr for SpeakSeconds(), unless a bubble of the item shows: on
    // the top chat layer while it shows (an open panel), else the middle one.
    void ClickChat() override;
    // Ends the bubble ClickChat showed (0.2 s fade); the item may speak again.
    void CloseChat();
    // 1 while the item's task runs, 0 otherwise.
    void ClickChangeChatColor(int index) { colorIndex = index; }

    int colorIndex = 0;
    engine::Handle<NormalChatModel> nomalChat;

protected:
    virtual float SpeakSeconds() const = 0;
    int BubbleColorType() const override { return colorIndex; }

private:
    int shows_ = 0;  // ClickChat's bubbles and closings, so a stale end is ignored
};
