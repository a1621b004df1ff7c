/*
 * Starts the chat with no replacement line: OnStart passes false and an empty text to Init_Chat,
 * which forwards both to the base.
 */
#include "cities/NMG/ChatElement_Item_NMG.h"

#include "engine/content/ComponentTypes.h"

void ChatElement_Item_NMG::Describe(engine::Fields<ChatElement_Item_NMG>& f) {
    f.Base<ChatElement>();
}

void ChatElement_Item_NMG::OnStart() {
    Init_Chat(false, "");
}

void ChatElement_Item_NMG::Init_Chat(bool setChatstr, const std::string& _chatStr) {
    ChatElement::Init_Chat(setChatstr, _chatStr);
}

QV_COMPONENT(ChatElement_Item_NMG);
