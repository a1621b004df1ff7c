#pragma once

#include <array>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "theater/BeerShelf_TS2_HRB.h"
#include "theater/TheaterElement.h"

// A Harbin conveyor belt: 15 shelves an interval apart that travel and wrap
// round, so they form an endless belt 15 intervals long. Its targets go one
// to a shelf among the first 13, in a fresh order every visit.
class BeerShelfMgr_TS2_HRB : public engine::Behaviour {
public:
    static void Describe(engine::Fields<BeerShelfMgr_TS2_HRB>& f);

    static constexpr int kShelves = 15;
    static constexpr int kTargetShelves = 13;

    void OnStart() override;
    void OnUpdate() override;

    void GenerateBeerShelf();
    void RandomBeerShelfToPutElement();
    // One frame's travel of `dt` seconds, with the wrap.
    void Move(float dt);

    engine::Handle<engine::Node> beerShelf;
    float interval = 2.1f;
    std::vector<engine::Handle<TheaterElement>> elements;
    std::vector<engine::Handle<BeerShelf_TS2_HRB>> _beerShelfs;
    float speed = 0;
    float generateFirstPosX = 0;
    bool isLeft = true;
    float endPosX = 0;
    bool isStart = false;
    std::array<int, kTargetShelves> arrayInts{};
};
