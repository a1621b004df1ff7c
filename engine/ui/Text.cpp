#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/RichText.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Utf8.h"

namespace engine {

std::string Text::StripTags(std::string_view rich) {
    return RichText::StripTags(rich);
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
