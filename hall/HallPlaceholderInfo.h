#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

// The stand-in hall's line of player info: gold and stamina from the save,
// kept current while the hall is shown.
class HallPlaceholderInfo : public engine::Behaviour {
public:
    static void Describe(engine::Fields<HallPlaceholderInfo>& f) {
        f.Field("goldText", &HallPlaceholderInfo::goldText);
        f.Field("staminaText", &HallPlaceholderInfo::staminaText);
    }

    void OnStart() override { Refresh(); }
    void OnUpdate() override { Refresh(); }

    engine::Handle<engine::Text> goldText;
    engine::Handle<engine::Text> staminaText;

private:
    void Refresh();
    int gold_ = -1;
    int stamina_ = -1;
    bool shown_ = false;
};
