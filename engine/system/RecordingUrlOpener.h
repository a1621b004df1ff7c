#pragma once

#include <string>
#include <vector>

#include "engine/system/UrlOpener.h"

namespace engine {

// Opener for headless runs and tests: remembers the addresses instead of
// starting a browser.
class RecordingUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override {
        opened_.push_back(url);
        return true;
    }
    const std::vector<std::string>& Opened() const { return opened_; }

private:
    std::vector<std::string> opened_;
};

}  // namespace engine
