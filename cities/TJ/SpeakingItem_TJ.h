#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/LevelTypes.h"
#include "level/tasks/AT_TaskItem_Colored.h"

class NormalChatModel;

// A speaking item of Tianjin's shows: its tap says its line in its bubble
// style colorIndex without counting as a chat with the level, and its task
// can make it speak (ClickChat: a 3 s bubble) or fall silent (CloseChat).
// The two kinds differ in the bubble's side (BubbleOffset).
class SpeakingItem_TJ : public AT_TaskItem_Colored {
public:
    static void Describe(engine::Fields<SpeakingItem_TJ>& f);

    static constexpr float kSpeakSeconds = 3;

    void ClickChangeChatColor(int index) { colorIndex = index; }
    // Says chatStr for 3 s, unless a bubble of the item shows. On the top
    // chat layer while it shows (over an open panel), else the middle one,
    // where the scene shows it.
    void ClickChat() override;
    // Ends the bubble ClickChat showed, fading 0.2 s, and lets the item speak again.
    void CloseChat();

    int colorIndex = 0;
    engine::Handle<NormalChatModel> nomalChat;

protected:
    int BubbleColorType() const override { return colorIndex; }

private:
    int shows_ = 0;  // bubbles shown by ClickChat and closings
};
