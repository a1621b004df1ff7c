/*
 * Reveals rich text one visible character at a time as a tween advances. The factory hands a
 * driver to the tween manager; the driver counts the characters when it starts, then turns eased
 * progress into a count and passes the matching prefix to the setter. Counting and cutting walk
 * the text by the same steps, so the total and the cut agree.
 */
#include "engine/tween/Typewriter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

#include "engine/tween/TweenManager.h"
#include "engine/ui/RichText.h"

namespace engine::tween {
namespace {

// Bytes of the UTF-8 sequence starting at text[i]; continuation bytes that
// stand alone count as one so damaged text still makes progress.
size_t CodePointLength(std::string_view text, size_t i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte gives the expected length, but the loop below stops at the first byte that is
    // not a continuation: E2 82 followed by 'A' expects 3 and yields 2.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    size_t end = i + 1;
    while (end < i + n && end < text.size() &&
           (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        ++end;
    return end - i;
}

class TypewriterDriver final : public TweenDriver {
public:
    TypewriterDriver(std::function<void(const std::string&)> set, std::string text)
        : set_(std::move(set)), text_(std::move(text)) {
        shown_.reserve(text_.size());
    }

    void Start(bool) override { total_ = CountVisibleCharacters(text_); }
    void Apply(const TweenFrame& f) override {
        // The small slack keeps rounding from dropping the last character at t = 1.
        const float k = std::clamp(f.eased, 0.0f, 1.0f);
        // With 5 characters, k = 0.5 gives floor(2.5), so 2 are shown. An ease that overshoots was
        // clamped, so it holds at the full text.
        const int n = std::min(total_, static_cast<int>(std::floor(k * total_ + 1e-4f)));
        if (n == last_) return;
        last_ = n;
        VisiblePrefix(text_, n, shown_);
        if (set_) set_(shown_);
    }
    float Distance() const override { return static_cast<float>(total_); }

private:
    std::function<void(const std::string&)> set_;
    std::string text_;
    std::string shown_;
    int total_ = 0;
    // Matches no real count, so the first Apply calls the setter even for zero characters.
    int last_ = -1;
};

}  // namespace

int CountVisibleCharacters(std::string_view text) {
    int n = 0;
    for (size_t i = 0; i < text.size();) {
        if (size_t tag = RichText::TagLength(text, i)) {
            i += tag;
            continue;
        }
        i += CodePointLength(text, i);
        ++n;
    }
    return n;
}

void VisiblePrefix(std::string_view text, int visible, std::string& out) {
    out.clear();
    int n = 0;
    for (size_t i = 0; i < text.size();) {
        if (size_t tag = RichText::TagLength(text, i)) {
            out.append(text.substr(i, tag));
            i += tag;
            continue;
        }
        const size_t len = CodePointLength(text, i);
        // The walk goes on past the cut because later tags must still be copied: "<b>Hi</b>" with
        // visible = 1 becomes "<b>H</b>".
        if (n < visible) out.append(text.substr(i, len));
        ++n;
        i += len;
    }
}

Tween Typewriter(std::function<void(const std::string&)> set, std::string text, float duration) {
    TweenManager* m = TweenManager::Get();
    if (!m) return {};
    return m->Create(std::make_unique<TypewriterDriver>(std::move(set), std::move(text)), duration);
}

}  // namespace engine::tween
