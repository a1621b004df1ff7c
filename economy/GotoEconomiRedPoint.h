#pragma once

#include "engine/content/FieldKinds.h"
#include "level/windows/RedPointServiceBase.h"

// The economic area's red dot in the hall: no condition of its own, lit by
// the economy's dots that name it as their parent when they are refreshed
// after it.
class GotoEconomiRedPoint : public RedPointServiceBase {
public:
    static void Describe(engine::Fields<GotoEconomiRedPoint>& f);
};
