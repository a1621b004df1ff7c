/*
 * Splits marked-up text into lines of styled runs, and can also remove the markup or read a colour
 * value. Parse asks TagLength at each position whether a tag begins there, appends the text before
 * it in the style held so far, and lets StyleStack apply the tag. StripTags uses the same tag test
 * in a single pass, while PlainText also removes tags that appear once an inner one is gone.
 * Malformed input is not an error: what is no tag stays as text, and an unknown tag vanishes
 * without effect.
 */
#include "engine/ui/RichText.h"
#include "engine/core/AsciiSpace.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "engine/core/AsciiCase.h"

namespace engine {
namespace {

// Tag values may be quoted: <color="#8C1111"> is what the game writes.
std::string_view Unquote(std::string_view s) {
    s = engine::TrimAsciiSpace(s);
    // The length check keeps a lone quote from counting as both ends. Quotes that do not match
    // stay in the value.
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = engine::TrimAsciiSpace(s.substr(1, s.size() - 2));
    return s;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

struct NamedColor {
    const char* name;
    uint32_t rgb;
};

// The usual web colour names and values.
constexpr NamedColor kNamedColors[] = {
    {"black", 0x000000},   {"white", 0xFFFFFF},   {"red", 0xFF0000},       {"green", 0x008000},
    {"blue", 0x0000FF},    {"yellow", 0xFFFF00},  {"orange", 0xFFA500},    {"grey", 0x808080},
    {"gray", 0x808080},    {"purple", 0x800080},  {"cyan", 0x00FFFF},      {"aqua", 0x00FFFF},
    {"magenta", 0xFF00FF}, {"fuchsia", 0xFF00FF}, {"lime", 0x00FF00},      {"brown", 0xA52A2A},
    {"pink", 0xFFC0CB},    {"silver", 0xC0C0C0},  {"navy", 0x000080},      {"teal", 0x008080},
    {"maroon", 0x800000},  {"olive", 0x808000},   {"lightblue", 0xADD8E6}, {"darkblue", 0x00008B},
};

// Takes 0xRRGGBB: 0xFFA500 gives red 1, green 165/255 (about 0.65) and blue 0.
Color FromRgb(uint32_t rgb, float a = 1) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f,
            static_cast<float>((rgb >> 8) & 0xFF) / 255.0f, static_cast<float>(rgb & 0xFF) / 255.0f,
            a};
}

bool ParseSize(std::string_view value, float& out) {
    value = Unquote(value);
    float v = 0;
    auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
    // The whole value must be a finite number above zero, so "20px" and "0" fail. On failure out
    // keeps its value, which the size tag relies on.
    if (ec != std::errc() || end != value.data() + value.size() || !std::isfinite(v) || v <= 0)
        return false;
    out = v;
    return true;
}

// Style state while scanning: each tag kind has its own stack.
struct StyleStack {
    TextStyle base;
    std::vector<TextStyle> colors;  // only color and colorTag are used
    std::vector<float> sizes;
    // Counters, so nested tags pair up: in <b><b>x</b>y</b> the y is still bold.
    int bold = 0, italic = 0;

    TextStyle Current() const {
        TextStyle s = base;
        if (!colors.empty()) {
            s.color = colors.back().color;
            s.colorTag = colors.back().colorTag;
        }
        if (!sizes.empty()) s.size = sizes.back();
        s.bold = bold > 0;
        s.italic = italic > 0;
        return s;
    }

    // An unreadable colour pushes the present style again. Its closing tag then pops that entry
    // and not the colour around it.
    void PushColor(std::string_view value) {
        TextStyle c = Current();
        Color parsed;
        if (RichText::ParseColor(value, parsed)) {
            // The tag's alpha is scaled by the base alpha, so faded text stays faded: alpha 0.5 in
            // a tag over a base of 0.5 gives 0.25.
            c.color = {parsed.r, parsed.g, parsed.b, parsed.a * base.color.a};
            c.colorTag = true;
        }
        colors.push_back(c);
    }

    // The tag's text between '<' and '>'.
    void Apply(std::string_view tag) {
        tag = engine::TrimAsciiSpace(tag);
        bool closing = !tag.empty() && tag.front() == '/';
        if (closing) {
            // A closing tag touches only its own kind, so tags may overlap without nesting, and
            // one with nothing open is ignored.
            std::string_view name = engine::TrimAsciiSpace(tag.substr(1));
            if (EqualsIgnoringAsciiCase(name, "color")) {
                if (!colors.empty()) colors.pop_back();
            } else if (EqualsIgnoringAsciiCase(name, "size")) {
                if (!sizes.empty()) sizes.pop_back();
            } else if (EqualsIgnoringAsciiCase(name, "b")) {
                if (bold > 0) --bold;
            } else if (EqualsIgnoringAsciiCase(name, "i")) {
                if (italic > 0) --italic;
            }
            return;
        }
        if (!tag.empty() && tag.front() == '#') {  // <#RRGGBB> is short for <color=#RRGGBB>
            PushColor(tag);
            return;
        }
        size_t eq = tag.find('=');
        std::string_view name = engine::TrimAsciiSpace(tag.substr(0, eq));
        std::string_view value =
            eq == std::string_view::npos ? std::string_view{} : tag.substr(eq + 1);
        if (eq != std::string_view::npos) {
            if (EqualsIgnoringAsciiCase(name, "color")) {
                PushColor(value);
            } else if (EqualsIgnoringAsciiCase(name, "size")) {
                // Starts from the present size, so a value that does not parse still pushes an
                // entry for the closing tag to pop.
                float v = Current().size;
                ParseSize(value, v);
                sizes.push_back(v);
            }
        } else if (EqualsIgnoringAsciiCase(name, "b")) {
            ++bold;
        } else if (EqualsIgnoringAsciiCase(name, "i")) {
            ++italic;
        }
    }
};

// The character after a '<' that begins a tag.
bool OpensTag(char c) {
    // The cast is needed because isalpha is undefined for negative char values, as bytes of UTF-8
    // text can be. Text such as "<3" or "a < b" is not a tag.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '/' || c == '#';
}

void Append(TextLine& line, std::string_view text, const TextStyle& style) {
    if (text.empty()) return;
    // Text joins the last run when the style is equal, so a tag that changes nothing does not
    // split it.
    if (!line.runs.empty() && line.runs.back().style == style)
        line.runs.back().text.append(text);
    else
        line.runs.push_back({std::string(text), style});
}

}  // namespace

// Returns the length with both brackets, 3 for "<b>", or 0 when no tag begins at i. A tag must
// close before the next '<' or line break.
size_t RichText::TagLength(std::string_view s, size_t i) {
    if (i >= s.size() || s[i] != '<' || i + 1 >= s.size()) return 0;
    if (!OpensTag(s[i + 1])) return 0;
    for (size_t k = i + 1; k < s.size(); ++k) {
        if (s[k] == '>') return k - i + 1;
        if (s[k] == '<' || s[k] == '\n') return 0;
    }
    return 0;
}

// Text that forms a tag only after a removal is kept: "<<b>b>x" becomes "<b>x", where PlainText
// gives "x".
std::string RichText::StripTags(std::string_view rich) {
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

std::string RichText::PlainText(std::string_view rich) {
    // One pass over a stack: each '>' closes the tag begun at the last '<'
    // still kept, if that is a tag start, so a tag formed by removing an inner
    // one goes too without stripping the text again and again.
    std::string out;
    out.reserve(rich.size());
    std::vector<size_t> opens;  // where the kept '<' of the current line stand in `out`
    for (char c : rich) {
        if (c == '>' && !opens.empty()) {
            const size_t at = opens.back();
            // Nothing between it and here is a '<' or a line break.
            if (at + 1 < out.size() && OpensTag(out[at + 1])) {
                // Cuts the output back to before the '<', which drops the whole tag. An earlier
                // '<' is then the last one again and may pair with a later '>'.
                out.resize(at);
                opens.pop_back();
                continue;
            }
        }
        if (c == '<') opens.push_back(out.size());
        // No tag spans a line break, so the '<' characters before it can no longer be closed.
        if (c == '\n') opens.clear();
        out.push_back(c);
    }
    return out;
}

std::vector<TextLine> RichText::Parse(std::string_view text, bool rich, Color base,
                                      float baseSize) {
    StyleStack styles;
    styles.base.color = base;
    styles.base.size = baseSize;
    // Begins with one line, so empty text gives one line without runs, and "a\n" gives two lines.
    std::vector<TextLine> lines(1);
    TextStyle style = styles.Current();
    size_t start = 0;  // of the pending visible characters
    for (size_t i = 0; i < text.size();) {
        size_t tag = rich ? TagLength(text, i) : 0;
        if (!tag && text[i] != '\n') {
            ++i;
            continue;
        }
        // The pending text must be added before the tag is applied, as it still belongs to the old
        // style.
        Append(lines.back(), text.substr(start, i - start), style);
        if (tag) {
            // The length less 2 leaves out both brackets. Styles are not reset at a line break, so
            // an open tag carries on into the next line.
            styles.Apply(text.substr(i + 1, tag - 2));
            style = styles.Current();
            i += tag;
        } else {
            lines.emplace_back();
            ++i;
        }
        start = i;
    }
    Append(lines.back(), text.substr(start), style);
    return lines;
}

bool RichText::ParseColor(std::string_view value, Color& out) {
    value = Unquote(value);
    if (!value.empty() && value.front() == '#') {
        std::string_view hex = value.substr(1);
        // At most 8 digits pass, so the 4-bit shifts below cannot overflow 32 bits.
        if (hex.size() != 3 && hex.size() != 6 && hex.size() != 8) return false;
        uint32_t v = 0;
        for (char c : hex) {
            int d = HexDigit(c);
            if (d < 0) return false;
            v = (v << 4) | static_cast<uint32_t>(d);
        }
        if (hex.size() == 3) {
            // Multiplying by 17 doubles a hex digit (0xF becomes 0xFF), so #F80 equals #FF8800.
            uint32_t r = (v >> 8) & 0xF, g = (v >> 4) & 0xF, b = v & 0xF;
            out = FromRgb((r * 17) << 16 | (g * 17) << 8 | (b * 17));
        } else if (hex.size() == 6) {
            out = FromRgb(v);
        } else {
            // With eight digits the last two are the alpha; the shift leaves the RGB part.
            out = FromRgb(v >> 8, static_cast<float>(v & 0xFF) / 255.0f);
        }
        return true;
    }
    for (const NamedColor& c : kNamedColors) {
        if (EqualsIgnoringAsciiCase(value, c.name)) {
            out = FromRgb(c.rgb);
            return true;
        }
    }
    return false;
}

}  // namespace engine
