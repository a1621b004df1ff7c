#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

class TheaterElement;

// One shelf of a Harbin belt: six bottle slots, 0 to 2 in front and 3 to 5
// behind. A target put on it takes the place of one bottle.
class BeerShelf_TS2_HRB : public engine::Behaviour {
public:
    static void Describe(engine::Fields<BeerShelf_TS2_HRB>& f);

    static constexpr int kSlots = 6;
    static constexpr int kFrontOrder = 20;
    static constexpr int kBackOrder = 19;

    void GenerateBeer();
    void PutInOneElement(TheaterElement* element);

    std::vector<engine::Handle<engine::Node>> points;
    std::vector<engine::SpritePtr> beerSpr;
    std::vector<engine::Handle<engine::Node>> gos;
};
