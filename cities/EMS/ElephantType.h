#pragma once

// What stands on a place of the elephant row.
enum class ElephantType {
    NONE = 0,   // the empty place
    DIR_F = 1,  // faces forward: moves to higher places
    DIR_A = 2,  // faces backward: moves to lower places
};
