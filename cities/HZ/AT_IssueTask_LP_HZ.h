#pragma once

#include "cities/HZ/AT_OpenerTask_HZ.h"
#include "engine/content/FieldKinds.h"

// The colouring game's giver: its element opens panel 3.
class AT_IssueTask_LP_HZ : public AT_OpenerTask_HZ {
public:
    static void Describe(engine::Fields<AT_IssueTask_LP_HZ>& f);

    static constexpr int kGameID = 3;

    AT_IssueTask_LP_HZ() : AT_OpenerTask_HZ(kGameID) {}
};
