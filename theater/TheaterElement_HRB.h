#pragma once

#include "engine/content/FieldKinds.h"
#include "theater/TheaterElement.h"

// A target riding a Harbin belt: found, it rises off its shelf, fades and
// stays behind as the belt moves on.
class TheaterElement_HRB : public TheaterElement {
public:
    static void Describe(engine::Fields<TheaterElement_HRB>& f);

    void ClickItemEffect() override;
};
