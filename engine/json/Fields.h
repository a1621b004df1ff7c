#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/FieldCodec.h"
#include "engine/json/FieldIO.h"
#include "engine/json/FieldRules.h"
#include "engine/json/JsonValue.h"

namespace engine {

class Node;

// Where a part of a component is looked for, from the component's node.
enum class PartSearch {
    Path,   // a path of child names, as Node::Find reads it
    Named,  // the first node of that name, the node itself included, in pre-order
    Below,  // the first of the part's type on the node or below, inactive ones included
};

// How a part is found when the file leaves it unset; specialised for handles
// in engine/content/FieldKinds.h.
template <class M>
struct PartLookup;

template <class M>
concept FindablePart = requires(M& m, const M& cm, Node* root, PartSearch search,
                                std::string_view key) {
    { PartLookup<M>::IsSet(cm) } -> std::same_as<bool>;
    // Fills `m` from what the search finds; false when no node is there.
    { PartLookup<M>::Find(m, root, search, key) } -> std::same_as<bool>;
};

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
// and keeps the current value. A reader that collects its errors
// (FieldIO::CollectInto) gets them instead of the log lines.
//
// Rules (FieldRules.h) given after the member bound its values; a record
// may also declare lists that must stay parallel, and a strict record (a
// document's top level) counts a missing or an undeclared member as an
// error for a collecting reader.
//
// Hooks, found at compile time: `void OnBeforeSerialize() const` runs before
// writing (const: writing never changes the record; a cache it fills is
// mutable), `void OnAfterDeserialize()` after reading.
template <class T>
class Fields {
public:
    // What Field returns: a component's handle field may name where its part
    // is found when the file leaves it unset,
    //
    //   f.Field("img_Sou", &P::img_Sou).OrFind("main/img_Sou");
    //
    // a path below the component's node, as Node::Find reads it. The engine
    // fills unset parts just before the component's OnCreate (see
    // engine::FindParts for a component used before that); a part set in the
    // file wins. A handle to a node takes the node, any other handle the
    // node's component of its type.
    template <class M>
    class Declared {
    public:
        Declared(Fields& f, M T::*member, std::string_view name)
            : fields_(f), member_(member), name_(name) {}

        Declared& OrFind(std::string_view path) { return Add(PartSearch::Path, path); }
        // The first node named `name`, the component's own node included, at
        // any depth.
        Declared& OrFindNamed(std::string_view name) { return Add(PartSearch::Named, name); }
        // The first of its kind on the node or below it, inactive ones included.
        Declared& OrFindBelow() { return Add(PartSearch::Below, ""); }
        // Nothing at the path is logged, as "<Type> "<node>" has no child
        // "<path>"".
        Declared& LogIfMissing() {
            if (!fields_.parts_.empty()) fields_.parts_.back()->logMissing = true;
            return *this;
        }
        // A part a layout may lack by design: not reported by UnsetParts.
        Declared& Optional() {
            if (!fields_.parts_.empty()) fields_.parts_.back()->optional = true;
            return *this;
        }

    private:
        Declared& Add(PartSearch search, std::string_view key) {
            static_assert(FindablePart<M>, "only a handle field is found as a part");
            fields_.AddPart(member_, name_, search, std::string(key));
            return *this;
        }

        Fields& fields_;
        M T::*member_;
        std::string name_;
    };

    // `member` may belong to a base class of T.
    template <class M, class C>
    Declared<M> Field(std::string_view name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "member of another class");
        static_assert(HasFieldCodec<M>,
                      "no FieldCodec for this member type: specialize engine::FieldCodec");
        Add(name, std::make_unique<MemberEntry<M>>(static_cast<M T::*>(member)));
        return Declared<M>(*this, static_cast<M T::*>(member), name);
    }

    // A field whose read value must keep `rules`, tried in order; see
    // FieldRules.h.
    template <class M, class C, class... Rules>
    requires(sizeof...(Rules) > 0) Declared<M> Field(std::string_view name, M C::*member,
                                                     Rules... rules) {
        static_assert(std::is_base_of_v<C, T>, "member of another class");
        static_assert(HasFieldCodec<M>,
                      "no FieldCodec for this member type: specialize engine::FieldCodec");
        Add(name, std::make_unique<CheckedEntry<M, Rules...>>(static_cast<M T::*>(member),
                                                              std::move(rules)...));
        return Declared<M>(*this, static_cast<M T::*>(member), name);
    }

    // A part the class always finds and no file sets (no field is declared).
    template <class M, class C>
    Declared<M> Part(std::string_view path, M C::*member) {
        static_assert(std::is_base_of_v<C, T>, "member of another class");
        Declared<M> d(*this, static_cast<M T::*>(member), "");
        d.OrFind(path);
        return d;
    }

    size_t PartCount() const { return parts_.size(); }

    // Fills the declared parts of `obj` that are unset, in declaration order.
    void FindParts(T& obj) const {
        for (const auto& p : parts_) p->Find(obj);
    }

    // The declared parts of `obj` still unset after finding them, optional
    // ones aside, as "field (where)" or "(where)".
    std::vector<std::string> UnsetParts(T& obj) const {
        std::vector<std::string> out;
        for (const auto& p : parts_) {
            p->Find(obj);
            if (p->optional || p->IsSet(obj)) continue;
            std::string where = p->search == PartSearch::Path    ? p->key
                                : p->search == PartSearch::Named ? "named " + p->key
                                                                 : "below";
            where = "(" + where + ")";
            out.push_back(p->label.empty() ? where : p->label + " " + where);
        }
        return out;
    }

    // Two declared lists of equal length (one entry per position). After a
    // read in which they differ, both take their defaults; with
    // `secondMayBeEmpty` the second may also be empty (not filled yet).
    template <class A, class B, class C1, class C2>
    Fields& Parallel(std::vector<A> C1::*first, std::vector<B> C2::*second,
                     bool secondMayBeEmpty = false) {
        static_assert(std::is_default_constructible_v<T>, "defaults come from a new record");
        auto a = static_cast<std::vector<A> T::*>(first);
        auto b = static_cast<std::vector<B> T::*>(second);
        const std::string* nameA = NameOf(a);
        const std::string* nameB = NameOf(b);
        if (!nameA || !nameB) {
            Log::Error("Fields: Parallel names a list that is not a declared field; ignored");
            return *this;
        }
        rules_.push_back(
            std::make_unique<ParallelRule<A, B>>(a, b, *nameA, *nameB, secondMayBeEmpty));
        return *this;
    }

    // Every declared member is expected and no other: for a collecting
    // reader a missing (or null) member and an undeclared key are errors.
    // The read itself is unchanged: defaults stay, unknown keys are skipped.
    Fields& Strict() {
        strict_ = true;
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
        for (const auto& part : base.parts_) parts_.push_back(std::make_unique<BasePart<B>>(*part));
        bases_.emplace_back(typeid(B));
        return *this;
    }
    // The described bases declared with Base(), in order.
    const std::vector<std::type_index>& Bases() const { return bases_; }

    // A method without arguments that scene files may wire to events; it is
    // bound under `name` when T is registered as a component type. Methods of
    // a base are bound through the base's own registration, not through Base().
    template <class C>
    Fields& Method(std::string_view name, void (C::*method)()) {
        static_assert(std::is_base_of_v<C, T>, "method of another class");
        methods_.push_back({std::string(name), static_cast<void (T::*)()>(method)});
        return *this;
    }

    struct BoundMethod {
        std::string name;
        void (T::*method)();
    };
    const std::vector<BoundMethod>& Methods() const { return methods_; }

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
        const bool strict = strict_ && io.Collecting();
        std::vector<bool> seen(strict ? slots_.size() : 0, false);
        for (const auto& [key, value] : *members) {
            const Slot* s = Find(key);
            if (!s) {
                if (strict) {
                    io.PushKey(key);
                    io.Fault(FieldError::Kind::Unknown, "not a member");
                    io.Pop();
                }
                continue;
            }
            if (value.IsNull()) continue;
            if (strict) seen[static_cast<size_t>(s - slots_.data())] = true;
            io.PushKey(s->name);
            if (!s->entry->Read(value, obj, io)) io.ReportFailedValue();
            io.Pop();
        }
        if (strict) {
            for (size_t i = 0; i < slots_.size(); ++i) {
                if (seen[i]) continue;
                io.PushKey(slots_[i].name);
                io.Fault(FieldError::Kind::Missing, "missing; defaults kept");
                io.Pop();
            }
        }
        for (const auto& rule : rules_) rule->Check(obj, io);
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

    // An entry that knows its member, so rules can name it.
    template <class M>
    struct TypedEntry : Entry {
        explicit TypedEntry(M T::*m) : member(m) {}
        JsonValue Write(const T& obj, FieldIO& io) const override {
            return FieldCodec<M>::Write(obj.*member, io);
        }
        M T::*member;
    };

    template <class M>
    struct MemberEntry final : TypedEntry<M> {
        using TypedEntry<M>::TypedEntry;
        bool Read(const JsonValue& in, T& obj, FieldIO& io) const override {
            return FieldCodec<M>::Read(in, obj.*(this->member), io);
        }
    };

    // Reads into a copy, so that a refused value leaves the default in place.
    template <class M, class... Rules>
    struct CheckedEntry final : TypedEntry<M> {
        CheckedEntry(M T::*m, Rules... r) : TypedEntry<M>(m), rules(std::move(r)...) {}
        bool Read(const JsonValue& in, T& obj, FieldIO& io) const override {
            M value = obj.*(this->member);
            if (!FieldCodec<M>::Read(in, value, io)) return false;
            const bool keep = std::apply(
                [&](const Rules&... r) { return (ApplyRule(r, value, io) && ...); }, rules);
            // A refused value was reported by its rule; the default stays.
            if (keep) obj.*(this->member) = std::move(value);
            return true;
        }
        std::tuple<Rules...> rules;
    };

    // False when the value is refused. Count is the one rule that clamps.
    template <class R, class V>
    static bool ApplyRule(const R& rule, V& value, FieldIO& io) {
        std::string why;
        const RuleVerdict verdict = rule.Check(value, why);
        if (verdict == RuleVerdict::Ok) return true;
        io.Fault(verdict == RuleVerdict::Clamped ? FieldError::Kind::Negative
                                                 : FieldError::Kind::OutOfRange,
                 why);
        return verdict == RuleVerdict::Clamped;
    }

    template <class R, class X>
    static bool ApplyRule(const Each<R>& each, std::vector<X>& list, FieldIO& io) {
        static_assert(!std::is_same_v<X, bool>, "no element rules for a list of bools");
        for (size_t i = 0; i < list.size(); ++i) {
            std::string why;
            const RuleVerdict verdict = each.rule.Check(list[i], why);
            if (verdict == RuleVerdict::Ok) continue;
            io.PushIndex(i);
            io.Fault(verdict == RuleVerdict::Clamped ? FieldError::Kind::Negative
                                                     : FieldError::Kind::OutOfRange,
                     why);
            io.Pop();
            if (verdict == RuleVerdict::Refused) list[i] = X{};
        }
        return true;
    }

    struct RecordRule {
        virtual ~RecordRule() = default;
        virtual void Check(T& obj, FieldIO& io) const = 0;
    };

    template <class A, class B>
    struct ParallelRule final : RecordRule {
        ParallelRule(std::vector<A> T::*a, std::vector<B> T::*b, std::string na, std::string nb,
                     bool emptyB)
            : first(a), second(b), nameA(std::move(na)), nameB(std::move(nb)), mayBeEmpty(emptyB) {}
        void Check(T& obj, FieldIO& io) const override {
            const size_t na = (obj.*first).size();
            const size_t nb = (obj.*second).size();
            if (na == nb || (mayBeEmpty && nb == 0)) return;
            io.PushKey(nameB);
            io.Fault(FieldError::Kind::OutOfRange, std::to_string(nb) + " elements against " +
                                                       std::to_string(na) + " in " + nameA +
                                                       "; both lists keep their defaults");
            io.Pop();
            T fresh{};
            obj.*first = std::move(fresh.*first);
            obj.*second = std::move(fresh.*second);
        }
        std::vector<A> T::*first;
        std::vector<B> T::*second;
        std::string nameA;
        std::string nameB;
        bool mayBeEmpty;
    };

    template <class M>
    const std::string* NameOf(M T::*member) const {
        for (const Slot& s : slots_) {
            if (auto* e = dynamic_cast<const TypedEntry<M>*>(s.entry.get());
                e && e->member == member)
                return &s.name;
        }
        return nullptr;
    }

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

    struct PartEntry {
        virtual ~PartEntry() = default;
        virtual void Find(T& obj) const = 0;
        virtual bool IsSet(const T& obj) const = 0;
        std::string label;  // the field's name; empty for a Part
        PartSearch search = PartSearch::Path;
        std::string key;  // the path or the name
        bool logMissing = false;
        bool optional = false;
    };

    template <class M>
    struct MemberPart final : PartEntry {
        explicit MemberPart(M T::*m) : member(m) {}
        void Find(T& obj) const override {
            if (IsSet(obj)) return;
            if (!PartLookup<M>::Find(obj.*member, obj.GetNode(), this->search, this->key) &&
                this->logMissing)
                Log::Error(obj.TypeName() + " \"" + obj.Name() + "\" has no child \"" + this->key +
                           "\"");
        }
        bool IsSet(const T& obj) const override { return PartLookup<M>::IsSet(obj.*member); }
        M T::*member;
    };

    template <class B>
    struct BasePart final : PartEntry {
        explicit BasePart(const typename Fields<B>::PartEntry& e) : inner(&e) {
            this->label = e.label;
            this->search = e.search;
            this->key = e.key;
            this->logMissing = e.logMissing;
            this->optional = e.optional;
        }
        void Find(T& obj) const override { inner->Find(static_cast<B&>(obj)); }
        bool IsSet(const T& obj) const override { return inner->IsSet(static_cast<const B&>(obj)); }
        const typename Fields<B>::PartEntry* inner;  // owned by Fields<B>::Get()
    };

    template <class M>
    void AddPart(M T::*member, const std::string& label, PartSearch search, std::string key) {
        auto p = std::make_unique<MemberPart<M>>(member);
        p->label = label;
        p->search = search;
        p->key = std::move(key);
        parts_.push_back(std::move(p));
    }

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

    std::vector<Slot> slots_;  // declaration order
    std::vector<BoundMethod> methods_;
    std::vector<std::type_index> bases_;
    std::vector<size_t> byName_;  // indices into slots_, sorted by name
    std::vector<std::unique_ptr<RecordRule>> rules_;
    std::vector<std::unique_ptr<PartEntry>> parts_;
    bool strict_ = false;
};

// Fills the parts `c` declares (Declared::OrFind, Fields::Part) that are
// still unset, for a component used before its OnCreate: a window filling
// its tiles while they are hidden.
template <class T>
void FindParts(T& c) {
    Fields<T>::Get().FindParts(c);
}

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

// As above, with every member error collected in `errors` rather than
// logged; a failed read adds one Unreadable error.
template <class T>
JsonStatus FromJsonValue(const JsonValue& in, T& out, FieldErrors& errors,
                         FieldContext* context = nullptr) {
    static_assert(HasFieldCodec<T>, "no FieldCodec for this type");
    FieldIO io(context);
    io.CollectInto(&errors);
    if (FieldCodec<T>::Read(in, out, io)) return {};
    JsonStatus failed{false, io.TakeMismatch()};
    errors.Add({{}, FieldError::Kind::Unreadable, failed.error});
    return failed;
}

// Fails, leaving `out` unchanged, on malformed text (with the parser's
// message) or a top level of the wrong kind.
template <class T>
JsonStatus FromJson(std::string_view text, T& out, FieldContext* context = nullptr) {
    JsonResult<JsonValue> parsed = JsonValue::Parse(text);
    if (!parsed) return {false, std::move(parsed.error)};
    return FromJsonValue(parsed.value, out, context);
}

template <class T>
JsonStatus FromJson(std::string_view text, T& out, FieldErrors& errors,
                    FieldContext* context = nullptr) {
    JsonResult<JsonValue> parsed = JsonValue::Parse(text);
    if (!parsed) {
        errors.Add({{}, FieldError::Kind::Unreadable, parsed.error});
        return {false, std::move(parsed.error)};
    }
    return FromJsonValue(parsed.value, out, errors, context);
}

}  // namespace engine
