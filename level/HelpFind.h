#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

class ElementContent;

// The hint spotlight. Least form for now: Init hides its overlay ("main");
// the spotlight itself (camera glide, closing mask) comes with the hint.
class HelpFind : public engine::Behaviour {
public:
    enum class ShadeMode : int { Circle = 0, Diamond = 1 };

    static void Describe(engine::Fields<HelpFind>&) {}

    void Init();
    void Find(ElementContent* element, ShadeMode mode);
    void Find_New(ElementContent* element, int type);

    engine::Handle<engine::Node> mainObj;
};
