#pragma once

#include "engine/content/FieldKinds.h"
#include "level/windows/HallWindowBase.h"

// A city's reward box window, least form: title, mask and back; Init only
// logs until the reward box itself comes.
class GetRewardWindow : public HallWindowBase {
public:
    static void Describe(engine::Fields<GetRewardWindow>& f) { f.Base<HallWindowBase>(); }

    // Opens for the city's tile (the hall's tile, which this floor cannot name).
    void Init(engine::Behaviour* tile);
};
