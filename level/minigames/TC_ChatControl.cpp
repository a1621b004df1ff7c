/*
 * Prepares the listed chat elements once, then switches tap boxes across both lists on request.
 */
#include "level/minigames/TC_ChatControl.h"

#include "engine/content/ComponentTypes.h"
#include "level/chat/ChatElement.h"

void TC_ChatControl::Describe(engine::Fields<TC_ChatControl>& f) {
    f.Field("chatEle", &TC_ChatControl::chatEle);
    f.Field("ele", &TC_ChatControl::ele);
}

void TC_ChatControl::OnCreate() {
    // Entries of another IElmement kind are passed over here, yet SetChatBoxState still switches
    // their boxes.
    for (const auto& h : chatEle)
        if (auto* chat = dynamic_cast<ChatElement*>(h.Get())) chat->Init_Chat(false, "");
}

void TC_ChatControl::SetChatBoxState(bool f) {
    for (const auto& h : chatEle)
        if (IElmement* e = h.Get())
            if (::ElementContent* content = e->ElementContent()) content->SetBoxState(f);
    for (const auto& h : ele)
        if (::ElementContent* content = h.Get()) content->SetBoxState(f);
}

QV_COMPONENT(TC_ChatControl);
