/*
 * Checks a process-wide table of ready-made number texts that spares a formatting step on each
 * lookup. Init fills one buffer for negative values and one for the rest, with one text per
 * decimal step. A lookup turns the value into an index and returns the stored text, or formats the
 * value when it falls outside the table. The requested format therefore matters only outside the
 * cached range.
 */
#include "foundation/RamFloatString.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

// The cache is process-wide: each test starts and ends without one.
class RamFloatStringTest : public ::testing::Test {
protected:
    void SetUp() override { TearDown(); }
    void TearDown() override {
        RamFloatString::negativeBuffer.clear();
        RamFloatString::positiveBuffer.clear();
        RamFloatString::decimalMultiplier = 1;
    }
};

TEST_F(RamFloatStringTest, MemoryMeterRangeHoldsOneTextPerTenth) {
    // Ten steps per unit give 1001 * 10 = 10010 and 16386 * 10 = 163860 texts. Indexes start at 0,
    // so the outermost steps are -1000.9 and 16385.9, not the bounds passed in.
    RamFloatString::Init(-1001, 16386, 1);
    EXPECT_TRUE(RamFloatString::Inited());
    EXPECT_EQ(RamFloatString::decimalMultiplier, 10);
    EXPECT_EQ(RamFloatString::negativeBuffer.size(), 10010u);
    EXPECT_EQ(RamFloatString::positiveBuffer.size(), 163860u);
    EXPECT_NEAR(RamFloatString::MinValue(), -1000.9f, 1e-3);
    EXPECT_NEAR(RamFloatString::MaxValue(), 16385.9f, 1e-3);
    // Entry 0 of the negative buffer has no minus sign, so -0.04, which is cut to index 0, reads
    // 0.0.
    EXPECT_EQ(RamFloatString::negativeBuffer[0], "0.0");
    EXPECT_EQ(RamFloatString::negativeBuffer[15], "-1.5");
    EXPECT_EQ(RamFloatString::positiveBuffer[163859], "16385.9");
}

TEST_F(RamFloatStringTest, CachedTextWinsInsideTheRangeAndTheFormatOutside) {
    RamFloatString::Init(-1001, 16386, 1);
    struct Case {
        float value;
        const char* format;
        const char* text;
    };
    const Case cases[] = {
        {12.34f, "0.00", "12.3"},     // cached, its "0.0" wins
        {20000, "0.00", "20000.00"},  // beyond the range
        {0, "0.00", "0.0"},
        {-3.27f, "0.00", "-3.2"},  // truncated to its step, like the index
        {-1001.5f, "0.00", "-1001.50"},
        {16385.95f, "F1", "16385.9"},  // the last cached step
        {16386, "F1", "16386.0"},      // the first one beyond
        {-0.04f, "0.00", "0.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RamFloatString::ToStringNonAlloc(c.value, c.format), c.text) << c.value;

    // Inside the range the text is the cached string itself: nothing is made.
    EXPECT_EQ(&RamFloatString::ToStringNonAlloc(12.34f, "0.00"),
              &RamFloatString::positiveBuffer[123]);
}

TEST_F(RamFloatStringTest, WithoutACacheEveryValueIsFormattedAndDecimalsAreClamped) {
    EXPECT_FALSE(RamFloatString::Inited());
    EXPECT_EQ(RamFloatString::MinValue(), 0);
    EXPECT_EQ(RamFloatString::ToStringNonAlloc(1.5f, "0.00"), "1.50");
    EXPECT_EQ(RamFloatString::ToStringNonAlloc(2.25f, "0"), "2");
    EXPECT_EQ(RamFloatString::ToStringNonAlloc(2.5f, "#,##0.0"), "2.5")
        << "an unknown format: shortest";

    RamFloatString::Init(-1, 2, 0);
    // With one decimal the upper bound 2 gives 2 * 10 = 20 texts.
    EXPECT_EQ(RamFloatString::decimalMultiplier, 10) << "0 decimals become 1";
    EXPECT_EQ(RamFloatString::positiveBuffer.size(), 20u);
    // A value too large for an int is held at the int maximum, since converting it directly would
    // be undefined.
    EXPECT_EQ(RamFloatString::ToIndex(1e30f), std::numeric_limits<int>::max());
}

}  // namespace
