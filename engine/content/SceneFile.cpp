/*
 * Turns JSON documents into live node trees and back. Building first describes the component types
 * named in the document, then creates nodes, components and fields in document order, while
 * references wait in the context as fixups until the tree stands. Instantiate and Clone hold the
 * lifecycle hooks during that work and run the creation pass afterwards, unless an outer hold is
 * already in place. A clone is a write followed by a build from the same in-memory document. The
 * template resolver is the state shared by these paths and has to be set before a template key can
 * be found.
 */
#include "engine/content/SceneFile.h"

#include <array>

#include "engine/content/ComponentTypes.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Counts template levels, not child levels. From a scene, a template that nests itself is built 16
// times, at depths 1 to 16, and the next use is refused with an error.
constexpr int kMaxTemplateDepth = 16;  // guards against templates that nest themselves

// A function-local static is constructed on first use, so setting the resolver does not depend on
// the initialisation order of other source files.
std::function<const JsonValue*(std::string_view)>& TemplateResolver() {
    static std::function<const JsonValue*(std::string_view)> r;
    return r;
}

// Null both when no resolver is set and when the resolver has no such key. The document is not
// copied, so it must stay valid while a build walks it, including during nested lookups made from
// that build.
const JsonValue* FindTemplate(std::string_view key) {
    auto& r = TemplateResolver();
    return r ? r(key) : nullptr;
}

constexpr std::array kNodeKeys = {"id",    "name",       "active",   "position", "rotation",
                                  "scale", "components", "children", "template"};
constexpr std::array kComponentKeys = {"type", "id", "fields"};

template <size_t N>
bool Known(const std::array<const char*, N>& keys, std::string_view k) {
    for (const char* key : keys)
        if (k == key) return true;
    return false;
}

// Describes the component types an entry and its templates name, before
// any of its fields are read: a call read from a file names a method of a
// type that may come later in it, and a method unknown then would have every
// type describe itself (ComponentTypes).
void DescribeTypesIn(const JsonValue& entry, int depth) {
    // Stops at the same depth as Builder, so self-nesting templates end here too; the error is
    // left to BuildTemplate.
    if (!entry.IsObject() || depth > kMaxTemplateDepth) return;
    if (const JsonValue* t = entry.Find("template")) {
        const JsonValue* doc = t->StringIf() ? FindTemplate(*t->StringIf()) : nullptr;
        if (const JsonValue* root = doc && doc->IsObject() ? doc->Find("root") : nullptr)
            DescribeTypesIn(*root, depth + 1);
        // An entry that names a template has its own components and children ignored, just as
        // BuildNode ignores them.
        return;
    }
    if (const JsonValue* comps = entry.Find("components"); comps && comps->ArrayIf())
        for (const JsonValue& c : *comps->ArrayIf())
            if (const JsonValue* type = c.IsObject() ? c.Find("type") : nullptr;
                type && type->StringIf())
                ComponentTypes::Find(*type->StringIf());
    // Children keep the same depth, since only templates count towards the limit.
    if (const JsonValue* kids = entry.Find("children"); kids && kids->ArrayIf())
        for (const JsonValue& c : *kids->ArrayIf()) DescribeTypesIn(c, depth);
}

// Builds the entries of one document into one id space. A nested template gets a Builder of its
// own, one level deeper, so equal ids in the two documents do not clash. Whoever creates a Builder
// must call ctx.ResolveFixups() after the last BuildNode; until then references stay unassigned.
class Builder {
public:
    Builder(std::string_view source, int depth) : depth_(depth) { ctx.source = source; }

    ObjectFieldContext ctx;

    // Creates the node, then its components, then its children, recursively. Null means that the
    // entry was skipped; the caller carries on with the next one, so a bad entry costs only its
    // own subtree.
    Node* BuildNode(const JsonValue& entry, Node* parent) {
        if (!entry.IsObject()) {
            Log::Warning("object entry in \"" + ctx.source + "\" is not an object; skipped");
            return nullptr;
        }
        for (const auto& [k, v] : *entry.ObjectIf())
            if (!Known(kNodeKeys, k))
                Log::Warning("unknown key \"" + k + "\" of an object in \"" + ctx.source +
                             "\"; skipped");
        if (const JsonValue* t = entry.Find("template")) return BuildTemplate(entry, *t, parent);

        const JsonValue* name = entry.Find("name");
        std::string nodeName = name && name->StringIf() ? *name->StringIf() : "Node";
        Node* n = Node::Create(nodeName, parent);
        // Registered before components and children, so when an id is used twice the outer,
        // earlier object keeps it.
        Register(entry, n);
        ApplyPlacement(entry, n);
        if (const JsonValue* comps = entry.Find("components")) {
            if (const JsonValue::Array* list = comps->ArrayIf()) {
                for (const JsonValue& c : *list) AddComponent(c, n);
            } else {
                Log::Warning("components of \"" + nodeName + "\" in \"" + ctx.source +
                             "\" are not a list; skipped");
            }
        }
        if (const JsonValue* kids = entry.Find("children")) {
            if (const JsonValue::Array* list = kids->ArrayIf()) {
                for (const JsonValue& c : *list) BuildNode(c, n);
            }
        }
        return n;
    }

private:
    // An entry without an id is fine; it just cannot be the target of a reference. emplace leaves
    // an existing id untouched, which is what makes the first holder win.
    void Register(const JsonValue& entry, Object* o) {
        if (const JsonValue* id = entry.Find("id")) {
            if (!id->IsInt()) {
                Log::Warning("id in \"" + ctx.source + "\" is not an integer; ignored");
                return;
            }
            if (!ctx.byId.emplace(id->IntOr(0), o).second)
                Log::Warning("id " + std::to_string(id->IntOr(0)) + " used twice in \"" +
                             ctx.source + "\"; the first keeps it");
        }
    }

    // Applies only the keys that are present. This matters for templates, where a missing
    // position, rotation or scale must leave the value the template's root already has.
    void ApplyPlacement(const JsonValue& entry, Node* n) {
        FieldIO io(&ctx);
        // The node's name and the key form the path that FieldIO carries while a value is read.
        io.PushKey(n->Name());
        if (const JsonValue* a = entry.Find("active"); a && a->IsBool() && !a->BoolOr(true))
            n->SetActive(false);
        // The start value is a private copy: it reaches the node only after a successful read, so
        // a malformed value leaves the placement as it was.
        auto read = [&](const char* key, Vec3 start, auto apply) {
            const JsonValue* v = entry.Find(key);
            if (!v) return;
            io.PushKey(key);
            if (FieldCodec<Vec3>::Read(*v, start, io))
                apply(start);
            else
                io.ReportFailedValue();
            io.Pop();
        };
        read("position", n->LocalPosition(), [n](Vec3 p) { n->SetLocalPosition(p); });
        read("rotation", Vec3{}, [n](Vec3 r) { n->SetLocalEulerAngles(r); });
        read("scale", n->LocalScale(), [n](Vec3 s) { n->SetLocalScale(s); });
    }

    // Finds the type, gets or creates the component, registers its id, then reads its fields.
    // Unknown fields are only logged, and the known ones beside them are still read.
    void AddComponent(const JsonValue& entry, Node* n) {
        const JsonValue* type = entry.IsObject() ? entry.Find("type") : nullptr;
        if (!type || !type->StringIf()) {
            Log::Warning("component of \"" + n->Name() + "\" in \"" + ctx.source +
                         "\" has no type; skipped");
            return;
        }
        const std::string& typeName = *type->StringIf();
        const ComponentTypes::Info* info = ComponentTypes::Find(typeName);
        if (!info) {
            Log::Warning("unknown component type \"" + typeName + "\" on \"" + n->Name() +
                         "\" in \"" + ctx.source + "\"; skipped");
            return;
        }
        for (const auto& [k, v] : *entry.ObjectIf())
            if (!Known(kComponentKeys, k))
                Log::Warning("unknown key \"" + k + "\" of " + typeName + " in \"" + ctx.source +
                             "\"; skipped");
        Component* c = nullptr;
        // A unique type already on the node is reused, so the entry's id and fields go to the
        // existing component instead of a second one.
        if (info->unique)
            for (auto& existing : n->Components())
                if (existing->TypeName() == typeName) c = existing.get();
        if (!c) c = n->AddComponent(typeName);
        if (!c) return;
        Register(entry, c);
        const JsonValue* fields = entry.Find("fields");
        if (!fields) return;
        // An empty fields object on a type without a reader loses nothing and passes without a
        // warning.
        if (!fields->IsObject() || !info->read) {
            if (!fields->IsObject() || fields->Size() > 0)
                Log::Warning(typeName + " on \"" + n->Name() + "\" in \"" + ctx.source +
                             "\" has no readable fields; skipped");
            return;
        }
        for (const auto& [k, v] : *fields->ObjectIf()) {
            bool declared = false;
            for (const std::string& f : info->fields) declared = declared || f == k;
            if (!declared)
                Log::Warning("unknown field \"" + k + "\" of " + typeName + " on \"" + n->Name() +
                             "\" in \"" + ctx.source + "\"; skipped");
        }
        FieldIO io(&ctx);
        io.PushKey(n->Name());
        io.PushKey(typeName);
        // Reference fields may leave a fixup that holds the address of the field itself, so the
        // component has to stay alive and in place until the fixups are resolved.
        info->read(*c, *fields, io);
    }

    // Builds the template's root under the parent with an inner Builder, then lays the entry's own
    // name, active flag and placement over it.
    Node* BuildTemplate(const JsonValue& entry, const JsonValue& keyValue, Node* parent) {
        const std::string* key = keyValue.StringIf();
        if (!key) {
            Log::Warning("template key in \"" + ctx.source + "\" is not text; skipped");
            return nullptr;
        }
        if (depth_ >= kMaxTemplateDepth) {
            Log::Error("template \"" + *key + "\" nests too deep in \"" + ctx.source +
                       "\"; skipped");
            return nullptr;
        }
        const JsonValue* doc = FindTemplate(*key);
        const JsonValue* root = doc && doc->IsObject() ? doc->Find("root") : nullptr;
        if (!root) {
            Log::Warning("template \"" + *key + "\" used in \"" + ctx.source +
                         "\" not found; skipped");
            return nullptr;
        }
        Builder inner(*key, depth_ + 1);
        Node* n = inner.BuildNode(*root, parent);
        // Resolved against the inner ids before the inner Builder goes away. It also runs when no
        // root came back.
        inner.ctx.ResolveFixups();
        if (!n) return nullptr;
        // The root may already have an id inside the template; this one belongs to the outer
        // document, whose references can reach the root but not the objects below it.
        Register(entry, n);
        if (const JsonValue* name = entry.Find("name"); name && name->StringIf())
            n->SetName(*name->StringIf());
        // Sets true as well as false, since ApplyPlacement acts only on false and could not switch
        // on a root that the template stores as inactive.
        if (const JsonValue* a = entry.Find("active"); a && a->IsBool())
            n->SetActive(a->BoolOr(true));
        ApplyPlacement(entry, n);
        return n;
    }

    int depth_;
};

// ---- writing ----------------------------------------------------------------------

void AssignIds(const Node* n, ObjectFieldContext& ctx, int64_t& next) {
    ctx.idOf[n] = next++;
    for (auto& c : n->Components()) ctx.idOf[c.get()] = next++;
    for (int i = 0; i < n->ChildCount(); ++i) AssignIds(n->GetChild(i), ctx, next);
}

// Writes the keys that BuildNode reads. Without ids the context's idOf map is not consulted for
// nodes or components, so Dump can pass an empty context.
JsonValue WriteNode(const Node* n, ObjectFieldContext& ctx, bool withIds, bool deep) {
    FieldIO io(&ctx);
    JsonValue out = JsonValue::MakeObject();
    if (withIds) out.Set("id", ctx.idOf[n]);
    out.Set("name", n->Name());
    out.Set("active", n->ActiveSelf());
    Vec3 euler = n->LocalEulerAngles();
    out.Set("position", FieldCodec<Vec3>::Write(n->LocalPosition(), io));
    out.Set("rotation", FieldCodec<Vec3>::Write(euler, io));
    out.Set("scale", FieldCodec<Vec3>::Write(n->LocalScale(), io));
    JsonValue comps = JsonValue::MakeArray();
    for (auto& c : n->Components()) {
        // A component on its way out is left out, so a clone does not bring it back.
        if (c->IsDestroying()) continue;
        std::string type = c->TypeName();
        JsonValue entry = JsonValue::MakeObject();
        entry.Set("type", type);
        if (withIds) entry.Set("id", ctx.idOf[c.get()]);
        // A type without a writer still gets an entry with its type name, so a build from this
        // document creates the component without setting fields.
        if (const ComponentTypes::Info* info = ComponentTypes::Find(type); info && info->write) {
            io.PushKey(n->Name());
            io.PushKey(type);
            entry.Set("fields", info->write(*c, io));
            // Two pops match the two pushes, since the same io serves the next component.
            io.Pop();
            io.Pop();
        }
        comps.Push(std::move(entry));
    }
    out.Set("components", std::move(comps));
    if (deep) {
        JsonValue kids = JsonValue::MakeArray();
        for (int i = 0; i < n->ChildCount(); ++i)
            kids.Push(WriteNode(n->GetChild(i), ctx, withIds, deep));
        out.Set("children", std::move(kids));
    }
    return out;
}

// Shared end of Instantiate and Clone: builds under a hold, resolves references, then starts the
// creation hooks, which therefore see a complete tree.
Node* BuildRoot(Builder& b, const JsonValue& root, Node* parent) {
    Engine& e = Engine::Get();
    // Must be read before the hold below is taken, or it would report that one.
    bool outerHold = e.LifecycleHeld();
    Node* n;
    {
        // The inner scope releases this hold before the creation pass runs.
        Engine::LifecycleHold hold(e);
        n = b.BuildNode(root, parent);
        b.ctx.ResolveFixups();
    }
    // Inside a scene build the scene's own creation pass covers this subtree.
    if (n && !outerHold) e.RunCreationPass({n});
    return n;
}

}  // namespace

bool SceneFile::BuildScene(const JsonValue& doc, Scene& scene, std::string_view sourceName) {
    (void)scene;  // new roots land in the scene being built
    const JsonValue* objects = doc.IsObject() ? doc.Find("objects") : nullptr;
    if (!objects || !objects->IsArray()) {
        Log::Error("\"" + std::string(sourceName) + "\" is not a scene file");
        return false;
    }
    // All roots are described before the first is built, because a call in one root may name a
    // method of a type that appears only in a later root.
    for (const JsonValue& root : *objects->ArrayIf()) DescribeTypesIn(root, 0);
    Builder b(sourceName, 0);
    for (const JsonValue& root : *objects->ArrayIf()) b.BuildNode(root, nullptr);
    // One Builder serves all roots, so references may cross from one root to another; they are
    // resolved once, after the last root.
    b.ctx.ResolveFixups();
    return true;
}

Node* SceneFile::Instantiate(const JsonValue& templateDoc, Node* parent,
                             std::string_view sourceName) {
    const JsonValue* root = templateDoc.IsObject() ? templateDoc.Find("root") : nullptr;
    if (!root) {
        Log::Error("\"" + std::string(sourceName) + "\" is not a template");
        return nullptr;
    }
    DescribeTypesIn(*root, 0);
    Builder b(sourceName, 0);
    return BuildRoot(b, *root, parent);
}

Node* SceneFile::Instantiate(std::string_view templateKey, Node* parent) {
    const JsonValue* doc = FindTemplate(templateKey);
    if (!doc) {
        Log::Error("template \"" + std::string(templateKey) + "\" not found");
        return nullptr;
    }
    // The key doubles as the source name in log lines.
    return Instantiate(*doc, parent, templateKey);
}

// Carries over what WriteNode writes: name, active flag, placement, children and the fields that
// each type's writer covers. Other runtime state of a component is not copied.
Node* SceneFile::Clone(const Node* original, Node* parent) {
    if (!original) return nullptr;
    ObjectFieldContext writer;
    // Both contexts need liveRefs: the writer to put references outside the subtree down as live
    // handles, the builder to accept them when reading back.
    writer.liveRefs = true;
    int64_t next = 1;
    AssignIds(original, writer, next);
    JsonValue root = WriteNode(original, writer, true, true);
    Builder b("copy of " + original->Name(), 0);
    b.ctx.liveRefs = true;
    // Handed over before the build, so sprites written through the writer's table can be found
    // again while fields are read.
    b.ctx.spriteTable = writer.spriteTable;
    return BuildRoot(b, root, parent);
}

void SceneFile::SetTemplateResolver(std::function<const JsonValue*(std::string_view key)> r) {
    TemplateResolver() = std::move(r);
}

// Written without ids and with liveRefs off, unlike a clone. A null node gives a default
// JsonValue.
JsonValue SceneFile::Dump(const Node* node, bool deep) {
    if (!node) return JsonValue();
    ObjectFieldContext ctx;
    return WriteNode(node, ctx, false, deep);
}

}  // namespace engine
