#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/json/Fields.h"

// Lays its objects out on a circle once, the first at the top and the rest
// clockwise, at a whole-degree step of 360 / childCount.
class SetPosition_TS1_DH : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SetPosition_TS1_DH>& f);

    void OnStart() override;

    std::vector<engine::Handle<engine::Node>> allChilds;
    int childCount = 1;  // places on the circle
    float radius = 1;    // local units
};
