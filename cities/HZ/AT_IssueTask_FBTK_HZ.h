#pragma once

#include "cities/HZ/AT_OpenerTask_HZ.h"
#include "engine/content/FieldKinds.h"

// The line-cutting game's giver: its element opens panel 0.
class AT_IssueTask_FBTK_HZ : public AT_OpenerTask_HZ {
public:
    static void Describe(engine::Fields<AT_IssueTask_FBTK_HZ>& f);

    static constexpr int kGameID = 0;

    AT_IssueTask_FBTK_HZ() : AT_OpenerTask_HZ(kGameID) {}
};
