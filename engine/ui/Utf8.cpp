/*
 * Decodes and encodes UTF-8 one code point at a time; Length and Truncate step with Next, so they
 * agree on what counts as one character, malformed bytes included.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {

// The index must be below s.size() on entry, and never ends up past it.
char32_t Next(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b = byte(i);
    size_t extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    // Covers ASCII, a stray continuation byte, and a sequence cut off by the end of the text.
    if (extra == 0 || i + extra >= s.size()) {
        ++i;
        return b;
    }
    // The mask keeps the lead byte's payload bits. For E4 B8 AD, extra is 2 and the mask 0x0F,
    // giving 4, then 0x138, then 0x4E2D.
    char32_t cp = b & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
        unsigned char c = byte(i + k);
        if ((c & 0xC0) != 0x80) {
            // Only the lead byte is consumed, so the bytes after it are decoded afresh.
            ++i;
            return b;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += extra + 1;
    return cp;
}

void Append(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int Length(std::string_view s) {
    int n = 0;
    for (size_t i = 0; i < s.size(); ++n) Next(s, i);
    return n;
}

bool PopBack(std::string& s) {
    if (s.empty()) return false;
    size_t i = s.size() - 1;
    // Step back over continuation bytes to the start of the last code point.
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    s.erase(i);
    return true;
}

void Truncate(std::string& s, int count) {
    size_t i = 0;
    // A count of zero or less empties the string; one beyond the length leaves it whole.
    for (int n = 0; n < count && i < s.size(); ++n) Next(s, i);
    s.erase(i);
}

}  // namespace engine::utf8
