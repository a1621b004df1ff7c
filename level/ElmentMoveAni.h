#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "foundation/MoveType.h"
#include "level/IElmement.h"

// An element that dips out of reach and rises again, for ever; it cannot be
// tapped while it is down.
class ElmentMoveAni : public engine::Behaviour {
public:
    static constexpr float kStartAt = 0.1f;

    static void Describe(engine::Fields<ElmentMoveAni>& f);

    void OnCreate() override;
    void OnStart() override;

    float deLayTime = 2;
    float startPos = -5.8f;
    float endPos = -6.2f;
    float moveTime = 1.5f;
    float lateTime = 5;
    MoveType moveType = MoveType::Vertical;
    engine::Handle<IElmement> elmement;
    engine::Sequence sequence;
};
