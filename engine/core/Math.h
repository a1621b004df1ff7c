/*
 * Small value types for vectors, colours, rotations and affine matrices, with the angle and
 * interpolation helpers that go with them. Most operations are inline and return new values; the
 * longer quaternion and matrix ones are only declared here. Public angles are in degrees and are
 * turned into radians just before the trigonometry. Interpolation does not clamp its factor, so
 * callers that need an end stop apply Clamp01 themselves.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

constexpr float kPi = 3.14159265358979f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    // Exact, member by member; use Approximately on the parts where rounding matters.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    // z may be left out, so {x, y} makes a point in the z = 0 plane.
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Explicit, so a Vec2 does not turn into a Vec3 unnoticed.
    constexpr explicit Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 XY() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 Normalized() const {
        float l = Length();
        // A vector too short to have a usable direction gives zero instead of dividing by almost
        // nothing.
        return l > 1e-12f ? *this / l : Vec3{};
    }
    static float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the operands matters: x cross y is +z, y cross x is -z.
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // t is not clamped: from 0 to 10, a t of 1.5 gives 15.
    static constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
};

struct Color {
    // Opaque white by default, not transparent black.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
};

struct Quat {
    // The default is the identity, no rotation.
    float x = 0, y = 0, z = 0, w = 1;
    // Compares components, so q and -q are unequal although they turn a vector the same way.
    constexpr bool operator==(const Quat&) const = default;
    // Applied in the order z, then x, then y (roll, pitch, yaw), so a pure z
    // angle is the 2D rotation the scenes use.
    static Quat FromEuler(Vec3 deg);
    Vec3 ToEuler() const;  // each angle in [0, 360)
    Quat operator*(const Quat& o) const;
    Vec3 Rotate(Vec3 v) const;
    // Only flips the vector part, which is the inverse for unit quaternions alone.
    Quat Inverse() const { return {-x, -y, -z, w}; }
    static Quat AxisAngle(Vec3 axis, float deg);
};

// Column-major affine 4x4 matrix.
struct Mat4 {
    // Starts as the identity. Elements 12 to 14 hold the translation, and the bottom row stays 0,
    // 0, 0, 1.
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    static Mat4 TRS(Vec3 t, const Quat& r, Vec3 s);
    Mat4 operator*(const Mat4& o) const;
    Vec3 MultiplyPoint(Vec3 p) const;
    // Leaves the translation out, for directions and offsets; MultiplyPoint adds it.
    Vec3 MultiplyVector(Vec3 v) const;
    Vec3 Translation() const { return {m[12], m[13], m[14]}; }
    Mat4 AffineInverse() const;
};

inline float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
// Wraps an angle into [0, 360).
inline float WrapAngle(float deg) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 on the next line.
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    // A tiny negative such as -1e-9 rounds to exactly 360 when 360 is added; this brings it back
    // to 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}
// Equal but for a relative error of a millionth (near zero, for a few of
// the smallest normal floats).
inline bool Approximately(float a, float b) {
    // The second bound lets two zeros pass, since the comparison is strict and the relative bound
    // is then 0.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                       std::numeric_limits<float>::min() * 8);
}
// Signed difference b - a in (-180, 180].
inline float DeltaAngle(float a, float b) {
    // From 350 to 10 the wrapped difference is 20; from 10 to 350 it is 340, returned as -20.
    float d = WrapAngle(b - a);
    return d > 180.0f ? d - 360.0f : d;
}

}  // namespace engine
