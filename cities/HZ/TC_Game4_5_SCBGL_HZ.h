#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/random/RandomGenerator.h"
#include "engine/ui/Image.h"
#include "level/minigames/BaseGamePanel.h"

class AT_TaskBase_SCBGL_HZ;

// Stage 5 of the chain (panel 8): five figures, shuffled once a visit and
// never solved at the start, are swapped two at a time until each stands on
// its own place; that shows the chain's souvenir in the scene.
class TC_Game4_5_SCBGL_HZ : public BaseGamePanel {
public:
    static void Describe(engine::Fields<TC_Game4_5_SCBGL_HZ>& f);

    static constexpr int kFigures = 5;
    using Places = std::array<int, kFigures>;

    // Entry i swapped with one drawn from all five, for i = 0..4; a solved
    // result is turned round (4, 3, 2, 1, 0).
    static void Shuffle(Places& places, engine::RandomGenerator& rng);
    static bool Solved(const Places& places);

    void OnCreate() override;
    void RandomStart();
    void Z_ClickPerson(int index);

    engine::Handle<AT_TaskBase_SCBGL_HZ> aT_TaskBase_SCBGL_HZ;
    std::vector<engine::Handle<engine::Image>> fivePersonImgs;
    std::array<engine::Vec3, kFigures> startPos{};
    Places checkArray = {0, 1, 2, 3, 4};
    int lastClickIndex = -1;

private:
    void SetTaps(bool on);
    engine::Node* Figure(int i) const;
};
