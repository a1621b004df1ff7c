/*
 * Passes taps to the base chat unchanged; ShowChat enters through the same method.
 */
#include "cities/TT/ChatElement_TT.h"

#include "engine/content/ComponentTypes.h"

void ChatElement_TT::Describe(engine::Fields<ChatElement_TT>& f) {
    f.Base<ChatElement>();
}

void ChatElement_TT::OnClickChat() {
    ChatElement::OnClickChat();
}

QV_COMPONENT(ChatElement_TT);
