#pragma once

#include <string>

namespace engine {

// Base of every object a content key loads into (text, documents, sprites,
// atlases, clips, the game's data assets). Shared between the handles that
// loaded it; test the kind with LoadHandle::Is<T>() / As<T>().
class Asset {
public:
    virtual ~Asset() = default;
    // The content key it was loaded from.
    const std::string& Key() const { return key_; }

private:
    friend class ContentSystem;
    std::string key_;
};

}  // namespace engine
