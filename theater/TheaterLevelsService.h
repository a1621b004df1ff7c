#pragma once

#include <utility>
#include <vector>

#include "data/TheaterCFG.h"
#include "data/TheaterDataAsset.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "theater/TheaterItem.h"

// The hall's theater page: one card per theater row. The first card stands
// on the page (theaterItems[0]); the others are cloned from `item` beside it.
class TheaterLevelsService : public engine::Behaviour {
public:
    static void Describe(engine::Fields<TheaterLevelsService>& f);

    // Builds the page: (more theaters open or resting than at the last
    // build, how many are now). Run once per hall start.
    std::pair<bool, int> Init();
    // Every card's rest after a return from the background.
    void FlashTime();
    // Adds to the order count, then offers the souvenir total to every card;
    // true when one opened.
    bool Flash(int count);

    std::vector<engine::Handle<TheaterItem>> theaterItems;
    engine::Handle<TheaterItem> item;
    const std::vector<TheaterCFG>* theaterCFGs = nullptr;
    TheaterDataAsset* dataAsset = nullptr;
    std::vector<TheaterState>* theaterStates = nullptr;

private:
    TheaterItem* CardAt(size_t i);
};
