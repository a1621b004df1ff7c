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

TEST(StrCutLine, TakesTheLineLengthOfTheRequest) {
    const std::string open = "<color=\"#8C1111\">", close = "</color>";
    auto c = [](const char* n) { return PXUtils::AddRichColor(n, "8C1111"); };
    struct Case {
        int length;
        std::string in;
        std::string out;
    };
    const std::vector<Case> cases = {
        // the tenth counted character is the second 找; of 0/2 only 0 and 2 count
        {10, "工具不见了能帮我找找吗？凿子" + c("0/2"),
         "工具不见了能帮我找找\n吗？凿子" + c("0/2")},
        // a break between a count's first digit and its slash
        {10,
         "工具不见了能帮我找找吗？凿子" + c("0/2") + "、锤子" + c("0/3") + "、钎子" + c("0/2") +
             "。",
         "工具不见了能帮我找找\n吗？凿子" + c("0/2") + "、锤子" + open + "0\n/3" + close +
             "、钎子" + c("0/2") + "。"},
        {10, "一二三四五六七八九十", "一二三四五六七八九十"},
        {10, "一二三四五六七八九十壹", "一二三四五六七八九十\n壹"},
        {12,
         "我的乐器丢了帮我找找吧！热瓦普" + c("0/2") + "、卡龙琴" + c("0/2") + "、达甫" + c("0/2") +
             "。",
         "我的乐器丢了帮我找找吧！\n热瓦普" + c("0/2") + "、卡龙琴" + c("0/2") + "、\n达甫" +
             c("0/2") + "。"},
        {12, "一二三四五六七八九十壹贰", "一二三四五六七八九十壹贰"},
        {0, "一二三", "一二三"},
    };
    for (const Case& k : cases) EXPECT_EQ(StrCutLine(k.in, k.length), k.out) << k.length << k.in;
}

TEST(StrCutLine, KeepsABrokenUtf8TailIntact) {
    const std::string broken = std::string("一二") + "\xE4\xB8";
    EXPECT_EQ(StrCutLine(broken), broken);
}

}  // namespace
