#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

// A Hangzhou paper that floats up and down by a fixed step per frame.
class Theater_HZ_PaperBreath : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Theater_HZ_PaperBreath>&) {}

    static constexpr float kAmplitude = 0.05f;

    void OnStart() override;
    void OnUpdate() override;

    engine::Handle<engine::Node> _tran_Paper;
    engine::Sequence _sequence;
    bool _isReverse = false;
    bool _isStartBreath = false;
    engine::Vec3 _speedPos{0, 0.0005f, 0};
};
