/*
 * Describes the saved theater progress, picks the tint for a state and matches the saved list to
 * the theater table. Matching is by position, so a row inserted in the middle of the table would
 * shift later entry times onto other theaters.
 */
#include "data/TheaterDataAsset.h"

#include "data/TheaterCFG.h"

void TheaterState::Describe(engine::Fields<TheaterState>& f) {
    f.Field("state", &TheaterState::state,
            engine::Within(TheaterCityState::UnLock, TheaterCityState::CommingSoon));
    f.Field("lastEnterTime", &TheaterState::lastEnterTime);
}

void TheaterDataAsset::Describe(engine::Fields<TheaterDataAsset>& f) {
    f.Field("theaterStates", &TheaterDataAsset::theaterStates);
    f.Field("theaterAddTimesCount", &TheaterDataAsset::theaterAddTimesCount, engine::Count());
    f.Field("theaterOdrderFinishCount", &TheaterDataAsset::theaterOdrderFinishCount,
            engine::Count());
    f.Field("theaterLockCount", &TheaterDataAsset::theaterLockCount, engine::Count());
}

engine::Color TheaterState::GetTheaterColor() const {
    // Dividing by 255.f keeps the fraction: 106 becomes about 0.42, where whole-number division
    // would give 0.
    auto rgb = [](int r, int g, int b) {
        return engine::Color{r / 255.f, g / 255.f, b / 255.f, 1};
    };
    switch (state) {
        case TheaterCityState::UnLock:
            return rgb(235, 106, 33);
        case TheaterCityState::Business:
            return rgb(128, 192, 59);
        case TheaterCityState::Rest:
            return rgb(59, 191, 178);
        case TheaterCityState::CommingSoon:
            return rgb(169, 98, 145);
    }
    return {0, 0, 0, 1};
}

std::vector<TheaterState>& TheaterDataAsset::FlashTheaterStates(
    const std::vector<TheaterCFG>& cfgs) {
    auto fresh = [](const TheaterCFG& row) {
        return row.theaterIsOpen ? TheaterCityState::UnLock : TheaterCityState::CommingSoon;
    };
    // Stops at the shorter list: with three saved states and two rows, the third state is
    // untouched.
    for (size_t i = 0; i < theaterStates.size() && i < cfgs.size(); ++i)
        theaterStates[i].state = fresh(cfgs[i]);
    // Starts where the saved list ends: one saved state and three rows append states 1 and 2, with
    // entry time 0.
    for (size_t i = theaterStates.size(); i < cfgs.size(); ++i)
        theaterStates.emplace_back(fresh(cfgs[i]));
    return theaterStates;
}
