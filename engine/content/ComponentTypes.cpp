#include "engine/content/ComponentTypes.h"

#include <atomic>
#include <map>
#include <mutex>
#include <unordered_map>
#include <unordered_set>

namespace engine {
namespace {

struct Waiting {
    ComponentTypes::Info* info;
    void (*describe)(ComponentTypes::Info&, int);
    bool (*isA)(const Component&);
    int order;
};

struct Table {
    std::map<std::string, ComponentTypes::Info, std::less<>> byName;
    std::unordered_map<std::type_index, Waiting> waiting;
    std::map<std::string, std::type_index, std::less<>> waitingByName;
    // Classes of components whose every registered kind is described.
    std::unordered_set<std::type_index> kindsDescribed;
    // Describing one type describes its bases, from the same thread.
    std::recursive_mutex mutex;
};

Table& Types() {
    static Table t;
    return t;
}

// Describes the waiting type at `it`; the table's mutex is held.
void DescribeAt(Table& t, std::unordered_map<std::type_index, Waiting>::iterator it) {
    const Waiting w = it->second;
    t.waitingByName.erase(w.info->name);
    t.waiting.erase(it);
    w.describe(*w.info, w.order);
}

// Every type still waiting: a method name no described type has may be one
// of theirs.
bool DescribeAll() {
    ComponentTypes::RegisterEnlistedTypes();
    Table& t = Types();
    std::lock_guard lock(t.mutex);
    if (t.waiting.empty()) return false;
    while (!t.waiting.empty()) DescribeAt(t, t.waiting.begin());
    return true;
}

// Every waiting type that `c` is one of (its own and its registered bases),
// so that a call on it meets the entries it met when all were described.
void DescribeKindsOf(const Component& c) {
    ComponentTypes::RegisterEnlistedTypes();
    Table& t = Types();
    std::lock_guard lock(t.mutex);
    if (t.waiting.empty() || !t.kindsDescribed.insert(typeid(c)).second) return;
    std::vector<std::type_index> kinds;
    for (const auto& [type, w] : t.waiting)
        if (w.isA(c)) kinds.push_back(type);
    // Describing one may have described another, as its base.
    for (std::type_index type : kinds)
        if (auto it = t.waiting.find(type); it != t.waiting.end()) DescribeAt(t, it);
}

[[maybe_unused]] const bool kMethodsWait =
    (AuthoredMethods::SetLateTypes({&DescribeAll, &DescribeKindsOf}), true);

// Enlisted types not yet registered. Constant-initialised, so enlisting
// works from any static initialiser.
constinit ComponentTypes::Enlisted* gEnlistedHead = nullptr;
constinit ComponentTypes::Enlisted** gEnlistedTail = &gEnlistedHead;
constinit std::atomic<bool> gEnlistedWaiting{false};

std::recursive_mutex& EnlistedMutex() {
    static std::recursive_mutex m;
    return m;
}

}  // namespace

bool ComponentTypes::Enlist(Enlisted& e) {
    // Static initialisation runs on one thread; a registry used from
    // another only after main has begun.
    e.next = nullptr;
    *gEnlistedTail = &e;
    gEnlistedTail = &e.next;
    gEnlistedWaiting.store(true, std::memory_order_release);
    ComponentRegistry::SetPendingTypes(&RegisterEnlistedTypes);
    return true;
}

void ComponentTypes::RegisterEnlistedTypes() {
    if (!gEnlistedWaiting.load(std::memory_order_acquire)) return;
    std::lock_guard lock(EnlistedMutex());
    // Registering one uses the registries again: that call, on this thread,
    // must not start on the next before this one is in.
    static bool draining = false;
    if (draining) return;
    draining = true;
    while (Enlisted* e = gEnlistedHead) {
        gEnlistedHead = e->next;
        if (!gEnlistedHead) gEnlistedTail = &gEnlistedHead;
        e->registerNow(e->name, e->unique);
    }
    draining = false;
    gEnlistedWaiting.store(false, std::memory_order_release);
}

void ComponentTypes::Add(Info info) {
    Table& t = Types();
    std::lock_guard lock(t.mutex);
    std::string key = info.name;
    // Registered again: the later registration wins, as a described one.
    if (auto w = t.waitingByName.find(key); w != t.waitingByName.end()) {
        t.waiting.erase(w->second);
        t.waitingByName.erase(w);
    }
    t.byName[key] = std::move(info);
}

void ComponentTypes::AddWaiting(Info info, std::type_index type, Describer describe, KindTest isA) {
    Table& t = Types();
    std::lock_guard lock(t.mutex);
    t.kindsDescribed.clear();  // a new kind may be anyone's
    const std::string key = info.name;
    Add(std::move(info));
    if (auto old = t.waiting.find(type); old != t.waiting.end()) {
        t.waitingByName.erase(old->second.info->name);
        t.waiting.erase(old);
    }
    t.waiting.insert_or_assign(
        type, Waiting{&t.byName[key], describe, isA, AuthoredMethods::NextOrder()});
    t.waitingByName.insert_or_assign(key, type);
}

void ComponentTypes::DescribeType(std::type_index type) {
    Table& t = Types();
    std::lock_guard lock(t.mutex);
    if (auto it = t.waiting.find(type); it != t.waiting.end()) DescribeAt(t, it);
}

const ComponentTypes::Info* ComponentTypes::Find(std::string_view name) {
    RegisterEnlistedTypes();
    Table& t = Types();
    std::lock_guard lock(t.mutex);
    auto it = t.byName.find(name);
    if (it == t.byName.end()) return nullptr;
    if (auto w = t.waitingByName.find(name); w != t.waitingByName.end())
        DescribeAt(t, t.waiting.find(w->second));
    return &it->second;
}

}  // namespace engine
