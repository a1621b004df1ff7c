// The JSON reader against the grammar's edges and against a reference
// parser (nlohmann/json): the shipped content reads the same, and text the
// reference refuses is refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"
#include "tests/support/RepoRoot.h"

namespace {

using engine::JsonValue;

JsonValue FromReference(const nlohmann::ordered_json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::boolean:
            return JsonValue(j.get<bool>());
        case nlohmann::json::value_t::number_integer:
            return JsonValue(j.get<int64_t>());
        case nlohmann::json::value_t::number_unsigned:
            return JsonValue(j.get<uint64_t>());
        case nlohmann::json::value_t::number_float:
            return JsonValue(j.get<double>());
        case nlohmann::json::value_t::string:
            return JsonValue(j.get<std::string>());
        case nlohmann::json::value_t::array: {
            JsonValue a = JsonValue::MakeArray();
            for (const auto& e : j) a.Push(FromReference(e));
            return a;
        }
        case nlohmann::json::value_t::object: {
            JsonValue o = JsonValue::MakeObject();
            for (const auto& [k, v] : j.items()) o.Set(k, FromReference(v));
            return o;
        }
        default:
            return JsonValue();
    }
}

TEST(JsonReader, TheGrammarsEdges) {
    struct Case {
        std::string text;
        const char* dump;  // what it reads as, compactly; null: refused
    } cases[] = {
        {"\xEF\xBB\xBF{\"a\":1}", R"({"a":1})"},  // a byte order mark
        {"\xEF\xBB{}", nullptr},
        {" \t\r\n[ 1 , 2 ]\n", "[1,2]"},
        {"\f1", nullptr},  // not JSON white space
        {"-0", "0"},
        {"-0.0", "-0.0"},
        {"-9223372036854775809", "-9223372036854775808.0"},  // past int64: a double
        {"1e-400", "0.0"},
        {"1E+2", "100.0"},
        {"+1", nullptr},
        {".5", nullptr},
        {"1.", nullptr},
        {"1e", nullptr},
        {"-", nullptr},
        {"2.5e", nullptr},
        {R"("\/\b\f\n\r\t\"\\")", R"("/\b\f\n\r\t\"\\")"},
        {R"("a\u0000b")", R"("a\u0000b")"},
        {R"("\u00e9\u4E0A")", "\"\xC3\xA9\xE4\xB8\x8A\""},
        {R"("\ud83d")", nullptr},        // a high surrogate alone
        {R"("\ud83d\u0041")", nullptr},  // followed by no low one
        {R"("\ude00")", nullptr},        // a low surrogate alone
        {R"("\u12")", nullptr},
        {"\"\xF0\x9F\x98\x80\"", "\"\xF0\x9F\x98\x80\""},
        {"\"\xC0\x80\"", nullptr},          // overlong
        {"\"\xE0\x80\x80\"", nullptr},      // overlong
        {"\"\xED\xA0\x80\"", nullptr},      // an encoded surrogate
        {"\"\xF4\x90\x80\x80\"", nullptr},  // past U+10FFFF
        {"\"\xE4\xB8\"", nullptr},          // cut short
        {"\"a\tb\"", nullptr},              // a raw control character
        {"\"abc", nullptr},
        {"[1,2", nullptr},
        {R"({"a":1,})", nullptr},
        {R"({"a" : [ {} , [ ] ] })", R"({"a":[{},[]]})"},
        {"nul", nullptr},
        {"truex", nullptr},
        {"[true,false,null]", "[true,false,null]"},
    };
    for (const Case& c : cases) {
        auto r = JsonValue::Parse(c.text);
        EXPECT_EQ(r.ok, c.dump != nullptr) << c.text << ": " << r.error;
        if (r.ok && c.dump) EXPECT_EQ(r.value.Dump(), c.dump) << c.text;
        if (!r.ok) EXPECT_NE(r.error.find("line 1, column"), std::string::npos) << r.error;
    }
    auto r = JsonValue::Parse("{\n  \"a\": tru\n}");
    EXPECT_NE(r.error.find("line 2, column 8"), std::string::npos) << r.error;
}

TEST(JsonReader, TheShippedContentReadsAsTheReferenceReadsIt) {
    int files = 0;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(qvtest::RepoRoot() / "content")) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        auto ours = JsonValue::Parse(text);
        ASSERT_TRUE(ours.ok) << entry.path() << ": " << ours.error;
        EXPECT_EQ(ours.value, FromReference(nlohmann::ordered_json::parse(text))) << entry.path();
        ++files;
    }
    EXPECT_GT(files, 50);
}

TEST(JsonReader, RefusesWhatTheReferenceRefuses) {
    // Every byte put in at every place of a small document using the whole
    // grammar, and every prefix of it.
    const std::string doc =
        R"({"k":[0,-1.5e3,true,false,null,"s\u00e9\n",{"x":{}},[]],"n":12345678901234567890})";
    std::vector<std::string> texts;
    for (size_t at = 0; at <= doc.size(); ++at) {
        texts.push_back(doc.substr(0, at));
        for (int b = 0; b < 256; ++b)
            texts.push_back(doc.substr(0, at) + static_cast<char>(b) + doc.substr(at));
    }
    for (const std::string& text : texts) {
        auto ours = JsonValue::Parse(text);
        if (!ours.ok && ours.error.find("duplicate key") != std::string::npos) continue;
        if (text.find('\0') != std::string::npos) {
            // The reference stops at a NUL byte as at the end; here it is
            // refused, in a string or as trailing text.
            EXPECT_FALSE(ours.ok) << text;
            continue;
        }
        EXPECT_EQ(ours.ok, nlohmann::json::accept(text)) << text << ": " << ours.error;
        EXPECT_EQ(ours.ok, ours.error.empty()) << text;
    }
}

}  // namespace
