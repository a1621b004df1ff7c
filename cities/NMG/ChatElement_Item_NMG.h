#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "level/chat/ChatElement.h"

// A talking scene element that keeps the line authored in the scene: no
// localized chat replaces it.
class ChatElement_Item_NMG : public ChatElement {
public:
    static void Describe(engine::Fields<ChatElement_Item_NMG>& f);

    void OnStart() override;
    using ChatElement::Init_Chat;
    void Init_Chat(bool setChatstr, const std::string& _chatStr) override;
};
