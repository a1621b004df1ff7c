#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "level/ElementContent.h"

// Props hidden behind tappable spots in a fresh order each visit: a tap on
// spot i stops its animation, hides it and brings out the prop drawn for i.
class AT_Game_NMG : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AT_Game_NMG>& f);

    static constexpr float kRevealSeconds = 0.5f;

    void OnStart() override;

    std::vector<engine::Handle<::ElementContent>> elementCotents;  // the spots
    std::vector<engine::Handle<engine::Node>> props;               // as many as spots
    std::vector<engine::Vec3> poss1;                               // hidden, by index
    std::vector<engine::Vec3> poss2;                               // revealed, by index

private:
    void Reveal(size_t i);
};
