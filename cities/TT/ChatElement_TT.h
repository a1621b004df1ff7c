#pragma once

#include "engine/content/FieldKinds.h"
#include "level/chat/ChatElement.h"

// A character of the rice terraces that the place's tasks can make speak.
class ChatElement_TT : public ChatElement {
public:
    static void Describe(engine::Fields<ChatElement_TT>& f);

    void OnClickChat() override;
    // Says its line now, as a tap would.
    void ShowChat() { OnClickChat(); }
};
