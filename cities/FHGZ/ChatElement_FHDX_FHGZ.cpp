/*
 * Lists ShowChat by name on top of the base's description and has it forward to OnClickChat.
 */
#include "cities/FHGZ/ChatElement_FHDX_FHGZ.h"

#include "engine/content/ComponentTypes.h"

void ChatElement_FHDX_FHGZ::Describe(engine::Fields<ChatElement_FHDX_FHGZ>& f) {
    f.Base<ChatElement>();
    f.Method("ShowChat", &ChatElement_FHDX_FHGZ::ShowChat);
}

void ChatElement_FHDX_FHGZ::ShowChat() {
    OnClickChat();
}

QV_COMPONENT(ChatElement_FHDX_FHGZ);
