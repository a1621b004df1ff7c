#pragma once

#include "engine/content/FieldKinds.h"
#include "level/windows/RedPointServiceBase.h"

// The delegation desk's red dot: the board never asks for attention.
class DelegationRedPointService : public RedPointServiceBase {
public:
    static void Describe(engine::Fields<DelegationRedPointService>& f);

    bool CheckPoint() override { return false; }
};
