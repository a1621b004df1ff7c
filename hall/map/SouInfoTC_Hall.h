#pragma once

#include "level/cards/SouInfoCard.h"

// The hall's souvenir card, opened from the city map's level choice: the
// souvenir's texts, gold and the two ad hints, with the picture dimmed while
// the souvenir is locked. Layout: the souvenir card's (SouInfoCard).
class SouInfoTC_Hall : public SouInfoCard {
public:
    static void Describe(engine::Fields<SouInfoTC_Hall>& f);

    static constexpr int kTriggerAdType = 4;
    static constexpr int kFinishAdType = 5;

    SouInfoTC_Hall() : SouInfoCard("SouInfoTC_Hall", kTriggerAdType, kFinishAdType) {}

    // `souID` is the absolute souvenir id, `cfg` its row (may be null).
    void OpenWindow(int souID, bool isSouLock, const SouvenirCFG* cfg);
};
