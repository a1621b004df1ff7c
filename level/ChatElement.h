#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "level/IElmement.h"

// A scene element that says a line in a bubble when tapped; task items and
// givers derive from it. Only the line is here so far: the chat behaviour
// comes with level play.
class ChatElement : public IElmement {
public:
    static void Describe(engine::Fields<ChatElement>& f) {
        f.Base<IElmement>();
        f.Field("chatStr", &ChatElement::chatStr);
    }

    std::string chatStr;
};
