#pragma once

#include "level/tasks/AT_CollectElement.h"

// The geckos' souvenir: its art is drawn small, so it pops in at full size
// with a fixed glow.
class AT_CollectElement_DFZ_DH : public AT_CollectElement {
public:
    static void Describe(engine::Fields<AT_CollectElement_DFZ_DH>& f);

    void Show() override;
};
