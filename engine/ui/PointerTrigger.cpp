/*
 * Keeps a list of functions, each tied to one event, and runs the matching ones in the order they
 * were added.
 */
#include "engine/ui/PointerTrigger.h"

#include <algorithm>

namespace engine {

// Ids count up from 1 and are not reused, so 0 never names an entry.
PointerTrigger::Id PointerTrigger::AddEntry(PointerEvent event, Fn fn) {
    entries_.push_back({++lastId_, event, std::move(fn)});
    return lastId_;
}

bool PointerTrigger::RemoveEntry(Id id) {
    return std::erase_if(entries_, [id](const Entry& e) { return e.id == id; }) > 0;
}

size_t PointerTrigger::EntryCount(PointerEvent event) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [event](const Entry& e) { return e.event == event; }));
}

void PointerTrigger::Run(PointerEvent event, PointerData& d) {
    // Copies: an entry may add or remove entries, or destroy this component.
    std::vector<Fn> due;
    // Entries with an empty function are skipped here, though EntryCount includes them.
    for (auto& e : entries_)
        if (e.event == event && e.fn) due.push_back(e.fn);
    for (auto& fn : due) fn(d);
}

}  // namespace engine
