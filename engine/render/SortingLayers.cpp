#include "engine/render/SortingLayers.h"

#include "engine/core/Log.h"

namespace engine {

// The layers the scenes name, bottom to top: the scene itself, the level's
// own interface over it (bar, bubbles, panels, pop-ups), guide overlays
// above that, toasts above everything.
SortingLayers::SortingLayers() : names_{"Default", "Game", "UI", "NewGuide", "Tips"} {}

int SortingLayers::Find(std::string_view name) const {
    for (size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    return -1;
}

int SortingLayers::Add(std::string_view name) {
    if (name.empty()) return 0;
    if (int r = Find(name); r >= 0) return r;
    names_.emplace_back(name);
    return static_cast<int>(names_.size()) - 1;
}

int SortingLayers::Rank(std::string_view name) {
    if (name.empty()) return 0;
    if (int r = Find(name); r >= 0) return r;
    Log::Warning("sorting layer \"" + std::string(name) +
                 "\" is not declared; drawn above the others");
    return Add(name);
}

}  // namespace engine
