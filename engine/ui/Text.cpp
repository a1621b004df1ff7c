#include "engine/ui/Text.h"

#include <algorithm>
#include <cctype>

#include "engine/ui/UiRect.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// Length of the tag starting at s[i], or 0 when the '<' there is visible.
size_t TagLength(std::string_view s, size_t i) {
    if (s[i] != '<' || i + 1 >= s.size()) return 0;
    unsigned char first = static_cast<unsigned char>(s[i + 1]);
    if (!std::isalpha(first) && first != '/' && first != '#') return 0;
    for (size_t k = i + 1; k < s.size(); ++k) {
        if (s[k] == '>') return k - i + 1;
        if (s[k] == '<' || s[k] == '\n') return 0;
    }
    return 0;
}

}  // namespace

std::string Text::StripTags(std::string_view rich) {
    std::string out;
    out.reserve(rich.size());
    for (size_t i = 0; i < rich.size();) {
        if (size_t n = TagLength(rich, i)) {
            i += n;
            continue;
        }
        out.push_back(rich[i++]);
    }
    return out;
}

std::string Text::PlainText() const {
    return rich_ ? StripTags(text_) : text_;
}

float Text::Advance(char32_t cp) const {
    bool wide = cp >= 0x1100 && !(cp >= 0x2000 && cp < 0x2E80);
    return static_cast<float>(fontSize_) * (wide ? 1.0f : 0.55f);
}

template <class F>
void Text::ForEachLine(float wrapWidth, F&& line) const {
    std::string plain = PlainText();
    float width = 0;
    for (size_t i = 0; i < plain.size();) {
        char32_t cp = utf8::Next(plain, i);
        if (cp == '\n') {
            line(width);
            width = 0;
            continue;
        }
        float a = Advance(cp);
        if (wrapWidth > 0 && width > 0 && width + a > wrapWidth) {
            line(width);
            width = 0;
        }
        width += a;
    }
    line(width);
}

int Text::LineCount() const {
    UiRect* r = GetUiRect();
    float wrap = wraps_ && r ? r->Size().x : 0;
    int n = 0;
    ForEachLine(wrap, [&](float) { ++n; });
    return n;
}

Vec2 Text::PreferredSize() const {
    float widest = 0;
    ForEachLine(0, [&](float w) { widest = std::max(widest, w); });
    float lineHeight = static_cast<float>(fontSize_) * 1.2f * lineSpacing_;
    return {widest, lineHeight * static_cast<float>(text_.empty() ? 0 : LineCount())};
}

}  // namespace engine
