/*
 * Checks that rich text is counted and cut by visible code points, with tags costing nothing, and
 * that a typewriter tween writes such prefixes to a callback as time advances. Two tests run
 * tables of cases through the plain functions; the last drives the tween with Tick and compares
 * the full list of writes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Typewriter.h"
#include "tests/engine/tween/TweenFixture.h"

namespace {

using namespace engine;
using namespace engine::tween;

// Four visible code points, two inside the colour tag and two after it. Each takes three bytes in
// UTF-8, so a count of bytes would not match.
const char* const kTask = "<color=#FF0000>红色</color>文字";

TEST(RichText, CountsCodePointsOutsideTags) {
    struct Case {
        const char* text;
        int visible;
    };
    const Case cases[] = {
        {"", 0},          {"abc", 3}, {kTask, 4}, {"<b>x</b> <size=30>y</size>", 3},
        {"a < b", 5},      // a lone '<' is text
        {"<3 and <>", 9},  // so is one not followed by a tag name
        {"<b\n>x", 5},     // tags never span lines
        {"\xE4\xBD", 1},   // a cut-off sequence still counts once
    };
    for (const Case& c : cases) EXPECT_EQ(CountVisibleCharacters(c.text), c.visible) << c.text;
}

TEST(RichText, PrefixKeepsEveryTagWhole) {
    struct Case {
        const char* text;
        int visible;
        const char* shown;
    };
    const Case cases[] = {
        {kTask, 0, "<color=#FF0000></color>"},       {kTask, 1, "<color=#FF0000>红</color>"},
        {kTask, 3, "<color=#FF0000>红色</color>文"}, {kTask, 99, kTask},
        {"Hi <b>there</b>!", 4, "Hi <b>t</b>"},
    };
    std::string out;
    for (const Case& c : cases) {
        VisiblePrefix(c.text, c.visible, out);
        EXPECT_EQ(out, c.shown) << c.text << " / " << c.visible;
    }
}

class TypewriterTest : public qvtest::TweenTest {};

TEST_F(TypewriterTest, TypesOverTheDurationAndWritesOnlyOnChange) {
    std::vector<std::string> writes;
    Typewriter([&](const std::string& s) { writes.push_back(s); }, kTask, 0.8f)
        .SetEase(Ease::Linear);
    Tick(0.1f);  // 0.5 of 4 characters: still none shown
    // 0.2 of 0.8 s shows one character, and the next tick shows two. At 0.5 s the result is 2.5,
    // which adds no write; the last tick passes the end and shows all four.
    Tick(0.1f);
    Tick(0.2f);
    Tick(0.1f);
    Tick(0.5f);
    EXPECT_EQ(writes,
              (std::vector<std::string>{"<color=#FF0000></color>", "<color=#FF0000>红</color>",
                                        "<color=#FF0000>红色</color>", kTask}));
}

}  // namespace
