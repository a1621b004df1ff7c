/*
 * Builds the tweens that move, scale, turn and shake a node. Plain moves and scalings are value
 * tweens made by To() from a getter and a setter. Motions that need their own state use a
 * TweenDriver class, which Bind() hands to the manager. In these drivers Start() takes the node's
 * current state where the motion needs it, and Apply() turns a frame's progress into a position or
 * rotation. The drivers hold a Handle and look the node up at each use, doing nothing once it is
 * gone.
 */
#include "engine/tween/NodeTweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"

namespace engine::tween {
namespace {

Tween NoNode() {
    Log::Warning("a node tween was made without a node");
    return {};
}

// Custom drivers are bound to their node; the manager runs them only while
// it lives, and they check their handle as well.
Tween Bind(Node* node, std::unique_ptr<TweenDriver> driver, float duration) {
    TweenManager* m = TweenManager::Get();
    // With no manager the driver is destroyed on return and the caller gets an empty Tween.
    if (!m) return {};
    return m->Create(std::move(driver), duration).SetTarget(node);
}

float Axis(Vec3 v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}
// `v` is a copy, and the conditional selects which of its members is assigned. An axis other than
// 0 or 1 means z.
Vec3 WithAxis(Vec3 v, int axis, float value) {
    (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
    return v;
}

Vec3 Place(const Node& n, bool local) {
    return local ? n.LocalPosition() : n.Position();
}
void Place(Node& n, bool local, Vec3 p) {
    if (local)
        n.SetLocalPosition(p);
    else
        n.SetPosition(p);
}

// The setter reads the current position again at each step and replaces one component, so tweens
// on different axes of the same node can run together.
Tween MoveAxis(Node* node, int axis, bool local, float to, float duration) {
    if (!node) return NoNode();
    return To(
        node, [axis, local](Node& n) { return Axis(Place(n, local), axis); },
        [axis, local](Node& n, float v) { Place(n, local, WithAxis(Place(n, local), axis, v)); },
        to, duration);
}

Tween Move(Node* node, bool local, Vec3 to, float duration) {
    if (!node) return NoNode();
    return To(
        node, [local](Node& n) { return Place(n, local); },
        [local](Node& n, Vec3 v) { Place(n, local, v); }, to, duration);
}

// As in MoveAxis, the other two components are read afresh at each step and kept.
Tween ScaleAxis(Node* node, int axis, float to, float duration) {
    if (!node) return NoNode();
    return To(
        node, [axis](Node& n) { return Axis(n.LocalScale(), axis); },
        [axis](Node& n, float v) { n.SetLocalScale(WithAxis(n.LocalScale(), axis, v)); }, to,
        duration);
}

// Moves by an offset without fixing a start or an end, so it can add to other motion. With `by` =
// (10, 0, 0), eased values of 0.25 and then 0.5 write +2.5 twice, and a shift made by other code
// in between survives.
class AddMoveDriver final : public TweenDriver {
public:
    AddMoveDriver(Node* node, Vec3 by, bool local) : node_(node), by_(by), local_(local) {}
    // A new start has written nothing yet; keeping the old total would make the first step jump
    // back by it.
    void Start(bool) override { applied_ = {}; }
    void Apply(const TweenFrame& f) override {
        Node* n = node_.Get();
        if (!n) return;
        // Only this step's change is written, on top of whatever moved the node.
        const Vec3 offset = by_ * (f.eased + static_cast<float>(f.increments));
        Place(*n, local_, Place(*n, local_) + (offset - applied_));
        applied_ = offset;
    }
    float Distance() const override { return by_.Length(); }

private:
    Handle<Node> node_;
    Vec3 by_;
    bool local_;
    Vec3 applied_;
};

// Turns a node by interpolating Euler angles from those read at Start(). Each step writes the full
// angles, so a rotation set by other code meanwhile is overwritten.
class RotateDriver final : public TweenDriver {
public:
    RotateDriver(Node* node, Vec3 to, AngleMode mode, bool local)
        : node_(node), to_(to), mode_(mode), local_(local) {}
    void Start(bool relative) override {
        Node* n = node_.Get();
        if (!n) return;
        start_ = local_ ? n->LocalEulerAngles() : n->EulerAngles();
        // A relative turn takes `to_` as the change itself and ignores the mode. Otherwise
        // Shortest leaves each axis to DeltaAngle, and other modes take the plain difference: from
        // 350 to 10 turns by -340.
        if (relative)
            change_ = to_;
        else if (mode_ == AngleMode::Shortest)
            change_ = {DeltaAngle(start_.x, to_.x), DeltaAngle(start_.y, to_.y),
                       DeltaAngle(start_.z, to_.z)};
        else
            change_ = to_ - start_;
    }
    void Apply(const TweenFrame& f) override {
        Node* n = node_.Get();
        if (!n) return;
        // Each increment adds one whole change: with a change of 90, two increments and eased 0.5,
        // the node stands 225 past its start.
        const Vec3 e = start_ + change_ * (f.eased + static_cast<float>(f.increments));
        if (local_)
            n->SetLocalEulerAngles(e);
        else
            n->SetEulerAngles(e);
    }
    float Distance() const override {
        // The largest turn about a single axis, not the vector's length: a change of (90, 45, 0)
        // counts as 90.
        return std::max({std::fabs(change_.x), std::fabs(change_.y), std::fabs(change_.z)});
    }

private:
    Handle<Node> node_;
    Vec3 to_;
    AngleMode mode_;
    bool local_;
    Vec3 start_, change_;
};

// Rotation taking direction a to direction b (both unit length).
Quat FromTo(Vec3 a, Vec3 b) {
    const float d = Vec3::Dot(a, b);
    // For nearly parallel directions the cross product is too short to give a dependable axis.
    if (d > 0.99999f) return {};
    if (d < -0.99999f) {
        // For opposite directions a half turn about any perpendicular axis will do. The product
        // with x vanishes when `a` lies along x, so y is tried instead.
        Vec3 axis = Vec3::Cross(a, {1, 0, 0});
        if (axis.Length() < 1e-4f) axis = Vec3::Cross(a, {0, 1, 0});
        return Quat::AxisAngle(axis, 180);
    }
    return Quat::AxisAngle(Vec3::Cross(a, b), std::acos(d) * kRad2Deg);
}

// Moves a node along a line or curve through waypoints at a speed set by the ease rather than by
// the waypoint spacing. Start() builds the points and a table of arc lengths; Apply() turns
// progress into a distance, Locate() finds that distance in the table, and Point() gives the
// position.
class PathDriver final : public TweenDriver {
public:
    PathDriver(Node* node, std::vector<Vec3> waypoints, const PathOptions& o)
        : node_(node), waypoints_(std::move(waypoints)), o_(o) {
        // At least one sample per segment keeps the divisions by the resolution valid, and the
        // upper limit bounds the table. Two waypoints at resolution 10 give 21 lengths.
        o_.resolution = std::clamp(o_.resolution, 1, 1000);
        points_.reserve(waypoints_.size() + 1);
        lengths_.reserve(waypoints_.size() * o_.resolution + 1);
    }

    void Start(bool relative) override {
        Node* n = node_.Get();
        if (!n) return;
        const Vec3 origin = Place(*n, o_.local);
        // The path begins wherever the node is now, and assign() drops the points of an earlier
        // start.
        points_.assign(1, origin);
        for (Vec3 w : waypoints_) points_.push_back(relative ? origin + w : w);
        // Arc lengths at evenly spaced curve parameters give an even speed.
        lengths_.assign(1, 0.0f);
        Vec3 prev = origin;
        // The first sample of a segment is the last of the one before, so k starts at 1. That
        // keeps lengths_[s * resolution + k] the distance to parameter k / resolution of segment
        // s, which Locate() relies on.
        for (int s = 0; s < Segments(); ++s)
            for (int k = 1; k <= o_.resolution; ++k) {
                const Vec3 p = Point(s, static_cast<float>(k) / o_.resolution);
                lengths_.push_back(lengths_.back() + Vec3::Distance(prev, p));
                prev = p;
            }
    }

    void Apply(const TweenFrame& f) override {
        Node* n = node_.Get();
        // Without waypoints the start point stands alone and there is no segment to follow.
        if (!n || Segments() == 0) return;
        int seg;
        float u;
        // Clamping keeps the overshoot of Back and Elastic eases from running off the path; the
        // node waits at the end instead.
        Locate(std::clamp(f.eased, 0.0f, 1.0f) * lengths_.back(), seg, u);
        Place(*n, o_.local, Point(seg, u));
        if (o_.faceAlongPath) Face(*n, Tangent(seg, u));
    }

    // Known after Start() has measured the path; 0 before that.
    float Distance() const override { return lengths_.empty() ? 0 : lengths_.back(); }

private:
    int Segments() const { return static_cast<int>(points_.size()) - 1; }

    // Catmull-Rom control points beyond the ends are mirrored.
    void Controls(int s, Vec3& p0, Vec3& p1, Vec3& p2, Vec3& p3) const {
        const int last = Segments();
        p1 = points_[s];
        p2 = points_[s + 1];
        // With points at 0 and 10 the mirrored point before them is -10. A single waypoint thus
        // has four evenly spaced controls and gives a straight line.
        p0 = s > 0 ? points_[s - 1] : p1 * 2.0f - p2;
        p3 = s + 2 <= last ? points_[s + 2] : p2 * 2.0f - p1;
    }

    Vec3 Point(int s, float u) const {
        if (o_.shape == PathShape::Linear) return Vec3::Lerp(points_[s], points_[s + 1], u);
        Vec3 p0, p1, p2, p3;
        Controls(s, p0, p1, p2, p3);
        const float u2 = u * u, u3 = u2 * u;
        // The curve gives exactly p1 at u = 0 and p2 at u = 1, so it passes through each waypoint
        // and segments join without a gap.
        return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
                (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
               0.5f;
    }

    Vec3 Tangent(int s, float u) const {
        if (o_.shape == PathShape::Linear) return points_[s + 1] - points_[s];
        Vec3 p0, p1, p2, p3;
        Controls(s, p0, p1, p2, p3);
        // The derivative of the curve in Point() with respect to u; the two must change together.
        // Its length is not 1, so Face() uses just its direction.
        return ((p2 - p0) + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * (2.0f * u) +
                (p1 * 3.0f - p0 - p2 * 3.0f + p3) * (3.0f * u * u)) *
               0.5f;
    }

    // Segment and parameter at arc length d.
    void Locate(float d, int& seg, float& u) const {
        // Finds the first sample beyond d. The clamp keeps k - 1 valid and maps the full length,
        // where no sample lies beyond, to the last interval. With lengths 0, 2, 4, 8 at resolution
        // 1, d = 5 gives k = 3, frac 0.25 and g = 2.25: segment 2 at 0.25.
        const size_t k = std::clamp<size_t>(
            std::upper_bound(lengths_.begin(), lengths_.end(), d) - lengths_.begin(), 1,
            lengths_.size() - 1);
        const float span = lengths_[k] - lengths_[k - 1];
        // Coinciding samples make the span 0, which must not be divided by.
        const float frac = span > 0 ? std::clamp((d - lengths_[k - 1]) / span, 0.0f, 1.0f) : 0.0f;
        const float g = (static_cast<float>(k - 1) + frac) / o_.resolution;
        // At the end of the path g equals the number of segments, so it is held to the last one
        // and u becomes 1.
        seg = std::min(Segments() - 1, static_cast<int>(g));
        u = std::clamp(g - static_cast<float>(seg), 0.0f, 1.0f);
    }

    void Face(Node& n, Vec3 tangent) const {
        // A vanishing tangent has no direction, so the node keeps the rotation it has.
        if (tangent.Length() < 1e-6f) return;
        if (o_.topDown2D) {
            const Vec2 f = o_.forwardAxis.XY();
            const float offset = f.Length() > 1e-6f ? std::atan2(f.y, f.x) : 0.0f;
            // Subtracts the angle at which the forward axis itself points: with forward along +y
            // (90 degrees), a path heading along +x gives z = -90.
            const float z = (std::atan2(tangent.y, tangent.x) - offset) * kRad2Deg;
            // Only z is replaced; the tilt about x and y stays as it was.
            Vec3 e = o_.local ? n.LocalEulerAngles() : n.EulerAngles();
            e.z = z;
            if (o_.local)
                n.SetLocalEulerAngles(e);
            else
                n.SetEulerAngles(e);
            return;
        }
        const Vec3 fwd =
            o_.forwardAxis.Length() > 1e-6f ? o_.forwardAxis.Normalized() : Vec3{0, 0, 1};
        // FromTo() expects unit vectors, hence the normalizing on both sides; a forward axis of no
        // length falls back to +z.
        const Quat q = FromTo(fwd, tangent.Normalized());
        if (o_.local)
            n.SetLocalRotation(q);
        else
            n.SetRotation(q);
    }

    Handle<Node> node_;
    std::vector<Vec3> waypoints_;
    PathOptions o_;
    std::vector<Vec3> points_;    // start point, then the waypoints
    std::vector<float> lengths_;  // arc length at each sample
};

// Carries a node to its target in hops. The travel follows the eased progress while the height
// follows `f.t`, so an ease changes the way along the path but not the timing of the hops.
class JumpDriver final : public TweenDriver {
public:
    // At least one hop, so that count_ - 1 is a valid index in Apply().
    JumpDriver(Node* node, Vec3 to, float power, int count, bool local)
        : node_(node), to_(to), power_(power), count_(std::max(1, count)), local_(local) {}
    void Start(bool relative) override {
        if (Node* n = node_.Get()) {
            start_ = Place(*n, local_);
            change_ = relative ? to_ : to_ - start_;
        }
    }
    void Apply(const TweenFrame& f) override {
        Node* n = node_.Get();
        if (!n) return;
        const float g = f.t * static_cast<float>(count_);
        // At t = 1 with two hops g is 2, which would open a third; the limit keeps hop 1 with u =
        // 1, where the height is 0.
        const int arc = std::min(count_ - 1, static_cast<int>(g));
        const float u = g - static_cast<float>(arc);
        // A parabola that is 0 at both ends of a hop and reaches `power_` in the middle. With two
        // hops, t = 0.75 gives g = 1.5 and u = 0.5, the top of the second.
        const float height = power_ * 4.0f * u * (1.0f - u);
        const Vec3 base = start_ + change_ * (f.eased + static_cast<float>(f.increments));
        Place(*n, local_, base + Vec3{0, height, 0});
    }
    // The straight way to the target; the height of the hops is not counted.
    float Distance() const override { return change_.Length(); }

private:
    Handle<Node> node_;
    Vec3 to_;
    float power_;
    int count_;
    bool local_;
    Vec3 start_, change_;
};

// Swings a node around its local position through a list of offsets. They are all drawn in the
// constructor, so a driver started again repeats the same shake.
class ShakeDriver final : public TweenDriver {
public:
    ShakeDriver(Node* node, float duration, float strength, const ShakeOptions& o) : node_(node) {
        // One seeder is shared by all shakes and seeded once. It is used when the seed option is
        // 0; any other seed makes the offsets repeatable.
        static std::minstd_rand seeder{std::random_device{}()};
        std::minstd_rand rng(o.seed ? o.seed : static_cast<uint32_t>(seeder()));
        const float randomness = std::clamp(o.randomness, 0.0f, 180.0f);
        std::uniform_real_distribution<float> stray(-randomness, randomness);
        // A vibrato of 10 over 0.5 seconds gives 5 swings. Two is the least that leaves an offset
        // between the zero at each end.
        const int count =
            std::clamp(static_cast<int>(static_cast<float>(o.vibrato) * duration), 2, 10000);
        // A vertical shake starts near 90 degrees, where the sine used for its height is close to
        // 1.
        float angle = o.verticalOnly ? 90.0f + stray(rng)
                                     : std::uniform_real_distribution<float>(0, 360)(rng);
        points_.assign(count + 1, Vec3{});
        for (int i = 1; i < count; ++i) {
            if (i > 1) angle += 180.0f + stray(rng);  // each shake swings back past the middle
            // With 5 swings the fade runs 0.8, 0.6, 0.4, 0.2, leading down to the zero at the end.
            const float fade = o.fadeOut ? static_cast<float>(count - i) / count : 1.0f;
            const float a = angle * kDeg2Rad;
            points_[i] = o.verticalOnly ? Vec3{0, std::sin(a), 0} * (strength * fade)
                                        : Vec3{std::cos(a), std::sin(a), 0} * (strength * fade);
        }
    }
    void Start(bool) override {
        // Each step writes this origin plus an offset, so local moves made by other code during
        // the shake are overwritten.
        if (Node* n = node_.Get()) origin_ = n->LocalPosition();
    }
    void Apply(const TweenFrame& f) override {
        Node* n = node_.Get();
        if (!n) return;
        const int segs = static_cast<int>(points_.size()) - 1;
        const float g = f.t * static_cast<float>(segs);
        const int s = std::min(segs - 1, static_cast<int>(g));
        // The ease shapes each swing between two neighbouring offsets, not the shake as a whole.
        const float u = f.ease->Evaluate(g - static_cast<float>(s));
        n->SetLocalPosition(origin_ + Vec3::Lerp(points_[s], points_[s + 1], u));
    }

private:
    Handle<Node> node_;
    std::vector<Vec3> points_;  // offsets; the first and last are zero
    Vec3 origin_;
};

}  // namespace

// In the wrappers below, `false` selects Position() and `true` LocalPosition(), while 0, 1 and 2
// stand for x, y and z.
Tween MoveTo(Node* node, Vec3 to, float duration) {
    return Move(node, false, to, duration);
}
Tween MoveX(Node* node, float to, float duration) {
    return MoveAxis(node, 0, false, to, duration);
}
Tween MoveY(Node* node, float to, float duration) {
    return MoveAxis(node, 1, false, to, duration);
}
Tween MoveZ(Node* node, float to, float duration) {
    return MoveAxis(node, 2, false, to, duration);
}
Tween LocalMoveTo(Node* node, Vec3 to, float duration) {
    return Move(node, true, to, duration);
}
Tween LocalMoveX(Node* node, float to, float duration) {
    return MoveAxis(node, 0, true, to, duration);
}
Tween LocalMoveY(Node* node, float to, float duration) {
    return MoveAxis(node, 1, true, to, duration);
}
Tween LocalMoveZ(Node* node, float to, float duration) {
    return MoveAxis(node, 2, true, to, duration);
}

Tween MoveAdd(Node* node, Vec3 by, float duration) {
    if (!node) return NoNode();
    return Bind(node, std::make_unique<AddMoveDriver>(node, by, false), duration);
}
Tween LocalMoveAdd(Node* node, Vec3 by, float duration) {
    if (!node) return NoNode();
    return Bind(node, std::make_unique<AddMoveDriver>(node, by, true), duration);
}

Tween ScaleTo(Node* node, float to, float duration) {
    return ScaleTo(node, Vec3{to, to, to}, duration);
}
// For nodes that may be absent: null gives an empty Tween without the warning ScaleTo() logs.
Tween OptionalScaleTo(Node* node, float to, float duration) {
    return node ? ScaleTo(node, to, duration) : Tween{};
}
Tween ScaleTo(Node* node, Vec3 to, float duration) {
    if (!node) return NoNode();
    return To(
        node, [](Node& n) { return n.LocalScale(); }, [](Node& n, Vec3 v) { n.SetLocalScale(v); },
        to, duration);
}
Tween ScaleX(Node* node, float to, float duration) {
    return ScaleAxis(node, 0, to, duration);
}
Tween ScaleY(Node* node, float to, float duration) {
    return ScaleAxis(node, 1, to, duration);
}

Tween RotateTo(Node* node, Vec3 to, float duration, AngleMode mode) {
    if (!node) return NoNode();
    return Bind(node, std::make_unique<RotateDriver>(node, to, mode, false), duration);
}
Tween LocalRotateTo(Node* node, Vec3 to, float duration, AngleMode mode) {
    if (!node) return NoNode();
    return Bind(node, std::make_unique<RotateDriver>(node, to, mode, true), duration);
}

Tween PathMove(Node* node, std::vector<Vec3> waypoints, float duration, PathOptions options) {
    if (!node) return NoNode();
    return Bind(node, std::make_unique<PathDriver>(node, std::move(waypoints), options), duration);
}

Tween JumpTo(Node* node, Vec3 to, float power, int count, float duration) {
    if (!node) return NoNode();
    return Bind(node, std::make_unique<JumpDriver>(node, to, power, count, false), duration);
}
Tween LocalJumpTo(Node* node, Vec3 to, float power, int count, float duration) {
    if (!node) return NoNode();
    return Bind(node, std::make_unique<JumpDriver>(node, to, power, count, true), duration);
}

Tween ShakePosition(Node* node, float duration, float strength, ShakeOptions options) {
    if (!node) return NoNode();
    // The duration is used twice: the driver derives its number of swings from it, and the manager
    // gets it as the length of the tween.
    return Bind(node, std::make_unique<ShakeDriver>(node, duration, strength, options), duration);
}

}  // namespace engine::tween
