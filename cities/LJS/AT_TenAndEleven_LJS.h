#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

// Shows one of two scene objects, drawn afresh on every visit.
class AT_TenAndEleven_LJS : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AT_TenAndEleven_LJS>& f);

    void OnCreate() override;

    std::vector<engine::Handle<engine::Node>> tenAndeleven;  // exactly two
};
