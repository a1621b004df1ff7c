#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {
class Node;
}

namespace engine::tween {

// Shortcuts on a node's transform. Each tween is bound to its node and dies
// with it; end values are absolute unless the tween is SetRelative(), and a
// duration becomes a speed with SetSpeedBased(). Names without "Local" work
// in world space.

Tween MoveTo(Node* node, Vec3 to, float duration);
Tween MoveX(Node* node, float to, float duration);
Tween MoveY(Node* node, float to, float duration);
Tween MoveZ(Node* node, float to, float duration);
Tween LocalMoveTo(Node* node, Vec3 to, float duration);
Tween LocalMoveX(Node* node, float to, float duration);
Tween LocalMoveY(Node* node, float to, float duration);
Tween LocalMoveZ(Node* node, float to, float duration);
// Additive: moves by `by` as a sum of per-step changes, so several additive
// moves (and other position writes) on one node add up instead of fighting.
Tween MoveAdd(Node* node, Vec3 by, float duration);
Tween LocalMoveAdd(Node* node, Vec3 by, float duration);

// Local scale.
Tween ScaleTo(Node* node, float to, float duration);
Tween ScaleTo(Node* node, Vec3 to, float duration);
Tween ScaleX(Node* node, float to, float duration);
Tween ScaleY(Node* node, float to, float duration);
// The same for a node a layout may lack: without one, an empty tween and no
// warning (see Sequence::AppendOrInterval).
Tween OptionalScaleTo(Node* node, float to, float duration);

// Euler rotations in degrees. Shortest turns each angle the short way to the
// target; Beyond360 goes from the current angles (read in [0, 360)) to the
// ones given, full turns included. SetRelative() turns by the angles given.
enum class AngleMode { Shortest, Beyond360 };
Tween RotateTo(Node* node, Vec3 to, float duration, AngleMode mode = AngleMode::Shortest);
Tween LocalRotateTo(Node* node, Vec3 to, float duration, AngleMode mode = AngleMode::Shortest);

// Moves through waypoints, starting from where the node is, at an even speed
// along the path.
enum class PathShape { Linear, CatmullRom };
struct PathOptions {
    PathShape shape = PathShape::Linear;
    bool local = false;   // waypoints in the parent's space
    int resolution = 10;  // samples per segment for the even-speed table
    // Turn the node along the path so that forwardAxis (local) points where
    // it goes. topDown2D turns about z only, using the axis' x and y.
    bool faceAlongPath = false;
    bool topDown2D = false;
    Vec3 forwardAxis{0, 0, 1};
};
Tween PathMove(Node* node, std::vector<Vec3> waypoints, float duration, PathOptions options = {});

// Jumps `count` times on the way to `to`, each arc `power` high (world up, or
// the parent's up when local). The arcs follow time; the way follows the ease.
Tween JumpTo(Node* node, Vec3 to, float power, int count, float duration);
Tween LocalJumpTo(Node* node, Vec3 to, float power, int count, float duration);

// Shakes the local position around where it was and settles back there.
// vibrato: shakes per second; randomness: how far each shake's direction may
// stray from the opposite of the last, in degrees (0..180). The shake is in
// the x/y plane, or vertical only.
struct ShakeOptions {
    int vibrato = 10;
    float randomness = 90;
    bool fadeOut = true;
    bool verticalOnly = false;
    uint32_t seed = 0;  // 0: a fresh random seed
};
Tween ShakePosition(Node* node, float duration, float strength, ShakeOptions options = {});

}  // namespace engine::tween
