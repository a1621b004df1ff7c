#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"

// A marker of the card game's layout; it carries no behaviour.
class RewardGamePoint : public engine::Behaviour {
public:
    static void Describe(engine::Fields<RewardGamePoint>&) {}
};
