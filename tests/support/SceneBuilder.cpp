/*
 * Builds scene and template JSON through chained calls. Comp and Obj each wrap one JSON object and
 * return themselves from their setters; With and Child append their JSON to the parent's lists,
 * and Scene collects the roots under "objects". Lists such as "components", "children" and
 * "fields" come into being on first use, so an object without them has no such key. The free
 * functions at the end combine these pieces into the usual layouts.
 */
#include "tests/support/SceneBuilder.h"

namespace qvtest::scene {
namespace {

// The member `key` of `v`, made `empty` when there is none yet.
JsonValue& MemberOr(JsonValue& v, std::string_view key, JsonValue empty) {
    JsonValue* m = v.Find(key);
    // Returns a reference into `v` either way, so the caller can add to the member in place.
    return m ? *m : v.Set(key, std::move(empty));
}

}  // namespace

JsonValue Ref(int id) {
    return Members({{"ref", id}});
}

JsonValue Refs(const std::vector<int>& ids) {
    // Starting from an array makes an empty `ids` give [] rather than null.
    JsonValue out = JsonValue::MakeArray();
    for (int id : ids) out.Push(Ref(id));
    return out;
}

JsonValue Members(std::initializer_list<std::pair<std::string_view, JsonValue>> members) {
    JsonValue out = JsonValue::MakeObject();
    for (const auto& [k, v] : members) out.Set(k, v);
    return out;
}

JsonValue Call(int target, std::string_view method) {
    // Call(7, "Open") gives {"target": {"ref": 7}, "method": "Open"}.
    return Members({{"target", Ref(target)}, {"method", method}});
}

Comp::Comp(std::string_view type) : v_(Members({{"type", type}})) {}

Comp& Comp::Id(int id) {
    v_.Set("id", id);
    return *this;
}

Comp& Comp::Field(std::string_view name, JsonValue value) {
    MemberOr(v_, "fields", JsonValue::MakeObject()).Set(name, std::move(value));
    return *this;
}

Comp& Comp::Fields(const JsonValue& fields) {
    // Makes "fields" even if nothing follows: an empty object still leaves "fields": {}, and a
    // value that is no object adds nothing more.
    MemberOr(v_, "fields", JsonValue::MakeObject());
    if (const JsonValue::Object* members = fields.ObjectIf())
        for (const auto& [k, v] : *members) Field(k, v);
    return *this;
}

Obj::Obj(std::string_view name) : v_(Members({{"name", name}})) {}

Obj Obj::Template(std::string_view key) {
    // The private default constructor leaves out "name", so an instance carries one only if Name
    // is called.
    Obj o;
    o.v_ = Members({{"template", key}});
    return o;
}

Obj& Obj::Id(int id) {
    return Set("id", id);
}

Obj& Obj::Name(std::string_view name) {
    return Set("name", name);
}

Obj& Obj::Active(bool active) {
    return Set("active", active);
}

Obj& Obj::Position(JsonValue x, JsonValue y, JsonValue z) {
    return Set("position", List(std::move(x), std::move(y), std::move(z)));
}

Obj& Obj::Rotation(JsonValue x, JsonValue y, JsonValue z) {
    return Set("rotation", List(std::move(x), std::move(y), std::move(z)));
}

Obj& Obj::Scale(JsonValue x, JsonValue y, JsonValue z) {
    return Set("scale", List(std::move(x), std::move(y), std::move(z)));
}

Obj& Obj::Set(std::string_view key, JsonValue value) {
    v_.Set(key, std::move(value));
    return *this;
}

Obj& Obj::With(const Comp& component) {
    // Each call appends, so components keep the order of the With calls and a type may appear
    // twice.
    MemberOr(v_, "components", JsonValue::MakeArray()).Push(component.Json());
    return *this;
}

Obj& Obj::With(const std::vector<Comp>& components) {
    for (const Comp& c : components) With(c);
    return *this;
}

Obj& Obj::Child(const Obj& child) {
    MemberOr(v_, "children", JsonValue::MakeArray()).Push(child.Json());
    return *this;
}

Obj& Obj::Children(const std::vector<Obj>& children) {
    for (const Obj& c : children) Child(c);
    return *this;
}

Obj Ui(std::string_view name, const std::vector<Comp>& components, const JsonValue& rect) {
    Comp r("UiRect");
    // Without a rect the UiRect gets no "fields" key at all. It is always the first component,
    // ahead of the caller's.
    if (!rect.IsNull()) r.Fields(rect);
    return Obj(name).With(r).With(components);
}

Obj Content(const Comp& sprite, const Comp& box, const Comp& element) {
    return Obj("content").With({sprite, box, element});
}

Obj Element(std::string_view name, const std::vector<Obj>& main) {
    // `main` goes under an inner node called "main", so a child "content" is found at
    // NAME/main/content.
    return Obj(name).Child(Obj("main").Children(main));
}

Obj ChatElement(std::string_view name, const Comp& component, const std::vector<Obj>& more) {
    std::vector<Obj> main = {Obj("chatPos").Position(0, 1, 0),
                             Content(Comp("SpriteRenderer").Field("sortingOrder", 10))};
    main.insert(main.end(), more.begin(), more.end());
    // `component` sits on the outer node, beside "main" and not inside it.
    return Element(name, main).With(component);
}

Scene::Scene(std::initializer_list<Obj> roots) {
    for (const Obj& r : roots) Add(r);
}

Scene& Scene::Add(const Obj& root) {
    return Add(root.Json());
}

Scene& Scene::Add(const JsonValue& root) {
    // "objects" exists from construction on, as doc_ is initialised with an empty array, so Find
    // has something to return here.
    doc_.Find("objects")->Push(root);
    return *this;
}

Scene& Scene::Add(const std::vector<Obj>& roots) {
    for (const Obj& r : roots) Add(r);
    return *this;
}

JsonValue Template(const Obj& root) {
    return Members({{"root", root.Json()}});
}

}  // namespace qvtest::scene
