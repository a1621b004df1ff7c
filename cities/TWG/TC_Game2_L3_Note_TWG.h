#pragma once

#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

// A note of the note room; a tap on its button picks it.
class TC_Game2_L3_Note_TWG : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TC_Game2_L3_Note_TWG>& f);

    // Two notes match by the same index or the same colour.
    bool Matches(const TC_Game2_L3_Note_TWG& other) const {
        return index == other.index || color == other.color;
    }

    int index = 0;
    std::string color;
    bool isTrue = false;
    std::string effectAudioClipName;  // authored, not read
};
