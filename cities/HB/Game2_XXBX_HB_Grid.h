#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"

// A tile of the swap grid: its home place (id, also its index), its colour
// and shape (compared as texts), and the place where it stands now.
class Game2_XXBX_HB_Grid : public engine::Behaviour {
public:
    static void Describe(engine::Fields<Game2_XXBX_HB_Grid>& f);

    // The tile stands at place `pos` at once.
    void ChangePos(int pos);
    bool IsHome() const { return nowpos == id; }

    int id = 0;
    std::string color;
    std::string shape;
    int nowpos = 0;
    std::vector<engine::Handle<engine::Node>> allPos;
};
