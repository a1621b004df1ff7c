#pragma once

#include <utility>

#include "engine/core/Behaviour.h"

// The theater page's list of places, least form: no place opens yet, so
// Init answers "no more than before" with the count saved last time. The
// list's items and their rests come with the theater itself.
class TheaterLevelsService : public engine::Behaviour {
public:
    // (more places open or resting than at the last count, that count)
    std::pair<bool, int> Init();
    void FlashTime() {}
};
