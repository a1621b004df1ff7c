#include "level/StrCutLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/PXUtils.h"

namespace {

TEST(StrCutLine, BreaksAfterEveryEighthCountedCharacter) {
    const std::string c = PXUtils::AddRichColor("0/1", "8C1111");
    struct Case {
        std::string in;
        std::string out;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"一二三四五六七", "一二三四五六七"},
        {"一二三四五六七八", "一二三四五六七八"},  // no break after the last character
        {"一二三四五六七八九", "一二三四五六七八\n九"},
        {"一二三四五六七八九十一二三四五六七", "一二三四五六七八\n九十一二三四五六\n七"},
        // the markup, the 1s and 8s and the slash never count; the 0 does
        {"帮我找" + c + "个东西吧好吗", "帮我找" + c + "个东西吧\n好吗"},
        {"abdefghijk", "abdefghi\njk"},
        {"colorcolor", "colorcolor"},
        {"1818181818", "1818181818"},
    };
    for (const Case& k : cases) EXPECT_EQ(StrCutLine(k.in), k.out) << k.in;
}

TEST(StrCutLine, KeepsABrokenUtf8TailIntact) {
    const std::string broken = std::string("一二") + "\xE4\xB8";
    EXPECT_EQ(StrCutLine(broken), broken);
}

}  // namespace
