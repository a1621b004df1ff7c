#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

// Beside a level's hidden-item manager: hides hidden items and scene objects
// by how far the first city's guide has come.
class NewGuideCollectControl : public engine::Behaviour {
public:
    static void Describe(engine::Fields<NewGuideCollectControl>& f);

    std::vector<engine::Handle<engine::Node>> obj_Hide;   // hidden after the second visit
    std::vector<engine::Handle<engine::Node>> obj_Hide2;  // hidden after the third visit

    void OnStart() override;
};
