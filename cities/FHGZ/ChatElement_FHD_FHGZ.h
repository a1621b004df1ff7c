#pragma once

#include "engine/content/FieldKinds.h"
#include "level/chat/ChatElement.h"

// The jumper at the river crossing: the stepping-stone task makes it speak
// its line when the game starts.
class ChatElement_FHD_FHGZ : public ChatElement {
public:
    static void Describe(engine::Fields<ChatElement_FHD_FHGZ>& f);

    // Says its line now, as a tap would (nothing while its bubble shows).
    void ShowChat();
};
