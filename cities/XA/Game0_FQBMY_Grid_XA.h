#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

// A jump-target marker of the knight board: an endless pulse while shown.
class Game0_FQBMY_Grid_XA : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game0_FQBMY_Grid_XA>& f);

    void ShowGrid(engine::Vec3 position);
    // The pulse killed; the image yellow and fully transparent.
    void EndGrid();
    bool Showing() const { return seq.IsActive(); }

    engine::Sequence seq;
    engine::Handle<engine::Image> img_Grid;
};
