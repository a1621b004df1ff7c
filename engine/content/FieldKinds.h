#pragma once

// Field kinds of the engine's own types, for components' authored fields and
// saved records: vectors and colours as arrays, references to objects and
// components, sprites. Include this (not json/Fields.h alone) in a component
// header whose Describe uses any of them.

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/AuthoredCalls.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/json/Fields.h"
#include "engine/render/Sprite.h"

namespace engine {

// What a scene file read or write carries for references and assets.
// Reading: ids of the file's objects and components, and the references to
// fix once everything is built. Writing (clones, dumps): ids for the objects
// of the subtree being written.
class ObjectFieldContext : public FieldContext {
public:
    // Reading.
    std::unordered_map<int64_t, Object*> byId;
    struct Fixup {
        int64_t id;
        std::function<bool(Object*)> assign;  // false when the target has the wrong type
        std::string path;                     // field path, for the log line
    };
    std::vector<Fixup> fixups;
    std::string source;  // file name, for log lines

    // Writing.
    std::unordered_map<const Object*, int64_t> idOf;
    std::vector<SpritePtr> spriteTable;  // exact sprites of a clone

    // A clone of live objects: references outside the subtree are written as
    // live handles, and only then read back as such; a file never names a
    // live object of this process.
    bool liveRefs = false;

    void ResolveFixups();
};

// Turns a sprite key of a file ("atlas:name" or a sprite key) into a sprite;
// set by the content system.
using SpriteResolver = std::function<SpritePtr(std::string_view key)>;
void SetSpriteResolver(SpriteResolver resolver);
SpritePtr ResolveSprite(std::string_view key);

namespace detail {
bool ReadFloats(const JsonValue& in, float* out, size_t n, size_t minimum, FieldIO& io,
                const char* what);
JsonValue WriteFloats(const float* v, size_t n);
JsonValue WriteRef(const Object* target, FieldIO& io);
// Notes a reference read; `assign` runs once the whole file is built.
bool ReadRef(const JsonValue& in, std::function<bool(Object*)> assign, FieldIO& io);
}  // namespace detail

template <>
struct FieldCodec<Vec2> {
    static JsonValue Write(const Vec2& v, FieldIO&) { return detail::WriteFloats(&v.x, 2); }
    static bool Read(const JsonValue& in, Vec2& out, FieldIO& io) {
        float f[2] = {out.x, out.y};
        if (!detail::ReadFloats(in, f, 2, 2, io, "[x, y]")) return false;
        out = {f[0], f[1]};
        return true;
    }
};

template <>
struct FieldCodec<Vec3> {
    static JsonValue Write(const Vec3& v, FieldIO&) { return detail::WriteFloats(&v.x, 3); }
    static bool Read(const JsonValue& in, Vec3& out, FieldIO& io) {
        float f[3] = {out.x, out.y, 0};
        if (!detail::ReadFloats(in, f, 3, 2, io, "[x, y, z]")) return false;
        out = {f[0], f[1], f[2]};
        return true;
    }
};

// [r, g, b, a] (alpha 1 when left out) or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldCodec<Color> {
    static JsonValue Write(const Color& c, FieldIO&) { return detail::WriteFloats(&c.r, 4); }
    static bool Read(const JsonValue& in, Color& out, FieldIO& io);
};

template <>
struct FieldCodec<Rect> {
    static JsonValue Write(const Rect& r, FieldIO&) { return detail::WriteFloats(&r.x, 4); }
    static bool Read(const JsonValue& in, Rect& out, FieldIO& io) {
        float f[4] = {out.x, out.y, out.width, out.height};
        if (!detail::ReadFloats(in, f, 4, 4, io, "[x, y, width, height]")) return false;
        out = {f[0], f[1], f[2], f[3]};
        return true;
    }
};

// A reference to an object or component of the same file: {"ref": id}. A
// reference to a node id where a component is expected takes that node's
// component of the type.
template <class T>
requires std::is_base_of_v<Object, T>
struct FieldCodec<Handle<T>> {
    static JsonValue Write(const Handle<T>& h, FieldIO& io) {
        return detail::WriteRef(h.Get(), io);
    }
    static bool Read(const JsonValue& in, Handle<T>& out, FieldIO& io) {
        Handle<T>* slot = &out;
        return detail::ReadRef(
            in,
            [slot](Object* o) {
                if (!o) {
                    *slot = nullptr;
                    return true;
                }
                T* t = dynamic_cast<T*>(o);
                if constexpr (std::is_base_of_v<Component, T>) {
                    if (!t)
                        if (auto* n = dynamic_cast<Node*>(o)) t = n->GetComponent<T>();
                }
                if (!t) return false;
                *slot = Handle<T>(t);
                return true;
            },
            io);
    }
};

// A part found from a component's node (see Fields::Declared::OrFind).
namespace detail {
Node* FindNamed(Node* root, std::string_view name);
}  // namespace detail

template <class T>
requires std::is_base_of_v<Object, T>
struct PartLookup<Handle<T>> {
    static bool IsSet(const Handle<T>& h) { return static_cast<bool>(h); }
    static bool Find(Handle<T>& out, Node* root, PartSearch search, std::string_view key) {
        if (!root) return false;
        if (search == PartSearch::Below) {
            if constexpr (!std::is_same_v<T, Node>) out = root->GetComponentInChildren<T>(true);
            return static_cast<bool>(out);
        }
        Node* n = search == PartSearch::Named ? detail::FindNamed(root, key) : root->Find(key);
        if constexpr (std::is_same_v<T, Node>)
            out = n;
        else if (n)
            out = n->GetComponent<T>();
        return n != nullptr;
    }
};

// [{"target": {"ref": id}, "method": "Z_Open"}, ...]: calls wired in the file;
// the target is a node or a component of the same file.
template <>
struct FieldCodec<AuthoredCalls> {
    static JsonValue Write(const AuthoredCalls& calls, FieldIO& io);
    static bool Read(const JsonValue& in, AuthoredCalls& out, FieldIO& io);
};

template <>
struct FieldCodec<SpritePtr> {
    static JsonValue Write(const SpritePtr& s, FieldIO& io);
    static bool Read(const JsonValue& in, SpritePtr& out, FieldIO& io);
};

}  // namespace engine
