#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_TaskItem_Colored.h"

class NormalChatModel;

// A hotel guest: its bubbles take colour type 1 while a game runs (0
// otherwise). ClickChat, the line said for the game, holds its bubble 2 s on
// the top chat layer, so that the keypad window can close it early.
class AT_TaskItem_FGJX_HB : public AT_TaskItem_Colored {
public:
    static void Describe(engine::Fields<AT_TaskItem_FGJX_HB>& f);

    static constexpr float kLineSeconds = 2.0f;

    void ClickChat() override;
    void ClickChangeChatColor(int index) { SetChatColorType(index); }
    // Ends the held bubble while it shows.
    void CloseChat();

    engine::Handle<NormalChatModel> nomalChat;

private:
    int showing_ = 0;  // which showing a bubble's end belongs to
};
