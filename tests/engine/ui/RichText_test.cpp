/*
 * Parses marked-up strings into lines of styled runs and compares them with a short written form.
 * Describe builds that form, with Hex for the colours, so that one table row can state text,
 * colour, weight and size together. The visible text of a row is also checked against
 * Text::StripTags, which keeps the parser and the tag stripper in agreement. Two smaller tests
 * cover the alpha of tagged runs and refused colour values.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/ui/Text.h"

namespace {

using namespace engine;

std::string Hex(const Color& c) {
    // Rounds rather than truncates, as 140 / 255 held in a float may scale back to just under 140
    // and would then print as 8B.
    auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    // Eight digits and the terminator fit for channels from 0 to 1.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

// Runs as text(attributes), lines joined by '|': "a(c=FF0000FF,b)b|c".
std::string Describe(const std::vector<TextLine>& lines) {
    std::string out;
    for (size_t l = 0; l < lines.size(); ++l) {
        if (l) out += '|';
        for (const TextRun& r : lines[l].runs) {
            std::string attrs;
            auto add = [&](const std::string& a) { attrs += (attrs.empty() ? "" : ",") + a; };
            // Asks for the tag rather than comparing colours, so a tag that names the base colour
            // would still show.
            if (r.style.colorTag) add("c=" + Hex(r.style.color));
            if (r.style.bold) add("b");
            if (r.style.italic) add("i");
            // 14 is the base size the table test passes to Parse, so only sizes set by a tag are
            // printed. The cast drops any fraction.
            if (r.style.size != 14) add("s=" + std::to_string(static_cast<int>(r.style.size)));
            out += r.text + (attrs.empty() ? "" : "(" + attrs + ")");
        }
    }
    return out;
}

TEST(RichTextTest, ParsesTagsIntoStyledRunsWhoseTextIsThePlainText) {
    struct Case {
        const char* text;
        bool rich;
        const char* runs;
    };
    const Case cases[] = {
        {"plain", true, "plain"},
        {"<color=#8C1111>3</color>/5", true, "3(c=8C1111FF)/5"},
        {"<color=#F80>a</color>", true, "a(c=FF8800FF)"},
        {"<color=#FF000080>a", true, "a(c=FF000080)"},  // unclosed: to the end
        {"<color=\"#8C1111\">x</color>", true, "x(c=8C1111FF)"},
        {"<color='red'>x</color>", true, "x(c=FF0000FF)"},
        {"先<color=green>唱</color>两句", true, "先唱(c=008000FF)两句"},
        {"<COLOR=Orange>a</Color>", true, "a(c=FFA500FF)"},
        {"<#00FF00>g</color>", true, "g(c=00FF00FF)"},
        // Nesting: each closing tag returns to the style around its opening.
        {"<color=red>a<color=blue>b</color>c</color>d", true,
         "a(c=FF0000FF)b(c=0000FFFF)c(c=FF0000FF)d"},
        {"<b>a<i>b</i></b>c", true, "a(b)b(b,i)c"},
        {"<b><i>x</b>y</i>", true, "x(b,i)y(i)"},
        {"a<size=30>b<size=20>c</size></size>d", true, "ab(s=30)c(s=20)d"},
        // A known tag whose value cannot be read changes nothing but still
        // pairs with its closing tag.
        {"<color=red>a<color=nope>b</color>c</color>d", true, "abc(c=FF0000FF)d"},
        {"<size=20>a<size=-3>b</size>c</size>d", true, "abc(s=20)d"},
        // Unknown tags and stray closing tags vanish without a trace.
        {"a<foo>b</bar>c<b=1>d", true, "abcd"},
        {"</color></b>a", true, "a"},
        // Malformed '<' stays visible, as StripTags leaves it.
        {"1 < 2 and 3 > 2", true, "1 < 2 and 3 > 2"},
        {"<color=#FFFFFF unclosed\n>", true, "<color=#FFFFFF unclosed|>"},
        {"<<b>x</b>", true, "<x(b)"},
        {"a<", true, "a<"},
        {"<1>", true, "<1>"},
        // Lines.
        {"a\n\nb", true, "a||b"},
        {"<b>a\nb</b>", true, "a(b)|b(b)"},
        {"a\n", true, "a|"},
        {"", true, ""},
        // Plain mode: one style, tags are text.
        {"<b>a</b>\n<color=red>b", false, "<b>a</b>|<color=red>b"},
    };
    for (const Case& c : cases) {
        // The white base has full alpha, so an alpha written in a tag comes through unchanged:
        // #FF000080 stays FF000080.
        std::vector<TextLine> lines = RichText::Parse(c.text, c.rich, Color::White(), 14);
        EXPECT_EQ(Describe(lines), c.runs) << c.text;

        std::string visible;
        for (size_t l = 0; l < lines.size(); ++l) {
            // Parse drops the newlines when it splits the text, so they are put back before
            // comparing.
            if (l) visible += '\n';
            for (const TextRun& r : lines[l].runs) visible += r.text;
        }
        EXPECT_EQ(visible, c.rich ? Text::StripTags(c.text) : std::string(c.text)) << c.text;
    }
}

TEST(RichTextTest, UntaggedRunsTakeTheTextColourAndTaggedOnesItsAlpha) {
    Color base{0.2f, 0.4f, 0.6f, 0.5f};
    auto lines = RichText::Parse("a<color=#FF0000>b</color>", true, base, 20);
    // These two assert, since the indexing below would run out of range on a wrong count.
    ASSERT_EQ(lines.size(), 1u);
    ASSERT_EQ(lines[0].runs.size(), 2u);
    EXPECT_EQ(lines[0].runs[0].style.color, base);
    EXPECT_FALSE(lines[0].runs[0].style.colorTag);
    EXPECT_EQ(lines[0].runs[0].style.size, 20);
    // A fading text fades its tagged runs with it.
    EXPECT_EQ(lines[0].runs[1].style.color, (Color{1, 0, 0, 0.5f}));
}

TEST(RichTextTest, RejectsColourValuesItCannotRead) {
    // Digit counts of 0, 2, 4, 5 and 10 are refused, and so are six characters that are not all
    // hex digits.
    for (const char* bad : {"", "#", "#12", "#1234", "#12345", "#GG0000", "nope", "#FF0000FF00"}) {
        // Set to a known colour so that the second check can show a refused value leaves the
        // output untouched.
        Color c = Color::White();
        EXPECT_FALSE(RichText::ParseColor(bad, c)) << bad;
        EXPECT_EQ(c, Color::White()) << bad;
    }
}

}  // namespace
