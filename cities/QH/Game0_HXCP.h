#pragma once

#include "cities/QH/KeypadPanel_QH.h"
#include "engine/content/FieldKinds.h"

// Panel 0, the keypad of the signal machine task: 4 digits, failure text 3238,
// try-again text 3237.
class Game0_HXCP : public KeypadPanel_QH {
public:
    static void Describe(engine::Fields<Game0_HXCP>& f);

    static constexpr KeypadSpec kSpec{4, 3238, 3237, false};

    Game0_HXCP() : KeypadPanel_QH(kSpec) {}
};
