#pragma once

#include "engine/content/FieldKinds.h"
#include "foundation/JumpController.h"

// Emei's hopping figures are the shared hopper under the place's own name,
// which its scene refers to.
class JumpController_EMS : public JumpController {
public:
    static void Describe(engine::Fields<JumpController_EMS>& f);
};
