/*
 * Checks that JSON text parsed into a value tree, edited there and dumped again keeps its numbers,
 * member order and UTF-8 bytes. Several tests go through ParseOk and compare Dump with exact text,
 * so the compact layout and the spelling of numbers are fixed here too. Refused input is checked
 * through the result of Parse, where ok is false and error says why. The last tests cover ToInt
 * and ToText, which accept a value of any kind.
 */
#include "engine/json/JsonValue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::JsonValue;

// Uses EXPECT because the ASSERT macros need a function returning void. A refused text is recorded
// as a failure, and the test goes on with whatever value the result holds.
JsonValue ParseOk(std::string_view text) {
    auto r = JsonValue::Parse(text);
    EXPECT_TRUE(r.ok) << text << ": " << r.error;
    return r.value;
}

TEST(JsonValueParse, NumbersKeepTheirKindAndRange) {
    JsonValue v =
        ParseOk(R"([2147483648,-9223372036854775808,9223372036854775807,9007199254740993,)"
                R"(0.1,1.0,1e3,-0.0,18446744073709551615])");
    const auto& a = *v.ArrayIf();
    ASSERT_EQ(a.size(), 9u);
    EXPECT_TRUE(a[0].IsInt());
    EXPECT_EQ(a[0].IntOr(0), 2147483648LL);
    EXPECT_EQ(a[1].IntOr(0), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(a[2].IntOr(0), std::numeric_limits<int64_t>::max());
    // This is 2^53 + 1, the first whole number a double cannot hold; going through one would give
    // 9007199254740992.
    EXPECT_EQ(a[3].IntOr(0), 9007199254740993LL) << "not squeezed through a double";
    EXPECT_TRUE(a[4].IsDouble());
    EXPECT_EQ(a[4].NumberOr(0), 0.1);
    EXPECT_TRUE(a[5].IsDouble()) << "1.0 is a fraction-form number";
    EXPECT_TRUE(a[6].IsDouble());
    EXPECT_EQ(a[6].NumberOr(0), 1000.0);
    EXPECT_TRUE(a[8].IsDouble()) << "above the int64 range";
}

TEST(JsonValueDump, CompactAndRoundTrips) {
    // The text is already in Dump's own form: no spaces, 1e+300 with its plus sign, -0.0 with its
    // minus. A change of spelling fails the exact comparison.
    const std::string text =
        R"({"i":-42,"big":9223372036854775807,"d":[0.1,1.0,-0.0,1e+300,5e-324,123456789.125],)"
        R"("s":"a\"b\\c\n\t\u0001","b":[true,false,null],"o":{},"e":[]})";
    JsonValue v = ParseOk(text);
    EXPECT_EQ(v.Dump(), text);
    // Doubles read back exactly, and a whole double stays a double.
    JsonValue back = ParseOk(v.Dump());
    EXPECT_EQ(back, v);

    JsonValue built = JsonValue::MakeObject();
    // Widened to double, 0.1f is 0.10000000149011612, yet the dump must say 0.1. NaN has no JSON
    // spelling and becomes null.
    built.Set("f", 0.1f);
    built.Set("w", 3.0);
    built.Set("nan", std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(built.Dump(), R"({"f":0.1,"w":3.0,"nan":null})");
    EXPECT_EQ(static_cast<float>(ParseOk(built.Dump()).Find("f")->NumberOr(0)), 0.1f);
}

TEST(JsonValueParse, DuplicateKeyIsAnErrorResult) {
    std::string large = "{";
    for (int i = 0; i < 40; ++i)
        large += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    large += "\"k17\":0}";
    for (std::string text :
         {std::string(R"({"a":1,"b":2,"a":3})"), std::string(R"([{"x":{"y":1,"y":1}}])"), large}) {
        auto r = JsonValue::Parse(text);
        EXPECT_FALSE(r.ok) << text;
        EXPECT_NE(r.error.find("duplicate key"), std::string::npos) << r.error;
    }
    // The same key in sibling objects is fine.
    EXPECT_TRUE(JsonValue::Parse(R"([{"a":1},{"a":2}])").ok);
}

TEST(JsonValueParse, MalformedInputGivesAnErrorMessage) {
    const std::vector<std::string> bad = {
        "",        "{",  "[1,]",     R"({"a":})",    "tru",   "1 2", R"("\x")",      R"({"a" 1})",
        "{'a':1}", "01", "\"a\nb\"", "\"\xC3\x28\"", "1e999", "NaN", "[1] trailing",
    };
    for (const std::string& text : bad) {
        auto r = JsonValue::Parse(text);
        EXPECT_FALSE(r.ok) << text;
        EXPECT_FALSE(r.error.empty()) << text;
        // nlohmann/json starts its exception texts with this prefix; the messages here must not
        // carry it.
        EXPECT_EQ(r.error.find("[json.exception"), std::string::npos) << r.error;
    }
}

TEST(JsonValueParse, NestingIsBounded) {
    // nested(3) gives [[[]]]. A depth of 500 must parse, while 100000 must come back as an
    // ordinary error, not exhaust the stack.
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    EXPECT_TRUE(JsonValue::Parse(nested(500)).ok);
    auto r = JsonValue::Parse(nested(100000));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("nesting"), std::string::npos) << r.error;
}

TEST(JsonValueEdit, WriteBackKeepsOtherMembersAndOrder) {
    JsonValue v = ParseOk(R"({"Lotus":["a"],"usedNum":[1,2],"count":"3","x":{"k":null}})");
    // Find returns a pointer into the tree, so Push changes v itself. Setting count again replaces
    // the value in its old place, while a new key goes to the end.
    v.Find("usedNum")->Push(3);
    v.Set("count", "4");
    v.Set("Grid", JsonValue::MakeArray()).Push("g1");
    EXPECT_TRUE(v.Erase("x"));
    EXPECT_EQ(v.Dump(), R"({"Lotus":["a"],"usedNum":[1,2,3],"count":"4","Grid":["g1"]})");

    // Set on a non-object starts an object (an empty levelInfo text).
    JsonValue fresh;
    fresh.Set("Pos", JsonValue::MakeArray());
    EXPECT_EQ(fresh.Dump(), R"({"Pos":[]})");
    EXPECT_EQ(fresh.Find("missing"), nullptr);
    EXPECT_EQ(JsonValue(5).Find("a"), nullptr);
}

TEST(JsonValueText, Utf8IsKeptAsIs) {
    const std::string text = "{\"城市\":\"上海 外滩\",\"提示\":[\"找到 5 个物品！\"]}";
    JsonValue v = ParseOk(text);
    EXPECT_EQ(*v.Find("城市")->StringIf(), "上海 外滩");
    EXPECT_EQ(v.Dump(), text);
    // Escapes in the input, surrogate pairs included, come out as UTF-8.
    EXPECT_EQ(ParseOk(R"("\u4e0a\u6d77\ud83d\ude00")").Dump(), "\"上海\xF0\x9F\x98\x80\"");
    // Invalid UTF-8 built in code is written so that the text parses again.
    JsonValue bad(std::string("a\xFF\xC3z"));
    // FF cannot occur in UTF-8 and C3 lacks its continuation byte, so each becomes U+FFFD (EF BF
    // BD) and the z survives.
    EXPECT_EQ(bad.Dump(), "\"a\xEF\xBF\xBD\xEF\xBF\xBDz\"");
    EXPECT_TRUE(JsonValue::Parse(bad.Dump()).ok);
}

TEST(JsonValueLenient, ToIntWhateverTheType) {
    struct Case {
        JsonValue in;
        bool ok;
        int32_t value;
    };
    // Doubles round to the nearest whole number with ties to even, so 2.5 gives 2 and 3.5 gives 4.
    // The range check follows the rounding, so 2147483647.4 still fits. Strings may have spaces
    // around them and a sign but must hold a whole number; null counts as 0.
    const std::vector<Case> cases = {
        {3.5, true, 4},
        {2.5, true, 2},
        {-2.5, true, -2},
        {-3.5, true, -4},
        {0.5, true, 0},
        {1.4999, true, 1},
        {2147483647.4, true, 2147483647},
        {2147483647.5, false, 0},  // rounds to 2^31
        {std::numeric_limits<double>::quiet_NaN(), false, 0},
        {2147483647, true, 2147483647},
        {int64_t{2147483648}, false, 0},
        {int64_t{-2147483649}, false, 0},
        {"12", true, 12},
        {" -7 ", true, -7},
        {"+3", true, 3},
        {"abc", false, 0},
        {"12.5", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"99999999999", false, 0},
        {true, true, 1},
        {false, true, 0},
        {nullptr, true, 0},
        {JsonValue::MakeArray(), false, 0},
        {JsonValue::MakeObject(), false, 0},
    };
    for (const Case& c : cases) {
        auto r = c.in.ToInt();
        EXPECT_EQ(r.ok, c.ok) << c.in.Dump();
        if (c.ok) {
            EXPECT_EQ(r.value, c.value) << c.in.Dump();
        }
        EXPECT_EQ(r.error.empty(), c.ok) << c.in.Dump() << ": " << r.error;
    }
}

TEST(JsonValueLenient, ToTextWhateverTheType) {
    struct Case {
        JsonValue in;
        std::string text;
    };
    // Unlike Dump, this leaves strings unquoted, writes 1.0 without its fraction, gives True and
    // False a capital and turns null into empty text. Arrays keep their compact JSON form.
    const std::vector<Case> cases = {
        {true, "True"}, {false, "False"},
        {12, "12"},     {int64_t{9223372036854775807}, "9223372036854775807"},
        {3.5, "3.5"},   {1.0, "1"},
        {0.1f, "0.1"},  {"abc", "abc"},
        {nullptr, ""},  {ParseOk(R"([1,"a",{"k":true}])"), R"([1,"a",{"k":true}])"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.in.ToText(), c.text) << c.in.Dump();
}

}  // namespace
