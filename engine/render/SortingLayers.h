#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

// Named sorting layers in draw order: a higher rank draws later, on top.
// Per engine, so every run starts from the same list.
class SortingLayers : public EngineService {
public:
    SortingLayers();

    static SortingLayers& Get() { return Engine::Get().Service<SortingLayers>(); }

    // Rank of a layer; an empty name is "Default". A name not in the list is
    // added at the end (logged the first time), so it draws above the rest.
    int Rank(std::string_view name);
    // Adds a layer at the end without a log line, as the content that
    // declares the project's layers does; an existing name keeps its rank.
    int Add(std::string_view name);
    const std::vector<std::string>& Names() const { return names_; }

private:
    int Find(std::string_view name) const;
    std::vector<std::string> names_;
};

}  // namespace engine
