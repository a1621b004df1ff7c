/*
 * Holds the process-wide tables that turn a component name into a factory, and a type into its
 * name or part finder. Each access goes through Reg, which first lets waiting types register
 * themselves.
 */
#include "engine/core/ComponentRegistry.h"

#include <cxxabi.h>

#include <atomic>
#include <cstdlib>
#include <map>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Registry {
    std::map<std::string, ComponentRegistry::Factory, std::less<>> byName;
    std::unordered_map<std::type_index, std::string> names;
    std::unordered_map<std::type_index, ComponentRegistry::PartFinder> partFinders;
};

// Constant initialization makes this usable from static constructors in other source files,
// whatever order they run in.
constinit std::atomic<void (*)()> gPendingTypes{nullptr};

// Every entry point: types enlisted but not yet registered go in first.
Registry& Reg() {
    // Registrations made by `pending` come back through Reg, so it is entered again while it works
    // and must cope with that.
    if (auto* pending = gPendingTypes.load(std::memory_order_acquire)) pending();
    static Registry r;
    return r;
}

}  // namespace

void ComponentRegistry::SetPendingTypes(void (*registerPending)()) {
    gPendingTypes.store(registerPending, std::memory_order_release);
}

void ComponentRegistry::RegisterType(std::string name, std::type_index type, Factory factory) {
    Registry& r = Reg();
    // Copied here before the next line moves the name away. Registering a name again replaces its
    // factory.
    r.names[type] = name;
    r.byName[std::move(name)] = std::move(factory);
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) {
    Registry& r = Reg();
    auto it = r.byName.find(name);
    if (it == r.byName.end()) return nullptr;
    return it->second();
}

void ComponentRegistry::SetPartFinder(std::type_index type, PartFinder finder) {
    Reg().partFinders[type] = finder;
}

void ComponentRegistry::FindParts(Component& c) {
    Registry& r = Reg();
    if (r.partFinders.empty()) return;
    // typeid gives the exact dynamic type, so a finder set for a base class is not used for its
    // subclasses.
    auto it = r.partFinders.find(typeid(c));
    if (it != r.partFinders.end()) it->second(c);
}

bool ComponentRegistry::Has(std::string_view name) {
    Registry& r = Reg();
    return r.byName.find(name) != r.byName.end();
}

const std::string* ComponentRegistry::NameOf(std::type_index type) {
    Registry& r = Reg();
    auto it = r.names.find(type);
    return it == r.names.end() ? nullptr : &it->second;
}

std::string Component::TypeName() const {
    return ComponentRegistry::DisplayName(typeid(*this));
}

std::string ComponentRegistry::DisplayName(std::type_index type) {
    if (const std::string* n = NameOf(type)) return *n;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates with malloc, so free releases it; a null result is fine here.
    std::free(demangled);
    // Drop namespaces: the game's type names are plain class names.
    if (auto p = out.rfind("::"); p != std::string::npos) out = out.substr(p + 2);
    // A type game::Door with no registered name is shown as "Door".
    return out;
}

}  // namespace engine
