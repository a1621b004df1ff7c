#include "cities/TT/ChatElement_TT.h"

#include "engine/content/ComponentTypes.h"

void ChatElement_TT::OnClickChat() {
    ChatElement::OnClickChat();
}

QV_COMPONENT(ChatElement_TT);
