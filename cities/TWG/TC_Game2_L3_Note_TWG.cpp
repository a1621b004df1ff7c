/*
 * Registers a note's index, colour, match flag and clip name as named fields and the note itself
 * as a component.
 */
#include "cities/TWG/TC_Game2_L3_Note_TWG.h"

#include "engine/content/ComponentTypes.h"

void TC_Game2_L3_Note_TWG::Describe(engine::Fields<TC_Game2_L3_Note_TWG>& f) {
    using T = TC_Game2_L3_Note_TWG;
    f.Field("index", &T::index);
    f.Field("color", &T::color);
    f.Field("isTrue", &T::isTrue);
    f.Field("effectAudioClipName", &T::effectAudioClipName);
}

QV_COMPONENT(TC_Game2_L3_Note_TWG);
