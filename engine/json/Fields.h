#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/FieldCodec.h"
#include "engine/json/FieldIO.h"
#include "engine/json/JsonValue.h"

namespace engine {

// The one declaration of a record's (or component's) fields, serving both
// directions:
//
//   static void Describe(engine::Fields<PlayerBasic>& f) {
//       f.Field("gold", &PlayerBasic::gold);
//   }
//
// Writing gives an object whose keys are the field names in declaration
// order. Reading matches keys by name in any order; a missing key or a null
// keeps the field's current value (the constructor default); an undeclared
// key is ignored; a value of the wrong kind is logged with the field's path
// and keeps the current value.
//
// Hooks, found at compile time: `void OnBeforeSerialize() const` runs before
// writing (const: writing never changes the record; a cache it fills is
// mutable), `void OnAfterDeserialize()` after reading.
template <class T>
class Fields {
public:
    // `member` may belong to a base class of T.
    template <class M, class C>
    Fields& Field(std::string_view name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "member of another class");
        static_assert(HasFieldCodec<M>,
                      "no FieldCodec for this member type: specialize engine::FieldCodec");
        Add(name, std::make_unique<MemberEntry<M>>(static_cast<M T::*>(member)));
        return *this;
    }

    // Declares the fields of described base class B at this point, normally
    // first, as base fields come first in the document.
    template <class B>
    Fields& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>, "B is not a base of T");
        static_assert(DescribedRecord<B>, "B has no Describe(Fields<B>&)");
        const Fields<B>& base = Fields<B>::Get();
        for (const auto& slot : base.slots_) {
            Add(slot.name, std::make_unique<BaseEntry<B>>(slot.entry.get()));
        }
        return *this;
    }

    // T's declaration, built once from T::Describe.
    static const Fields& Get() {
        static const Fields instance = [] {
            Fields f;
            T::Describe(f);
            f.BuildIndex();
            return f;
        }();
        return instance;
    }

    // Field names in declaration order.
    size_t Count() const { return slots_.size(); }
    const std::string& NameAt(size_t i) const { return slots_[i].name; }

    JsonValue Write(const T& obj, FieldIO& io) const {
        if constexpr (requires(T & t) { t.OnBeforeSerialize(); }) {
            static_assert(
                requires(const T& t) { t.OnBeforeSerialize(); },
                "OnBeforeSerialize must be const; make what it fills mutable");
            obj.OnBeforeSerialize();
        }
        JsonValue::Object out;
        out.reserve(slots_.size());
        for (const Slot& s : slots_) {
            io.PushKey(s.name);
            out.emplace_back(s.name, s.entry->Write(obj, io));
            io.Pop();
        }
        return JsonValue(std::move(out));
    }

    // False, with nothing changed and no hook run, when `in` is not an
    // object; otherwise true, whatever single fields had to keep defaults.
    bool Read(const JsonValue& in, T& obj, FieldIO& io) const {
        const JsonValue::Object* members = in.ObjectIf();
        if (!members) return io.Mismatch(in, "object");
        for (const auto& [key, value] : *members) {
            const Slot* s = Find(key);
            if (!s || value.IsNull()) continue;
            io.PushKey(s->name);
            if (!s->entry->Read(value, obj, io)) io.ReportFailedValue();
            io.Pop();
        }
        if constexpr (requires(T & t) { t.OnAfterDeserialize(); }) obj.OnAfterDeserialize();
        return true;
    }

private:
    template <class>
    friend class Fields;

    struct Entry {
        virtual ~Entry() = default;
        virtual JsonValue Write(const T& obj, FieldIO& io) const = 0;
        virtual bool Read(const JsonValue& in, T& obj, FieldIO& io) const = 0;
    };

    template <class M>
    struct MemberEntry final : Entry {
        explicit MemberEntry(M T::*m) : member(m) {}
        JsonValue Write(const T& obj, FieldIO& io) const override {
            return FieldCodec<M>::Write(obj.*member, io);
        }
        bool Read(const JsonValue& in, T& obj, FieldIO& io) const override {
            return FieldCodec<M>::Read(in, obj.*member, io);
        }
        M T::*member;
    };

    template <class B>
    struct BaseEntry final : Entry {
        explicit BaseEntry(const typename Fields<B>::Entry* e) : inner(e) {}
        JsonValue Write(const T& obj, FieldIO& io) const override {
            return inner->Write(static_cast<const B&>(obj), io);
        }
        bool Read(const JsonValue& in, T& obj, FieldIO& io) const override {
            return inner->Read(in, static_cast<B&>(obj), io);
        }
        const typename Fields<B>::Entry* inner;  // owned by Fields<B>::Get(), which never dies
    };

    struct Slot {
        std::string name;
        std::unique_ptr<Entry> entry;
    };

    void Add(std::string_view name, std::unique_ptr<Entry> entry) {
        // A second field of the same name would write a duplicate key, which
        // makes the whole document unreadable.
        for (const Slot& s : slots_) {
            if (s.name == name) {
                Log::Error("Fields: field '" + std::string(name) + "' declared twice; ignored");
                return;
            }
        }
        slots_.push_back(Slot{std::string(name), std::move(entry)});
    }

    void BuildIndex() {
        byName_.resize(slots_.size());
        for (size_t i = 0; i < slots_.size(); ++i) byName_[i] = i;
        std::sort(byName_.begin(), byName_.end(),
                  [this](size_t a, size_t b) { return slots_[a].name < slots_[b].name; });
    }

    const Slot* Find(std::string_view key) const {
        auto it =
            std::lower_bound(byName_.begin(), byName_.end(), key,
                             [this](size_t i, std::string_view k) { return slots_[i].name < k; });
        if (it == byName_.end() || slots_[*it].name != key) return nullptr;
        return &slots_[*it];
    }

    std::vector<Slot> slots_;     // declaration order
    std::vector<size_t> byName_;  // indices into slots_, sorted by name
};

// Whole-document entry points, for described records and any other kind
// with a FieldCodec. `context` is handed to codecs through FieldIO.

template <class T>
JsonValue ToJsonValue(const T& value, FieldContext* context = nullptr) {
    static_assert(HasFieldCodec<T>, "no FieldCodec for this type");
    FieldIO io(context);
    return FieldCodec<T>::Write(value, io);
}

// Compact JSON text.
template <class T>
std::string ToJson(const T& value, FieldContext* context = nullptr) {
    return ToJsonValue(value, context).Dump();
}

// Fails, leaving `out` unchanged, only when the top level has the wrong kind
// (a record needs an object). Fields of the wrong kind below that are logged
// and keep their values; the read still succeeds.
template <class T>
JsonStatus FromJsonValue(const JsonValue& in, T& out, FieldContext* context = nullptr) {
    static_assert(HasFieldCodec<T>, "no FieldCodec for this type");
    FieldIO io(context);
    if (FieldCodec<T>::Read(in, out, io)) return {};
    return {false, io.TakeMismatch()};
}

// Fails, leaving `out` unchanged, on malformed text (with the parser's
// message) or a top level of the wrong kind.
template <class T>
JsonStatus FromJson(std::string_view text, T& out, FieldContext* context = nullptr) {
    JsonResult<JsonValue> parsed = JsonValue::Parse(text);
    if (!parsed) return {false, std::move(parsed.error)};
    return FromJsonValue(parsed.value, out, context);
}

}  // namespace engine
