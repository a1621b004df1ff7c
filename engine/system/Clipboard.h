#pragma once

#include <string>
#include <string_view>

namespace engine {

// The system clipboard as text. The window backend installs one over the
// real clipboard; headless runs keep the text in memory.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void SetText(std::string_view text) = 0;
    virtual std::string Text() const = 0;
};

class MemoryClipboard final : public Clipboard {
public:
    void SetText(std::string_view text) override { text_ = std::string(text); }
    std::string Text() const override { return text_; }

private:
    std::string text_;
};

}  // namespace engine
