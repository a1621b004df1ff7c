/*
 * Copies text one UTF-8 character at a time, adding a newline after each full count of characters
 * outside the markup set.
 */
#include "level/StrCutLine.h"

namespace {

constexpr std::string_view kMarkup = "<color=\"#8C1/>";

// Bytes of the UTF-8 sequence that starts with `lead` (1 for a stray byte).
size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

std::string StrCutLine(std::string_view text, int lineLength) {
    if (lineLength < 1) return std::string(text);
    std::string out;
    out.reserve(text.size() + text.size() / static_cast<size_t>(lineLength));
    int count = 0;
    size_t i = 0;
    while (i < text.size()) {
        size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
        // A sequence cut short by the end of the text is copied as the bytes that remain.
        if (i + n > text.size()) n = text.size() - i;
        std::string_view ch = text.substr(i, n);
        out.append(ch);
        i += n;
        if (n == 1 && kMarkup.find(ch[0]) != std::string_view::npos) continue;
        // With a length of 2, "abde" becomes "ab", a newline and "de", with no newline after the
        // e.
        if (++count == lineLength) {
            count = 0;
            if (i < text.size()) out.push_back('\n');
        }
    }
    return out;
}
