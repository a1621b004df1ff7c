#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

// Puts a camera at a start position when asked; nothing asks.
class Theater_HZ_SetCameraStartPostion : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Theater_HZ_SetCameraStartPostion>& f);

    void SetCameraStartPostion() {
        if (engine::Node* cam = _camera.Get()) cam->SetPosition(_startPostion);
    }

    engine::Vec3 _startPostion;
    engine::Handle<engine::Node> _camera;
};
