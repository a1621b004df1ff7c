#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

// What the theater's three windows share: a panel that scales in and out
// over a mask.
class TheaterPopup : public engine::Behaviour {
public:
    static constexpr float kScaleSeconds = 0.35f;

    virtual void CloseWindow() = 0;

    engine::Handle<engine::Node> _main;
    engine::Handle<engine::Node> _zhezhao;

protected:
    // Shows mask and panel; the panel grows from 0 to 1 (out-back).
    void ScaleIn();
    // The panel shrinks to 0 (in-back), then mask and panel hide and `done` runs.
    void ScaleOut(std::function<void()> done);
};
