/*
 * Raw JSON text is put into a city's level record and read back through NMGSavedKeys, or written
 * through it and read back from the store. The reading tests fix what absent, null and malformed
 * values give, and the last one fixes which writes may replace a stored value.
 */
#include "cities/NMG/NMGSavedKeys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "level/LevelInfoStore.h"
#include "tests/platform/PlatformTestRig.h"

namespace {

class NMGSavedKeysTest : public platformtest::PlatformTest {
protected:
    // Returns a reference, so an assignment replaces the stored text in place.
    std::string& Record(int city) { return data_->BaseIDGetLevelData(city)->levelInfo; }
};

TEST_F(NMGSavedKeysTest, ReadsSlashJoinedIntegersAsFarAsTheyParse) {
    struct Case {
        const char* record;
        std::optional<std::vector<int>> want;
    };
    // An absent key gives no list at all, while a null value gives an empty one. Reading stops at
    // the first part that is no integer, so "1/x/0" yields just 1, and at the requested length, so
    // nine numbers are cut to seven.
    const std::vector<Case> cases = {
        {"", std::nullopt},
        {R"({"other":"1"})", std::nullopt},
        {R"({"k":"0/0/0/1/0/0/0"})", std::vector<int>{0, 0, 0, 1, 0, 0, 0}},
        {R"({"k":"1/x/0"})", std::vector<int>{1}},
        {R"({"k":null})", std::vector<int>{}},
        {R"({"k":"0/1/0/0/0/0/0/1/1"})", std::vector<int>{0, 1, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Record(0) = c.record;
        EXPECT_EQ(NMGSavedKeys::GetJson("k", 7), c.want) << c.record;
    }
}

TEST_F(NMGSavedKeysTest, CountsReadOneForAnEmptyRecordAndZeroForABadValue) {
    struct Case {
        const char* record;
        int want;
    };
    // An empty record counts as 1, but a record that has other keys and lacks this one counts as
    // 0.
    for (const Case& c : std::vector<Case>{
             {"", 1}, {R"({"dh":"true"})", 0}, {R"({"n":"3"})", 3}, {R"({"n":"wolf"})", 0}}) {
        Record(0) = c.record;
        EXPECT_EQ(NMGSavedKeys::GetCount("n"), c.want) << c.record;
    }
}

TEST_F(NMGSavedKeysTest, WritesGoToCityZeroKeepOtherKeysAndNeverReplaceAStoredLayout) {
    Record(0) = R"({"ShiKu":"true","n":5})";
    Record(4) = "";
    NMGSavedKeys::InitAndSendJson("k", "0/1");
    NMGSavedKeys::InitAndSendJson("k", "1/0");
    EXPECT_EQ(NMGSavedKeys::Find("k"), "0/1") << "the first value stays";
    EXPECT_EQ(LevelInfoStore::Get(0, "ShiKu"), "true");
    EXPECT_EQ(LevelInfoStore::Get(0, "n"), "5") << "kept, as text";
    EXPECT_EQ(Record(4), "") << "the city's own record is not used";

    NMGSavedKeys::SetJson("c", "2");
    NMGSavedKeys::SetJson("c", "3");
    EXPECT_EQ(NMGSavedKeys::GetCount("c"), 3) << "a count is replaced";
    EXPECT_EQ(NMGSavedKeys::Find("k"), "0/1");
}

}  // namespace
