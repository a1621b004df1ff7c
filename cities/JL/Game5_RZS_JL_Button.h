#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
}
class Game5_RZS_JL;

// A clue area of an evidence page: its tap ticks its clues (their images
// fill in and take no more taps) and crosses them off the panel's list.
class Game5_RZS_JL_Button : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game5_RZS_JL_Button>& f);

    static constexpr float kFillSeconds = 0.2f;

    // Bound in the scene.
    void ClickEvidence();
    // The buttons of every clue image usable or not.
    void ChangeAllBtns(bool on);

    std::vector<int> includeImg;
    std::vector<engine::Handle<engine::Image>> allEvidenceImgs;  // index = clue
    engine::Handle<Game5_RZS_JL> game5_RZS_JL;
};
