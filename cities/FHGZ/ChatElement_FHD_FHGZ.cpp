/*
 * Adds ShowChat by name to what the base describes, and passes its call on to OnClickChat.
 */
#include "cities/FHGZ/ChatElement_FHD_FHGZ.h"

#include "engine/content/ComponentTypes.h"

void ChatElement_FHD_FHGZ::Describe(engine::Fields<ChatElement_FHD_FHGZ>& f) {
    f.Base<ChatElement>();
    f.Method("ShowChat", &ChatElement_FHD_FHGZ::ShowChat);
}

void ChatElement_FHD_FHGZ::ShowChat() {
    OnClickChat();
}

QV_COMPONENT(ChatElement_FHD_FHGZ);
