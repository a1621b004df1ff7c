/*
 * Readies the element to speak in OnStart without handing it a line.
 */
#include "cities/HGSPB/ChatElement_Item_HGSPB.h"

#include "engine/content/ComponentTypes.h"

void ChatElement_Item_HGSPB::Describe(engine::Fields<ChatElement_Item_HGSPB>& f) {
    f.Base<ChatElement>();
}

// Not ChatElement::OnStart: the authored line is the element's own.
void ChatElement_Item_HGSPB::OnStart() {
    // False with an empty string: no line is set from here.
    Init_Chat(false, "");
}

void ChatElement_Item_HGSPB::Init_Chat(bool setChatstr, const std::string& chatStr) {
    ChatElement::Init_Chat(setChatstr, chatStr);
}

QV_COMPONENT(ChatElement_Item_HGSPB);
