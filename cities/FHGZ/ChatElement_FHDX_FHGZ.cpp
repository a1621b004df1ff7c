#include "cities/FHGZ/ChatElement_FHDX_FHGZ.h"

#include "engine/content/ComponentTypes.h"

void ChatElement_FHDX_FHGZ::ShowChat() {
    OnClickChat();
}

QV_COMPONENT(ChatElement_FHDX_FHGZ);
