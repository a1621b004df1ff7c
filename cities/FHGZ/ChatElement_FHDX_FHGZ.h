#pragma once

#include "engine/content/FieldKinds.h"
#include "level/chat/ChatElement.h"

// A chat element of the house that the scene makes speak on its own.
class ChatElement_FHDX_FHGZ : public ChatElement {
public:
    static void Describe(engine::Fields<ChatElement_FHDX_FHGZ>& f);

    // Says its line now, as a tap would (nothing while its bubble shows).
    void ShowChat();
};
