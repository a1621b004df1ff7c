#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "level/tasks/AT_TaskItem_Colored.h"

class NormalChatModel;

// Anhui's talking task item (the reaction game's rule tellers and the tile
// game's figures): a tap shows its line in the colour its task sets; when
// its task makes it speak (ClickChat) the line holds 3 s on the top layer.
class AT_TaskItem_LSG_AH : public AT_TaskItem_Colored {
public:
    static void Describe(engine::Fields<AT_TaskItem_LSG_AH>& f);

    static constexpr float kSpeakSeconds = 3.0f;

    void ClickChangeChatColor(int index) { colorIndex = index; }
    void ClickChat() override;
    // Ends a bubble ClickChat showed.
    void CloseChat();

    int colorIndex = 0;

protected:
    int BubbleColorType() const override { return colorIndex; }

private:
    engine::Handle<NormalChatModel> nomalChat;
};
