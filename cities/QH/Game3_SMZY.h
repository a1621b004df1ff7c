#pragma once

#include "cities/QH/KeypadPanel_QH.h"
#include "engine/content/FieldKinds.h"

// Panel 3, the keypad of the bubble code task: 3 digits, a frame over the next slot, failure text
// 3242, try-again text 3241.
class Game3_SMZY : public KeypadPanel_QH {
public:
    static void Describe(engine::Fields<Game3_SMZY>& f);

    static constexpr KeypadSpec kSpec{3, 3242, 3241, true};

    Game3_SMZY() : KeypadPanel_QH(kSpec) {}
};
