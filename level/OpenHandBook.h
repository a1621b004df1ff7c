#pragma once

#include "engine/core/Behaviour.h"

// The level's handbook button: reports the tap and opens the handbook.
class OpenHandBook : public engine::Behaviour {
public:
    void Z_BtnCick_OpenHandBook();
};
