#pragma once

#include <vector>

#include "engine/core/Object.h"

class LocalizationCompnentObserver;

// Every localized component that has started, so a language switch can refill
// them all. Main thread only. Entries are weak: an observer that was
// destroyed is never called.
class LocalizationController {
public:
    // Appends; an observer that wants it (isAutoInit) is filled in at once.
    static void AddObserver(LocalizationCompnentObserver* observer);
    // Logs an error when the observer was not registered.
    static void RemoveObserver(LocalizationCompnentObserver* observer);
    // The hall and every level scene start with an empty list.
    static void ClearAllLObserver();
    // Calls Notify on every registered observer, in registration order.
    static void Notificate();

    // Removes without a log line: for an observer that is being destroyed,
    // which may already have been dropped with its scene's list.
    static void DropObserver(LocalizationCompnentObserver* observer);

    static inline std::vector<engine::Handle<LocalizationCompnentObserver>> observerList;
};
