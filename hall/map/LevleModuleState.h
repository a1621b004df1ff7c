#pragma once

// The face a city tile shows. The reward box's states live beside the save
// (RewardBoxState, data/LevelData.h).
enum class LevleModuleState : int {
    Lock = 0,
    Unlock = 1,
    NoOpne = 2,  // beyond the server's shown count: fixed for the run
    Other = 3,
};
