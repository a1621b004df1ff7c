/*
 * Keeps a table from method name to typed entries and runs the calls wired in scene files through
 * it. AuthoredCalls::Invoke resolves each target and hands it to AuthoredMethods::Call, which
 * tries one component or a node's components in turn. An entry accepts a component when its
 * dynamic cast succeeds, so the order of a name's entries decides which one answers.
 */
#include "engine/core/AuthoredCalls.h"

#include <map>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct Typed {
    std::type_index type;
    int order;
    std::function<bool(Component&)> call;
};
std::map<std::string, std::vector<Typed>, std::less<>>& Table() {
    static std::map<std::string, std::vector<Typed>, std::less<>> t;
    return t;
}
AuthoredMethods::LateTypes& Late() {
    static AuthoredMethods::LateTypes late;
    return late;
}
}  // namespace

int AuthoredMethods::NextOrder() {
    static int next = 0;
    return next++;
}

void AuthoredMethods::SetLateTypes(LateTypes late) {
    Late() = late;
}

void AuthoredMethods::AddEntry(std::string name, std::type_index type, int order, Entry entry) {
    auto& list = Table()[std::move(name)];
    for (auto& e : list)
        if (e.type == type) {
            // A replaced entry keeps its old place and order; the `order` passed in is ignored.
            e.call = std::move(entry);
            return;
        }
    // Goes after entries of equal or lower order: with 0, 2 and 5 stored, a new 2 lands between 2
    // and 5.
    auto at = list.begin();
    while (at != list.end() && at->order <= order) ++at;
    list.insert(at, {type, order, std::move(entry)});
}

bool AuthoredMethods::Has(std::string_view name) {
    if (Table().find(name) != Table().end()) return true;
    // addAll returns false when no type was waiting, which spares the second lookup.
    return Late().addAll && Late().addAll() && Table().find(name) != Table().end();
}

bool AuthoredMethods::CallOn(Component& target, std::string_view name) {
    // Only entries of types the target is one of can take it.
    if (Late().addKindsOf) Late().addKindsOf(target);
    // Looked up after addKindsOf, which may have just added the entry sought.
    auto it = Table().find(name);
    if (it == Table().end()) return false;
    for (const auto& e : it->second)
        if (e.call(target)) return true;
    return false;
}

bool AuthoredMethods::Call(Object& target, std::string_view name) {
    if (auto* c = dynamic_cast<Component*>(&target)) return CallOn(*c, name);
    if (auto* n = dynamic_cast<Node*>(&target)) {
        for (const auto& c : n->Components())
            if (!c->IsDestroying() && CallOn(*c, name)) return true;
    }
    return false;
}

void AuthoredCalls::Invoke() const {
    if (calls_.empty()) return;
    std::vector<std::pair<Handle<Object>, std::string>> run;
    run.reserve(calls_.size());
    for (const auto& c : calls_) run.emplace_back(c.target, c.method);
    for (size_t i = 0; i < run.size(); ++i) {
        // Resolved right before its call, so a target destroyed by an earlier call in the run is
        // skipped.
        Object* target = run[i].first.Get();
        if (!target) continue;
        auto* comp = dynamic_cast<Component*>(target);
        if (comp && comp->IsDestroying()) continue;
        if (AuthoredMethods::Call(*target, run[i].second)) continue;
        if (i < calls_.size() && !calls_[i].reported) {
            calls_[i].reported = true;
            auto* node = comp ? comp->GetNode() : dynamic_cast<Node*>(target);
            Log::Warning("authored call: \"" + (node ? node->Name() : std::string("?")) +
                         "\" has no method \"" + run[i].second + "\"");
        }
    }
}

}  // namespace engine
