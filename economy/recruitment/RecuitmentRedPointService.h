#pragma once

#include "engine/content/FieldKinds.h"
#include "level/windows/RedPointServiceBase.h"

// The recruitment desk's red dot in the hall: lit while the candidate pool
// is full, counted on the saved stamp with the window closed.
class RecuitmentRedPointService : public RedPointServiceBase {
public:
    static void Describe(engine::Fields<RecuitmentRedPointService>& f);

    // False without a save.
    bool CheckPoint() override;
};
