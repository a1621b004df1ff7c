#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/AuthoredCalls.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/json/Fields.h"

namespace engine {

// Component types known to scene files: the type name, a factory and, for
// types with a Describe, their authored fields (one declaration per class,
// read from files and written by dumps and clones).
//
// A described type is registered at static initialisation by name only and
// describes itself on first use: found by name, or a method called on a
// component of its kind (a subclass included). Describing the game's every
// type at start touched most of its code, and a run meets a few of them.
class ComponentTypes {
public:
    struct Info {
        std::string name;
        std::vector<std::string> fields;  // declaration order
        // One per node (a rect transform): a file entry fills the one another
        // component already added instead of adding a second.
        bool unique = false;
        std::function<bool(Component&, const JsonValue&, FieldIO&)> read;
        std::function<JsonValue(const Component&, FieldIO&)> write;
        // The declared parts still unset once found (Fields::UnsetParts);
        // empty for a type that declares none.
        std::function<std::vector<std::string>(Component&)> unsetParts;
    };

    template <class T>
    static void Register(std::string name, bool unique = false) {
        static_assert(std::is_base_of_v<Component, T>);
        ComponentRegistry::Register<T>(name);
        Info info;
        info.name = std::move(name);
        info.unique = unique;
        if constexpr (DescribedRecord<T>) {
            ComponentRegistry::SetPartFinder(
                typeid(T), [](Component& c) { Fields<T>::Get().FindParts(static_cast<T&>(c)); });
            AddWaiting(std::move(info), typeid(T), &Describe<T>,
                       [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
        } else {
            Add(std::move(info));
        }
    }

    static const Info* Find(std::string_view name);

    // A type registered by QV_COMPONENT: enlisted during static
    // initialisation, registered at the first use of the registries.
    // Registering the game's thousand types one by one was a fifth of a
    // start before main; now the start does it while the content catalog
    // loads. Static storage, constant-initialised.
    struct Enlisted {
        const char* name;
        bool unique;
        void (*registerNow)(const char* name, bool unique);
        Enlisted* next;
    };
    template <class T>
    static void RegisterEnlisted(const char* name, bool unique) {
        Register<T>(name, unique);
    }
    static bool Enlist(Enlisted& e);
    // Registers every type enlisted so far, in the order enlisted; any use
    // of the registries does it first, so callers never need to.
    static void RegisterEnlistedTypes();

private:
    using Describer = void (*)(Info& info, int order);
    using KindTest = bool (*)(const Component& c);

    // What registering a described type did at once before: its fields,
    // readers and writers, and its methods bound (`order` keeps them where
    // the registration would have put them); its described bases too.
    template <class T>
    static void Describe(Info& info, int order) {
        const Fields<T>& f = Fields<T>::Get();
        for (const auto& m : f.Methods()) AuthoredMethods::Add<T>(m.name, m.method, order);
        for (size_t i = 0; i < f.Count(); ++i) info.fields.push_back(f.NameAt(i));
        info.read = [](Component& c, const JsonValue& in, FieldIO& io) {
            return Fields<T>::Get().Read(in, static_cast<T&>(c), io);
        };
        info.write = [](const Component& c, FieldIO& io) {
            return Fields<T>::Get().Write(static_cast<const T&>(c), io);
        };
        if (f.PartCount() > 0) {
            info.unsetParts = [](Component& c) {
                return Fields<T>::Get().UnsetParts(static_cast<T&>(c));
            };
        }
        for (std::type_index base : f.Bases()) DescribeType(base);
    }

    static void Add(Info info);
    static void AddWaiting(Info info, std::type_index type, Describer describe, KindTest isA);
    // Describes the registered type `type` if it waits.
    static void DescribeType(std::type_index type);
};

}  // namespace engine

// Registers component type T under its class name, at the end of T's source:
//
//   QV_COMPONENT(PassCollectBox);
//
// The type is enlisted during static initialisation, so the library holding
// it must be linked whole (the game's floors are). QV_UNIQUE_COMPONENT marks a
// type of which a node holds one (see Info::unique).
#define QV_COMPONENT(T) QV_COMPONENT_REGISTRATION_(T, false)
#define QV_UNIQUE_COMPONENT(T) QV_COMPONENT_REGISTRATION_(T, true)
#define QV_COMPONENT_REGISTRATION_(T, unique)                                 \
    namespace {                                                               \
    ::engine::ComponentTypes::Enlisted qvComponentEnlisted_##T{               \
        #T, unique, &::engine::ComponentTypes::RegisterEnlisted<T>, nullptr}; \
    [[maybe_unused]] const bool qvComponentRegistered_##T =                   \
        ::engine::ComponentTypes::Enlist(qvComponentEnlisted_##T);            \
    }                                                                         \
    static_assert(true, "")
