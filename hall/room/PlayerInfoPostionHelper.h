#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/UiRect.h"

// Snaps the top bar onto its anchor when the hall starts.
class PlayerInfoPostionHelper : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PlayerInfoPostionHelper>&) {}

    void OnCreate() override { _rect = GetNode()->GetComponent<engine::UiRect>(); }
    void OnStart() override { SetPositon(); }

    void SetPositon() {
        if (_rect) _rect->SetAnchoredPosition3D({0, 0, 0});
    }

    engine::Handle<engine::UiRect> _rect;
};
