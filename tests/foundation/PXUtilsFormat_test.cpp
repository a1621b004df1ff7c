/*
 * Pins the exact text and numbers returned by the number, file size, numeral, duration and date
 * helpers. The plain tests walk tables of inputs and expected results, and stream the input into
 * the failure message so that a failing row can be told apart. Many rows sit on either side of the
 * limit where a unit or a form changes. The date test runs in a fixture that fixes the device
 * clock and zone beforehand and clears both afterwards, since they are set through static calls
 * and outlive the fixture object.
 */
#include <gtest/gtest.h>

#include "foundation/DeviceClock.h"
#include "foundation/ExpandCommon.h"
#include "foundation/PXUtils.h"
#include "tests/support/TestEngine.h"

namespace {

// The value is 64 bits wide because the file sizes exceed 32 bits; tests of int helpers cast it
// back down.
struct IntText {
    int64_t value;
    const char* text;
};

TEST(PXUtilsFormat, ShortFormsOfNumbers) {
    // The switch to 万 comes at 9999999, not at 10000: 9999998 stays plain, while 9999999 / 10000 =
    // 999.9999 rounds to 1000.00. The large negative stays plain too.
    for (const IntText& c : std::vector<IntText>{{9999998, "9999998"},
                                                 {9999999, "1000.00万"},
                                                 {12345678, "1234.57万"},
                                                 {-20000000, "-20000000"},
                                                 {0, "0"}})
        EXPECT_EQ(PXUtils::ConventUnits_K(static_cast<int>(c.value)), c.text) << c.value;
    // A step is 1000, not 1024: 15360 gives 15.36 and so 15.4K.
    for (const IntText& c : std::vector<IntText>{{999, "999"},
                                                 {1000, "1.0K"},
                                                 {1250, "1.2K"},  // halves to even
                                                 {15360, "15.4K"},
                                                 {-5000, "-5000"}})
        EXPECT_EQ(PXUtils::ConventUnits_K_1(static_cast<int>(c.value)), c.text) << c.value;
    for (const IntText& c : std::vector<IntText>{
             {9999, "9999"}, {10000, "1.0万"}, {12000, "1.2万"}, {-12000, "-12000"}})
        EXPECT_EQ(PXUtils::ConventUnits_W(static_cast<int>(c.value)), c.text) << c.value;
}

TEST(PXUtilsFormat, FileSizes) {
    // The unit is chosen from the byte count before rounding, so 1048575, one byte short of 1.00M,
    // reads 1024.00K.
    for (const IntText& c : std::vector<IntText>{{0, "0B"},
                                                 {1023, "1023B"},
                                                 {1024, "1.00K"},
                                                 {1536, "1.50K"},
                                                 {1048575, "1024.00K"},
                                                 {1048576, "1.00M"},
                                                 {5242880, "5.00M"},
                                                 {1073741824LL, "1.00G"},
                                                 {1099511627776LL, "1.00T"},
                                                 {3298534883328LL, "3.00T"}})
        EXPECT_EQ(ExpandCommon::GetFileSize(c.value), c.text) << c.value;
}

TEST(PXUtilsFormat, ChineseNumerals) {
    struct Case {
        const char* digits;
        const char* reading;
    };
    // The last unit is dropped when it comes right after the next higher one, so 110 ends in 一百一,
    // but it stays after a skipped place, as in 1030. A leading 一 is dropped before 十, as in 15.
    // Twelve digits are still read; thirteen give the -- placeholder.
    for (const Case& c :
         std::vector<Case>{{"0", "零"},
                           {"1", "一"},
                           {"2", "二"},
                           {"3", "三"},
                           {"4", "四"},
                           {"5", "五"},
                           {"6", "六"},
                           {"7", "七"},
                           {"10", "十"},
                           {"15", "十五"},
                           {"20", "二十"},
                           {"105", "一百零五"},
                           {"110", "一百一"},
                           {"1300", "一千三"},
                           {"1030", "一千零三十"},
                           {"10300", "一万零三百"},
                           {"13000", "一万三"},
                           {"105000", "十万零五千"},
                           {"12345678", "一千二百三十四万五千六百七十八"},
                           {"100000001", "一亿零一"},
                           {"100000000", "一亿"},
                           {"1234567890", "十二亿三千四百五十六万七千八百九"},
                           {"123456789012", "一千二百三十四亿五千六百七十八万九千零一十二"},
                           {"1234567890123", "--"}})
        EXPECT_EQ(PXUtils::ChineseCapital(c.digits), c.reading) << c.digits;
}

TEST(PXUtilsFormat, TextHelpers) {
    EXPECT_EQ(PXUtils::AddRichColor("任务", "8C1111"), "<color=\"#8C1111\">任务</color>");
    // Minutes do not roll over into hours, so 3600 seconds read 60:00.
    for (const IntText& c : std::vector<IntText>{
             {5, "00:05"}, {65, "01:05"}, {600, "10:00"}, {754, "12:34"}, {3600, "60:00"}})
        EXPECT_EQ(PXUtils::ConventUnits_Time(static_cast<int>(c.value)), c.text) << c.value;
    // The input holds a backslash and an n as two characters. They become one real line break,
    // which gets no separator before it, and the multi-byte 中 counts as one character.
    EXPECT_EQ(PXUtils::InsertStr("ab\\n中", "|"), "|a|b\n|中");
    EXPECT_EQ(PXUtils::CommaListToString(std::vector<std::string>{"a", "b"}), "a,b");
    EXPECT_EQ(PXUtils::CommaListToString(std::vector<int>{}), "");
}

TEST(PXUtilsFormat, DurationsUse64BitMilliseconds) {
    EXPECT_EQ(PXUtils::NormalTimeToMs(1, 2, 3, 4, 5), 93784005);
    // 30 days is beyond 32 bits.
    EXPECT_EQ(PXUtils::NormalTimeToMs(30, 0, 0, 0, 0), 2592000000LL);
    const int64_t ms = PXUtils::NormalTimeToMs(30, 5, 6, 7, 89);
    // The unit name selects one part of the split duration, not a total: "hour" gives 5, not 30 *
    // 24 + 5 = 725.
    EXPECT_EQ(PXUtils::MsTimeToNomal(ms, "day"), 30);
    EXPECT_EQ(PXUtils::MsTimeToNomal(ms, "hour"), 5);
    EXPECT_EQ(PXUtils::MsTimeToNomal(ms, "min"), 6);
    EXPECT_EQ(PXUtils::MsTimeToNomal(ms, "s"), 7);
    EXPECT_EQ(PXUtils::MsTimeToNomal(ms, "ms"), 89);
    // The last field is hundredths of a second, cut off rather than rounded: 340 ms give 34, and
    // 89 ms below give 08. Days and hours are left out.
    EXPECT_EQ(PXUtils::MsTimeToMin_S_Ms(125340), "02:05:34");
    EXPECT_EQ(PXUtils::MsTimeToMin_S_Ms(ms), "06:07:08");
}

class DeviceDateTest : public qvtest::EngineTest {
protected:
    void SetUp() override {
        // 2023-11-14 22:13:20.123 UTC on a device at UTC+8.
        DeviceClock::SetSource([] { return int64_t{1700000000123}; });
        DeviceClock::SetLocalOffset(8 * 3600);
    }
    void TearDown() override {
        // Without this reset the frozen time and the zone would carry over into later tests.
        DeviceClock::SetSource({});
        DeviceClock::SetLocalOffset(std::nullopt);
    }
};

TEST_F(DeviceDateTest, DeviceDatesInTheDevicesZone) {
    EXPECT_EQ(PXUtils::GetNowTimeMilliseconds(), 1700000000123);
    // Eight hours after 22:13:20 UTC is past midnight, so the local date is already the 15th.
    EXPECT_EQ(PXUtils::GetNowTimeDate(PXUtils::timeType_YYMMDD), "2023-11-15");
    // The numbered formats write full-width colons, while a pattern string keeps the colon it
    // contains.
    EXPECT_EQ(PXUtils::GetNowTimeDate(PXUtils::timeType_HHMMSS), "06：13：20");
    EXPECT_EQ(PXUtils::GetNowTimeDate(7), "2023-11-15 06：13：20：123");
    EXPECT_EQ(PXUtils::GetNowTimeDate("yyyyMMdd HH:mm"), "20231115 06:13");
    // Five hours behind UTC it is 17:13 on the 14th. The bare h is the 12-hour value 5, and the
    // quoted one is copied as a letter.
    DeviceClock::SetLocalOffset(-5 * 3600);
    EXPECT_EQ(PXUtils::GetNowTimeDate("yyyy/M/d h 'h'"), "2023/11/14 5 h");
}

}  // namespace
