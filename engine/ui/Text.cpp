/*
 * Holds a text's settings and estimates its layout from approximate character widths, without
 * asking the font. ForEachLine walks the tagless text and feeds both LineCount and PreferredSize.
 * FitToRect walks the given string itself, because it has to keep the tags while leaving them out
 * of the width.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/ui/RichText.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/Utf8.h"

namespace engine {

void Text::Describe(Fields<Text>& f) {
    f.Base<Graphic>();
    f.Field("text", &Text::text_);
    f.Field("font", &Text::font_);
    f.Field("fontSize", &Text::fontSize_);
    f.Field("lineSpacing", &Text::lineSpacing_);
    f.Field("alignment", &Text::align_);
    f.Field("richText", &Text::rich_);
    f.Field("wraps", &Text::wraps_);
    f.Field("outline", &Text::outline_);
    f.Field("outlineColor", &Text::outlineColor_);
}

std::string Text::StripTags(std::string_view rich) {
    return RichText::StripTags(rich);
}

std::string Text::PlainText() const {
    return rich_ ? StripTags(text_) : text_;
}

float Text::Advance(char32_t cp) const {
    // Characters from 0x1100 up count as full-width, except 0x2000 to 0x2E7F. At font size 20 a
    // Latin letter takes 11 and a CJK one 20.
    bool wide = cp >= 0x1100 && !(cp >= 0x2000 && cp < 0x2E80);
    return static_cast<float>(fontSize_) * (wide ? 1.0f : 0.55f);
}

// Calls `line` with each line's width, breaking between characters, not words. A wrapWidth of 0
// turns wrapping off. At size 20 and a wrap of 30, "abc" gives lines of 22 and 11.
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
        // The width > 0 test keeps a character wider than the wrap on a line of its own, with no
        // empty line before it.
        if (wrapWidth > 0 && width > 0 && width + a > wrapWidth) {
            line(width);
            width = 0;
        }
        width += a;
    }
    // The last line has no break after it, so it is reported here; an empty text thus counts as
    // one line.
    line(width);
}

int Text::LineCount() const {
    UiRect* r = GetUiRect();
    float wrap = wraps_ && r ? r->Size().x : 0;
    int n = 0;
    ForEachLine(wrap, [&](float) { ++n; });
    return n;
}

std::string Text::FitToRect(std::string_view text) const {
    const UiRect* r = GetUiRect();
    if (!r) return std::string(text);
    const Vec2 box = r->Size();
    // Size 20 with spacing 1 gives 24, so a box 72 high holds three lines. The small addition
    // below keeps a quotient like 2.9999 from losing one.
    const float lineHeight = static_cast<float>(fontSize_) * 1.2f * lineSpacing_;
    // At least one line, even in a box too low for it.
    const int maxLines =
        lineHeight > 0 && box.y > lineHeight ? static_cast<int>(box.y / lineHeight + 1e-3f) : 1;
    int line = 1;
    float width = 0;       // of the current line
    size_t lineStart = 0;  // its first byte
    auto cut = [&](size_t end) {
        static constexpr std::string_view kEllipsis = "…";
        // Counted full-width: CJK fonts draw it so.
        const float room = box.x - static_cast<float>(fontSize_);
        std::string kept(text.substr(0, end));
        // Makes room for the ellipsis on the last line.
        while (kept.size() > lineStart && width > room) {
            size_t last = kept.size() - 1;
            // Steps back over UTF-8 continuation bytes, so a whole character is removed and never
            // a part of one.
            while (last > lineStart && (static_cast<unsigned char>(kept[last]) & 0xC0) == 0x80)
                --last;
            size_t i = last;
            width -= Advance(utf8::Next(kept, i));
            kept.resize(last);
        }
        return kept.append(kEllipsis);
    };
    for (size_t i = 0; i < text.size();) {
        const size_t at = i;
        if (size_t tag = rich_ ? RichText::TagLength(text, at) : 0) {
            // Tags take no width and stay in the result.
            i += tag;
            continue;
        }
        const char32_t cp = utf8::Next(text, i);
        if (cp == '\n') {
            // More text follows a break on the last line that fits, so the ellipsis goes here.
            if (line == maxLines) return cut(at);
            ++line;
            width = 0;
            lineStart = i;
            continue;
        }
        const float a = Advance(cp);
        if (width > 0 && width + a > box.x) {
            // Without wrapping, the first line that is too wide ends the text, even if lower lines
            // would fit.
            if (!wraps_ || line == maxLines) return cut(at);
            ++line;
            width = 0;
            lineStart = at;
        }
        width += a;
    }
    return std::string(text);
}

// The width is that of the widest unwrapped line, while the height counts lines wrapped at the
// rect's current width.
Vec2 Text::PreferredSize() const {
    float widest = 0;
    ForEachLine(0, [&](float w) { widest = std::max(widest, w); });
    float lineHeight = static_cast<float>(fontSize_) * 1.2f * lineSpacing_;
    return {widest, lineHeight * static_cast<float>(text_.empty() ? 0 : LineCount())};
}

}  // namespace engine
