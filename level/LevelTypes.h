#pragma once

#include <tuple>

// Small types shared across level play. Scene files and saved records
// carry them as integers, so the values are fixed.

// Side of a chat bubble's arrow.
enum class ChatOffset : int {
    mid = 0,
    left = 1,
    right = 2,
};

// The hint-glow variant of a level, chosen by its task manager; a glow shows
// its variant of this index.
enum class EffectType : int {
    Deafult = 0,
    White = 1,
    Red = 2,
    Green = 3,
    DarkRed = 4,
};

// What a collection-bar slot holds.
enum class CollectType : int {
    None = 0,
    collectElement = 1,  // a hidden item
    achieveElement = 2,  // a task and its souvenir
};

// One settled bar slot: (is hidden item, id, count). The id is the relative
// product id (0 to 7) or the task's achievementID (0 to 14); the count is the
// item count, -1 for a task.
using SettlementEntry = std::tuple<bool, int, int>;
