#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UiRect.h"

// Makes every hall page as wide as the hall canvas, keeping its height.
class HallRoomPageSizerRegulator : public engine::Behaviour {
public:
    static void Describe(engine::Fields<HallRoomPageSizerRegulator>& f);

    void OnStart() override;

    std::vector<engine::Handle<engine::UiRect>> _RectTransforms;
};
