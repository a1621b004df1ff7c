#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// A milestone's day marker on the sign-in bar; its overlay is lit once the
// milestone is reached.
class DayIconItem : public engine::Behaviour {
public:
    static void Describe(engine::Fields<DayIconItem>& f);

    static constexpr float kLightTime = 0.25f;

    void InitDayIcon(const std::string& text, bool isLock);
    // Lit, with its effect: the milestone has just been reached.
    void SetCanGetState();
    // Lit.
    void SetNormalState();

    std::vector<engine::Handle<engine::Text>> txt_Days;
    engine::Handle<engine::Node> obj_Lit;
    engine::Handle<engine::Node> obj_Effect;
};
