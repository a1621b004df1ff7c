#pragma once

#include <cstdint>
#include <vector>

#include "data/BaseLocalData.h"
#include "engine/json/Fields.h"

enum class TheaterCityState : int { UnLock = 0, Business = 1, Rest = 2, CommingSoon = 3 };

// One theater's saved state, paired by position with the theater table's rows.
class TheaterState {
public:
    TheaterState() = default;
    explicit TheaterState(TheaterCityState state) : state(state) {}

    static void Describe(engine::Fields<TheaterState>& f) {
        f.Field("state", &TheaterState::state,
                engine::Within(TheaterCityState::UnLock, TheaterCityState::CommingSoon));
        f.Field("lastEnterTime", &TheaterState::lastEnterTime);
    }

    TheaterCityState state = TheaterCityState::UnLock;
    int64_t lastEnterTime = 0;  // game-clock Unix seconds; 0: never entered
};

// Theater progress (save member "theaterDataAsset").
class TheaterDataAsset : public BaseLocalData {
public:
    static void Describe(engine::Fields<TheaterDataAsset>& f) {
        f.Field("theaterStates", &TheaterDataAsset::theaterStates);
        f.Field("theaterAddTimesCount", &TheaterDataAsset::theaterAddTimesCount, engine::Count());
        f.Field("theaterOdrderFinishCount", &TheaterDataAsset::theaterOdrderFinishCount,
                engine::Count());
        f.Field("theaterLockCount", &TheaterDataAsset::theaterLockCount, engine::Count());
    }

    std::vector<TheaterState> theaterStates;
    int theaterAddTimesCount = 0;  // extra-time uses
    int theaterOdrderFinishCount = 0;
    int theaterLockCount = 0;  // theaters open or resting at the last page build
};
