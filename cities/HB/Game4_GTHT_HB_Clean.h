#pragma once

#include <optional>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

class Game4_GTHT_HB;

// A dirty spot of the rooms: its image fades away at the tap; a spot with a
// clean picture (allCleanGO[id]) fades that in (Clean), one without only
// vanishes (CleanSelf). Either way the spot counts once, as its fade ends.
class Game4_GTHT_HB_Clean : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game4_GTHT_HB_Clean>& f);

    void Clean();
    void CleanSelf();

    engine::Handle<engine::Image> selfImg;
    std::vector<engine::Handle<engine::Image>> allCleanGO;
    int id = 0;
    engine::Handle<Game4_GTHT_HB> game4_GTHT_HB;

private:
    // The spot stops taking taps and fades; nothing when it had been tapped.
    std::optional<engine::Tween> FadeAway();
    void Counted();
};
