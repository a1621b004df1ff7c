/*
 * Converts colours, sprites, object references and authored calls between JSON and live fields.
 * References are read in two steps: ReadRef queues a fixup holding the id and a setter, and
 * ResolveFixups runs the setters once the context's id table is filled. When the context has
 * liveRefs set, writing uses object slots and indexes into a sprite table instead of names, which
 * can be read back only in the same process with that context's data. Malformed input is reported
 * through FieldIO.
 */
#include "engine/content/FieldKinds.h"

#include <cstdlib>

#include "engine/core/Log.h"

namespace engine {

namespace {
// A function-local static is built on first use, so a resolver can be installed even during static
// initialisation of another source file.
SpriteResolver& Resolver() {
    static SpriteResolver r;
    return r;
}
}  // namespace

void SetSpriteResolver(SpriteResolver resolver) {
    Resolver() = std::move(resolver);
}

// Null stands for an empty key, for no resolver installed and for a key the resolver did not find;
// callers cannot tell these apart.
SpritePtr ResolveSprite(std::string_view key) {
    if (key.empty() || !Resolver()) return nullptr;
    return Resolver()(key);
}

void ObjectFieldContext::ResolveFixups() {
    for (auto& f : fixups) {
        auto it = byId.find(f.id);
        Object* target = it == byId.end() ? nullptr : it->second;
        if (!target) {
            Log::Warning("reference " + std::to_string(f.id) + " of '" + f.path + "' in \"" +
                         source + "\" names nothing; left empty");
            // Clears the field explicitly, so it cannot keep a value it held before the read.
            f.assign(nullptr);
            continue;
        }
        if (!f.assign(target))
            Log::Warning("reference " + std::to_string(f.id) + " of '" + f.path + "' in \"" +
                         source + "\" has the wrong type; left empty");
    }
    // The setters hold pointers into the objects being read, so they are dropped once used; a
    // second call then does nothing.
    fixups.clear();
}

namespace detail {

// Accepts from `minimum` to `n` numbers. Elements are checked before the first write, so a refused
// array leaves `out` untouched, and slots past the end of a short array keep what the caller put
// there.
bool ReadFloats(const JsonValue& in, float* out, size_t n, size_t minimum, FieldIO& io,
                const char* what) {
    const JsonValue::Array* a = in.ArrayIf();
    if (!a || a->size() < minimum || a->size() > n) return io.Mismatch(in, what);
    for (const JsonValue& v : *a)
        if (!v.IsNumber()) return io.Mismatch(in, what);
    for (size_t i = 0; i < a->size(); ++i) out[i] = static_cast<float>((*a)[i].NumberOr(0));
    return true;
}

JsonValue WriteFloats(const float* v, size_t n) {
    JsonValue::Array a;
    a.reserve(n);
    for (size_t i = 0; i < n; ++i) a.emplace_back(v[i]);
    return JsonValue(std::move(a));
}

// An id known to the context wins, so a reference inside the written set points at the matching
// object on reading. The slot form covers targets outside that set during a clone.
JsonValue WriteRef(const Object* target, FieldIO& io) {
    if (!target) return JsonValue();
    auto* ctx = io.ContextAs<ObjectFieldContext>();
    if (ctx) {
        auto it = ctx->idOf.find(target);
        if (it != ctx->idOf.end()) {
            JsonValue o = JsonValue::MakeObject();
            o.Set("ref", it->second);
            return o;
        }
        if (ctx->liveRefs) {
            JsonValue o = JsonValue::MakeObject();
            JsonValue::Array live{JsonValue(static_cast<int64_t>(target->SlotIndex())),
                                  JsonValue(static_cast<int64_t>(target->SlotGeneration()))};
            o.Set("live", JsonValue(std::move(live)));
            return o;
        }
    }
    // Outside a clone: a readable description, for dumps.
    JsonValue o = JsonValue::MakeObject();
    // This form is one-way: it has neither "ref" nor "live", so ReadRef refuses it.
    if (auto* n = dynamic_cast<const Node*>(target)) {
        o.Set("object", n->Path());
    } else if (auto* c = dynamic_cast<const Component*>(target)) {
        o.Set("object", c->GetNode()->Path());
        o.Set("component", c->TypeName());
    }
    return o;
}

// True means the reference was well formed, not that a target was set. `assign` may run at once
// (live form) or much later from ResolveFixups, so whatever it captures must stay valid until
// then.
bool ReadRef(const JsonValue& in, std::function<bool(Object*)> assign, FieldIO& io) {
    if (!in.IsObject()) return io.Mismatch(in, "{\"ref\": id}");
    auto* ctx = io.ContextAs<ObjectFieldContext>();
    if (const JsonValue* live = in.Find("live")) {
        // Written by a clone of live objects in this process.
        if (!ctx || !ctx->liveRefs) return io.Mismatch(in, "{\"ref\": id}");
        const JsonValue::Array* a = live->ArrayIf();
        if (!a || a->size() != 2) return io.Mismatch(in, "{\"live\": [slot, generation]}");
        Object* o = Object::Resolve(static_cast<uint32_t>((*a)[0].IntOr(0)),
                                    static_cast<uint32_t>((*a)[1].IntOr(0)));
        if (!assign(o)) io.Warn("reference has the wrong type; left empty");
        return true;
    }
    const JsonValue* ref = in.Find("ref");
    if (!ref || !ref->IsInt()) return io.Mismatch(in, "{\"ref\": id}");
    if (!ctx) {
        io.Warn("reference outside a scene file; left empty");
        return true;
    }
    // The path is recorded now because the warnings in ResolveFixups come after the reader has
    // moved on.
    ctx->fixups.push_back({ref->IntOr(0), std::move(assign), io.Path()});
    return true;
}

// `root` must not be null. The callback returns false from the first match on; the result is null
// when no visited node has the name.
Node* FindNamed(Node* root, std::string_view name) {
    Node* found = nullptr;
    root->Visit([&](Node* n) {
        if (n->Name() == name) found = n;
        return !found;
    });
    return found;
}

}  // namespace detail

bool FieldCodec<Color>::Read(const JsonValue& in, Color& out, FieldIO& io) {
    if (const std::string* s = in.StringIf()) {
        const std::string& t = *s;
        if ((t.size() != 7 && t.size() != 9) || t[0] != '#') return io.Mismatch(in, "#RRGGBB[AA]");
        float parts[4] = {0, 0, 0, 1};
        // Seven characters give three rounds and nine give four, so "#FF8000" becomes 1, 128/255
        // (about 0.502), 0 and keeps the preset alpha of 1.
        for (size_t i = 0; i * 2 + 1 < t.size(); ++i) {
            char buf[3] = {t[1 + i * 2], t[2 + i * 2], 0};
            char* end = nullptr;
            long v = std::strtol(buf, &end, 16);
            if (end != buf + 2) return io.Mismatch(in, "#RRGGBB[AA]");
            parts[i] = static_cast<float>(v) / 255.0f;
        }
        out = {parts[0], parts[1], parts[2], parts[3]};
        return true;
    }
    // Alpha starts at 1 rather than at out.a, so [1, 0, 0] is opaque whatever the colour was
    // before.
    float f[4] = {out.r, out.g, out.b, 1};
    if (!detail::ReadFloats(in, f, 4, 3, io, "[r, g, b, a] or \"#RRGGBB\"")) return false;
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

JsonValue FieldCodec<SpritePtr>::Write(const SpritePtr& s, FieldIO& io) {
    if (!s) return JsonValue();
    if (auto* ctx = io.ContextAs<ObjectFieldContext>(); ctx && ctx->liveRefs) {
        JsonValue o = JsonValue::MakeObject();
        // The index is the table size before the push, so the first sprite written gets 0. The
        // table's own pointer is what Read hands back.
        o.Set("liveSprite", static_cast<int64_t>(ctx->spriteTable.size()));
        ctx->spriteTable.push_back(s);
        return o;
    }
    return JsonValue(s->Name());
}

bool FieldCodec<SpritePtr>::Read(const JsonValue& in, SpritePtr& out, FieldIO& io) {
    if (const std::string* key = in.StringIf()) {
        out = ResolveSprite(*key);
        // An unknown key still counts as read, with a null sprite and a warning; an empty string
        // clears the sprite silently.
        if (!out && !key->empty()) io.Warn("sprite \"" + *key + "\" not found; none shown");
        return true;
    }
    if (const JsonValue* idx = in.IsObject() ? in.Find("liveSprite") : nullptr) {
        auto* ctx = io.ContextAs<ObjectFieldContext>();
        // A non-integer index becomes -1, fails the range check below and ends in the mismatch.
        int64_t i = idx->IntOr(-1);
        if (ctx && i >= 0 && i < static_cast<int64_t>(ctx->spriteTable.size())) {
            out = ctx->spriteTable[static_cast<size_t>(i)];
            return true;
        }
    }
    return io.Mismatch(in, "sprite key");
}

JsonValue FieldCodec<AuthoredCalls>::Write(const AuthoredCalls& calls, FieldIO& io) {
    JsonValue out = JsonValue::MakeArray();
    for (const auto& c : calls.Calls()) {
        JsonValue e = JsonValue::MakeObject();
        e.Set("target", detail::WriteRef(c.target.Get(), io));
        e.Set("method", c.method);
        out.Push(std::move(e));
    }
    return out;
}

// Replaces the whole list. A malformed entry is skipped with a warning and the rest are still
// read.
bool FieldCodec<AuthoredCalls>::Read(const JsonValue& in, AuthoredCalls& out, FieldIO& io) {
    const JsonValue::Array* a = in.ArrayIf();
    if (!a) return io.Mismatch(in, "[{\"target\": {\"ref\": id}, \"method\": name}]");
    out.Clear();
    for (size_t i = 0; i < a->size(); ++i) {
        const JsonValue& e = (*a)[i];
        io.PushIndex(i);
        const JsonValue* target = e.IsObject() ? e.Find("target") : nullptr;
        const JsonValue* method = e.IsObject() ? e.Find("method") : nullptr;
        const std::string* name = method ? method->StringIf() : nullptr;
        if (!target || !name || name->empty()) {
            io.Warn("call needs a target and a method; skipped");
            io.Pop();
            continue;
        }
        // An unknown method name only warns; the call is kept.
        if (!AuthoredMethods::Has(*name)) io.Warn("no type has the method \"" + *name + "\"");
        out.Add(nullptr, *name);
        AuthoredCalls* list = &out;
        // Taken from the list rather than from `i`, because skipped entries shift it: if the
        // second of three is malformed, the third has i = 2 but index 1. An index also survives
        // later Add calls that may move the elements. The list must stay in place and in order
        // until ResolveFixups has run.
        size_t index = out.Count() - 1;
        detail::ReadRef(
            *target,
            [list, index](Object* o) {
                list->Calls()[index].target = o;
                return true;
            },
            io);
        io.Pop();
    }
    return true;
}

}  // namespace engine
