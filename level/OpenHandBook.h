#pragma once

#include "engine/core/Behaviour.h"
#include "engine/json/Fields.h"

// The level's handbook button: reports the tap and opens the handbook.
class OpenHandBook : public engine::Behaviour {
public:
    static void Describe(engine::Fields<OpenHandBook>& f);
    void Z_BtnCick_OpenHandBook();
};
