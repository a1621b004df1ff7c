#pragma once

// Scene and template documents for tests, built as values rather than joined
// text, in the shape the content generators write them: an object with its
// components and children, references between them by id, and the level's
// tappable elements. The loader reads `Doc()` (or its `Text()`) as it reads a
// scene file.

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/json/JsonValue.h"

namespace qvtest::scene {

using engine::JsonValue;

// {"ref": id}: the object or component of the same file with that id.
JsonValue Ref(int id);
// [{"ref": a}, {"ref": b}, ...]
JsonValue Refs(const std::vector<int>& ids);

// A JSON array of the values as given: List(0, 5, 0), List("a", Ref(3)).
template <class... T>
JsonValue List(T&&... values) {
    JsonValue::Array a;
    a.reserve(sizeof...(values));
    (a.emplace_back(std::forward<T>(values)), ...);
    return JsonValue(std::move(a));
}

// A JSON object of these members in this order: Members({{"x", 1}, {"y", 2}}).
JsonValue Members(std::initializer_list<std::pair<std::string_view, JsonValue>> members);

// One component: {"type": T, "id": N, "fields": {...}}.
class Comp {
public:
    explicit Comp(std::string_view type);
    Comp& Id(int id);
    // A field, in the order given; a name given again replaces the value.
    Comp& Field(std::string_view name, JsonValue value);
    // Every member of `fields` (an object) as a field.
    Comp& Fields(const JsonValue& fields);

    const JsonValue& Json() const { return v_; }

private:
    JsonValue v_;
};

// One object: {"id", "name", "active", "position", ..., "components", "children"}.
class Obj {
public:
    explicit Obj(std::string_view name);
    // An instance of a template: {"template": key}, renamed or placed as usual.
    static Obj Template(std::string_view key);

    Obj& Id(int id);
    Obj& Name(std::string_view name);
    Obj& Active(bool active);
    Obj& Position(JsonValue x, JsonValue y, JsonValue z = 0);
    Obj& Rotation(JsonValue x, JsonValue y, JsonValue z = 0);
    Obj& Scale(JsonValue x, JsonValue y, JsonValue z = 1);
    // Any other key of the object.
    Obj& Set(std::string_view key, JsonValue value);

    Obj& With(const Comp& component);
    Obj& With(const std::vector<Comp>& components);
    Obj& Child(const Obj& child);
    Obj& Children(const std::vector<Obj>& children);

    const JsonValue& Json() const { return v_; }

private:
    Obj() = default;
    JsonValue v_;
};

// A UI object: a UiRect (with `rect` as its fields, if given), then `components`.
Obj Ui(std::string_view name, const std::vector<Comp>& components = {},
       const JsonValue& rect = JsonValue());

// The tappable part of a level element: "content" with a sprite, a box to tap
// and the ElementContent, in that order.
Obj Content(const Comp& sprite = Comp("SpriteRenderer"), const Comp& box = Comp("BoxCollider2D"),
            const Comp& element = Comp("ElementContent"));
// A level element as the scenes lay it out: NAME / main / `main` (its content,
// and a chatPos where chat bubbles show above it).
Obj Element(std::string_view name, const std::vector<Obj>& main);
// A level element with `component` on its node, as the city scenes lay out
// the ones that chat: main holds a chatPos one unit up, its content drawn at
// sorting order 10, then `more`.
Obj ChatElement(std::string_view name, const Comp& component, const std::vector<Obj>& more = {});

// A persistent call as buttons and events hold it: {"target": {"ref": id}, "method": m}.
JsonValue Call(int target, std::string_view method);

// {"objects": [roots...]}: a scene.
class Scene {
public:
    Scene() = default;
    Scene(std::initializer_list<Obj> roots);
    Scene& Add(const Obj& root);
    Scene& Add(const std::vector<Obj>& roots);
    // A root given as a document's object, as a file or another builder has it.
    Scene& Add(const JsonValue& root);

    const JsonValue& Doc() const { return doc_; }
    std::string Text() const { return doc_.Dump(); }

private:
    JsonValue doc_ = Members({{"objects", JsonValue::MakeArray()}});
};

// {"root": root}: a template (prefab).
JsonValue Template(const Obj& root);

}  // namespace qvtest::scene
