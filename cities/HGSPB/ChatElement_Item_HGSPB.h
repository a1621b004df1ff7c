#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "level/chat/ChatElement.h"

// A scene element that says its own authored line: it is made ready to speak
// when it first becomes active and never takes a line from the city's chat
// table.
class ChatElement_Item_HGSPB : public ChatElement {
public:
    static void Describe(engine::Fields<ChatElement_Item_HGSPB>& f);

    using ChatElement::Init_Chat;
    void OnStart() override;
    void Init_Chat(bool setChatstr, const std::string& chatStr) override;
};
