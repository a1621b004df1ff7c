#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

// Shows or hides the pointer game's next button for scene events.
class Game1_Pointer_ZX_LS : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game1_Pointer_ZX_LS>& f);

    void ShowButton();
    void HideButton();

    engine::Handle<engine::Node> next_btn;
};
