#pragma once

#include <memory>
#include <string>

namespace engine {

// A sound asset as the engine's timing sees it: its content key and its
// length in seconds. The samples belong to the backend that plays it.
class AudioClip {
public:
    AudioClip(std::string key, float length)
        : key_(std::move(key)), length_(length > 0 ? length : 0) {}

    const std::string& Key() const { return key_; }
    float Length() const { return length_; }

private:
    std::string key_;
    float length_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
