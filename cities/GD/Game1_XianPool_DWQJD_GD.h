#pragma once

#include <deque>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

class Game1_Xian_DWQJD_GD;

// The distance path's segments: a segment given back is hidden and queued
// for the next one drawn; a new one is made from the template when none waits.
class Game1_XianPool_DWQJD_GD : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game1_XianPool_DWQJD_GD>& f);

    Game1_Xian_DWQJD_GD* GetXian();
    void InPool(Game1_Xian_DWQJD_GD* xian);

    engine::Handle<Game1_Xian_DWQJD_GD> xian;  // the template
    engine::Handle<engine::Node> trans_XianParent;
    std::deque<engine::Handle<Game1_Xian_DWQJD_GD>> xians;
};
