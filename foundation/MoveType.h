#pragma once

// Direction of ElmentMoveAni's dip and rise.
enum class MoveType : int {
    Vertical = 0,
};
