#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// How one run of a text is drawn.
struct TextStyle {
    Color color;
    // Set inside a colour tag: `color` is the tag's, its alpha already
    // multiplied by the text's so that fading a text fades its tagged runs.
    bool colorTag = false;
    bool bold = false;
    bool italic = false;
    float size = 14;  // font size in the text's units
    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string text;  // UTF-8, no tags, no line breaks
    TextStyle style;
};

// One "\n"-separated line; an empty line has no runs.
struct TextLine {
    std::vector<TextRun> runs;
};

// The rich-text tags of a text: <color=..>, <b>, <i>, <size=N>. Tags nest;
// each kind closes its own latest opening, so <b><i>x</b>y</i> leaves y
// italic. Unknown tags are removed without changing the style, and a
// known tag with a value it cannot read (<color=nope>) keeps the style but
// still pairs with its closing tag.
class RichText {
public:
    // Length of the tag starting at s[i], or 0 when the '<' there is visible.
    // A tag is a '<' followed by a letter, '/' or '#' and closed by a '>' on
    // the same line with no other '<' between.
    static size_t TagLength(std::string_view s, size_t i);
    static std::string StripTags(std::string_view rich);
    // The text with no tag left in it, not even one that removing the others
    // forms ("<<b>b>" gives ""): for text from outside that must show as
    // plain text in a rich one. Linear in the text's length.
    static std::string PlainText(std::string_view rich);

    // Lines of runs, adjacent runs of one style merged. With `rich` off the
    // whole text is one style and every '<' is visible. Concatenating the
    // runs with "\n" between lines gives StripTags(text) (or the text).
    static std::vector<TextLine> Parse(std::string_view text, bool rich, Color base,
                                       float baseSize);

    // "#RGB", "#RRGGBB", "#RRGGBBAA" or a colour name (red, green, blue,
    // white, black, yellow, orange, grey/gray, purple, ...), any case.
    static bool ParseColor(std::string_view value, Color& out);
};

}  // namespace engine
