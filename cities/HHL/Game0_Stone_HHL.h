/*
 * The panel calls Init for each stone it holds; a stone keeps no state beyond its text handle.
 */
#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

// One stone of panel 0, carrying one character.
class Game0_Stone_HHL : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game0_Stone_HHL>& f);

    void Init(const std::string& name, const std::string& font);

    engine::Handle<engine::Text> txt_Shitou;
};
