#pragma once

#include <cstdint>
#include <vector>

#include "data/BaseLocalData.h"
#include "engine/core/Math.h"
#include "engine/json/Fields.h"

class TheaterCFG;

enum class TheaterCityState : int { UnLock = 0, Business = 1, Rest = 2, CommingSoon = 3 };

// One theater's saved state, paired by position with the theater table's rows.
class TheaterState {
public:
    TheaterState() = default;
    explicit TheaterState(TheaterCityState state) : state(state) {}

    static void Describe(engine::Fields<TheaterState>& f);

    TheaterCityState GetState() const { return state; }
    void SetState(TheaterCityState s) { state = s; }
    int64_t GetLastEnterTime() const { return lastEnterTime; }
    void SetLastEnterTime(int64_t t) { lastEnterTime = t; }
    // The card's title plate tint by state, opaque; black for a value
    // outside the four.
    engine::Color GetTheaterColor() const;

    TheaterCityState state = TheaterCityState::UnLock;
    int64_t lastEnterTime = 0;  // game-clock Unix seconds; 0: never entered
};

// Theater progress (save member "theaterDataAsset").
class TheaterDataAsset : public BaseLocalData {
public:
    static void Describe(engine::Fields<TheaterDataAsset>& f);

    // Brings the saved list in line with the table and returns it: each
    // state with a row goes back to UnLock or CommingSoon by the row's open
    // flag (Business and Rest are worked out again by the page), its entry
    // time kept; a state without a row keeps its value; rows beyond the
    // list append a new state.
    std::vector<TheaterState>& FlashTheaterStates(const std::vector<TheaterCFG>& cfgs);

    int TheaterAddTimesCount() const { return theaterAddTimesCount; }
    void TheaterAddTimesCount(int v) { theaterAddTimesCount = v; }
    int TheaterLockCount() const { return theaterLockCount; }
    void TheaterLockCount(int v) { theaterLockCount = v; }
    void AddTheaterOdrderFinishCount(int count) { theaterOdrderFinishCount += count; }
    int TheaterOdrderFinishCount() const { return theaterOdrderFinishCount; }

    std::vector<TheaterState> theaterStates;
    int theaterAddTimesCount = 0;  // extra-time uses
    int theaterOdrderFinishCount = 0;
    int theaterLockCount = 0;  // theaters open or resting at the last page build
};
