/*
 * Plants raw JSON text in a city's levelInfo string, calls the static LevelInfoStore functions on
 * it, then checks the value returned or the exact text left behind. The readers are tried on
 * empty, unparsable and wrongly typed records as well as good ones. Since written records are
 * compared as whole strings, the order of members and the difference between 5 and "5" are part of
 * the expected result.
 */
#include "level/LevelInfoStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/platform/PlatformTestRig.h"

namespace {

class LevelInfoStoreTest : public platformtest::PlatformTest {
protected:
    // Returns a reference to the saved string itself, so a test can plant text without going
    // through the store's writers and later see exactly what a writer left there.
    std::string& Record(int city) { return data_->BaseIDGetLevelData(city)->levelInfo; }
};

TEST_F(LevelInfoStoreTest, ReadsTextsAndBooleansOfTheRecord) {
    Record(0) =
        R"({"door":"true","count":"3","flag":"True","one":"1","no":"false","n":7,"b":true})";
    struct Case {
        const char* key;
        const char* text;
        bool flag;
    };
    // A JSON boolean reads back as "True" with a capital, which is why GetBool has to accept that
    // spelling beside "true" and "1". Other numbers are not truthy: "3" and 7 both give false.
    const std::vector<Case> cases = {
        {"door", "true", true}, {"flag", "True", true}, {"one", "1", true},  {"no", "false", false},
        {"count", "3", false},  {"n", "7", false},      {"b", "True", true}, {"missing", "", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LevelInfoStore::Get(0, c.key), c.text) << c.key;
        EXPECT_EQ(LevelInfoStore::GetBool(0, c.key), c.flag) << c.key;
    }
}

TEST_F(LevelInfoStoreTest, EmptyOrBrokenRecordsReadEmptyAndLogOnce) {
    // Besides the empty and the unparsable text, two samples are valid JSON whose top level is not
    // an object; they have to read as empty too.
    for (const char* text : {"", "{not json", "[1,2]", "\"text\""}) {
        Record(0) = text;
        log_.Clear();
        EXPECT_EQ(LevelInfoStore::Get(0, "door"), "") << text;
        EXPECT_FALSE(LevelInfoStore::GetBool(0, "door")) << text;
        EXPECT_EQ(LevelInfoStore::Get(0, "other"), "") << text;
        EXPECT_LE(log_.Count("关卡记录无法解析"), 1u) << text;
    }
    // The log is cleared at the start of each pass, so this count covers the last text, the bare
    // JSON string: three reads of it, one message.
    EXPECT_EQ(log_.Count("关卡记录无法解析"), 1u) << "the broken text is logged";
}

TEST_F(LevelInfoStoreTest, SetCarriesOtherKeysOverAndOverwrites) {
    Record(0) = R"({"a":"1","n":5,"door":"false"})";
    LevelInfoStore::Set(0, "door", "true");
    LevelInfoStore::Set(0, "new", "x");
    // Set writes the whole object again: door changes in its old place, new goes to the end, and
    // the untouched number 5 comes out as the text "5".
    EXPECT_EQ(Record(0), R"({"a":"1","n":"5","door":"true","new":"x"})");
    EXPECT_TRUE(LevelInfoStore::GetBool(0, "door")) << "a stored false can become true";
    EXPECT_EQ(Record(4), "") << "other cities keep their own record";
    LevelInfoStore::Set(4, "k", "v");
    EXPECT_EQ(LevelInfoStore::Get(4, "k"), "v");
    EXPECT_EQ(LevelInfoStore::Get(0, "k"), "");
}

TEST_F(LevelInfoStoreTest, SetOnABrokenRecordStartsAFreshObject) {
    Record(0) = "{oops";
    LevelInfoStore::Set(0, "door", "true");
    // Nothing of the unparsable text is carried over; the new member stands alone.
    EXPECT_EQ(Record(0), R"({"door":"true"})");
    EXPECT_TRUE(log_.Contains("关卡记录无法解析"));
}

TEST_F(LevelInfoStoreTest, ListsAndNullsStandBesideTexts) {
    Record(6) = R"({"Grid":["34","05"],"Lotus":null,"n":5,"x":"t"})";
    EXPECT_EQ(LevelInfoStore::GetList(6, "Grid"), (std::vector<std::string>{"34", "05"}));
    // A null, a number, a text and an absent key all give nullopt, so a caller cannot tell them
    // apart through GetList.
    for (const char* key : {"Lotus", "n", "x", "missing"})
        EXPECT_EQ(LevelInfoStore::GetList(6, key), std::nullopt) << key;

    // Each writer keeps the other members' lists and nulls; numbers still
    // become texts.
    LevelInfoStore::Set(6, "x", "u");
    EXPECT_EQ(Record(6), R"({"Grid":["34","05"],"Lotus":null,"n":"5","x":"u"})");
    LevelInfoStore::SetList(6, "Lotus", {"Right"});
    EXPECT_EQ(Record(6), R"({"Grid":["34","05"],"Lotus":["Right"],"n":"5","x":"u"})");
    LevelInfoStore::SetNull(6, "Grid");
    EXPECT_EQ(Record(6), R"({"Grid":null,"Lotus":["Right"],"n":"5","x":"u"})");
    // An empty list is a value of its own: GetList returns an optional holding no items, not the
    // nullopt that a null member gives.
    LevelInfoStore::SetList(6, "Grid", {});
    EXPECT_EQ(LevelInfoStore::GetList(6, "Grid"), std::vector<std::string>{});
    EXPECT_EQ(Record(0), "") << "other cities keep their own record";
}

TEST_F(LevelInfoStoreTest, RemoveDropsOnlyThatMember) {
    Record(5) = R"({"clickCount":"2","Grid":["11"]})";
    LevelInfoStore::Remove(5, "clickCount");
    EXPECT_EQ(Record(5), R"({"Grid":["11"]})");
    for (const char* text : {"", "{oops"}) {
        Record(5) = text;
        LevelInfoStore::Remove(5, "clickCount");
        // The unparsable text must survive byte for byte, unlike with Set, which replaces it by a
        // fresh object.
        EXPECT_EQ(Record(5), text) << "a record without the member is left as it is";
    }
}

TEST_F(LevelInfoStoreTest, IntegerMembersReadAsNumbersOrTheirTexts) {
    struct Case {
        const char* record;
        std::optional<int> value;
    };
    // Texts are parsed with blanks around them allowed, so " -3 " gives -3. 9999999999 does not
    // fit a 32-bit int and gives nullopt instead of a wrapped number, and true is not taken as 1.
    const std::vector<Case> cases = {
        {R"({"a":"x","gametimes":2})", 2},
        {R"({"gametimes":"1"})", 1},
        {R"({"gametimes":" -3 "})", -3},
        {R"({"gametimes":7})", 7},
        {R"({"gametimes":"two"})", std::nullopt},
        {R"({"gametimes":"9999999999"})", std::nullopt},
        {R"({"gametimes":null})", std::nullopt},
        {R"({"gametimes":true})", std::nullopt},
        {R"({"gametimes":[1]})", std::nullopt},
        {R"({"other":1})", std::nullopt},
        {"", std::nullopt},
        {"{oops", std::nullopt},
        {"[2]", std::nullopt},
    };
    for (const Case& c : cases) {
        Record(0) = c.record;
        EXPECT_EQ(LevelInfoStore::GetInt(0, "gametimes"), c.value) << c.record;
    }
}

TEST_F(LevelInfoStoreTest, SetIntKeepsEveryOtherMemberAsItIs) {
    Record(0) = R"({"Grid":["34"],"n":5,"b":true,"o":{"k":1},"x":"t","gametimes":"1"})";
    LevelInfoStore::SetInt(0, "gametimes", 2);
    // Unlike Set, SetInt leaves the number 5, the boolean and the nested object in their own
    // types; the old text "1" is replaced by the number 2.
    EXPECT_EQ(Record(0), R"({"Grid":["34"],"n":5,"b":true,"o":{"k":1},"x":"t","gametimes":2})");
    EXPECT_EQ(LevelInfoStore::GetInt(0, "gametimes"), 2);
    // A text writer afterwards still reads back through the integer reader.
    LevelInfoStore::Set(0, "x", "u");
    EXPECT_EQ(LevelInfoStore::GetInt(0, "gametimes"), 2);

    for (const char* text : {"", "{oops"}) {
        Record(3) = text;
        LevelInfoStore::SetInt(3, "gametimes", 0);
        EXPECT_EQ(Record(3), R"({"gametimes":0})") << text;
    }
}

TEST_F(LevelInfoStoreTest, IntegerListsReadWholeOrNotAtAll) {
    struct Case {
        const char* record;
        std::optional<std::vector<int>> value;
    };
    // Numbers and numeric texts may be mixed in one list, but a single unreadable item voids all
    // of it: [1,"x"] gives nullopt, not {1}. An empty array still counts as a list.
    const std::vector<Case> cases = {
        {R"({"usedNum":[0,1,2,3,4,5]})", std::vector<int>{0, 1, 2, 3, 4, 5}},
        {R"({"usedNum":["1","2",4,8]})", std::vector<int>{1, 2, 4, 8}},
        {R"({"usedNum":[]})", std::vector<int>{}},
        {R"({"usedNum":[1,"x"]})", std::nullopt},
        {R"({"usedNum":[1,null]})", std::nullopt},
        {R"({"usedNum":[9999999999]})", std::nullopt},
        {R"({"usedNum":3})", std::nullopt},
        {R"({"other":[1]})", std::nullopt},
        {"", std::nullopt},
        {"{oops", std::nullopt},
    };
    for (const Case& c : cases) {
        Record(0) = c.record;
        EXPECT_EQ(LevelInfoStore::GetIntList(0, "usedNum"), c.value) << c.record;
    }
}

TEST_F(LevelInfoStoreTest, SetIntListWritesNumbersAndKeepsEveryOtherMember) {
    Record(0) = R"({"n":5,"b":true,"x":"t","usedNum":["1"]})";
    LevelInfoStore::SetIntList(0, "usedNum", {1, 2, 4, 8});
    EXPECT_EQ(Record(0), R"({"n":5,"b":true,"x":"t","usedNum":[1,2,4,8]})");
    for (const char* text : {"", "{oops"}) {
        Record(19) = text;
        LevelInfoStore::SetIntList(19, "usedNum", {0, 1, 2, 3, 4, 5});
        EXPECT_EQ(Record(19), R"({"usedNum":[0,1,2,3,4,5]})") << text;
    }
}

TEST_F(LevelInfoStoreTest, TheRecordIsSavedWithTheModel) {
    LevelInfoStore::Set(0, "door", "true");
    const std::string json = data_->GetAllDataJson();
    // The model stores the record as a string inside its own JSON, so the record's quotes appear
    // there with backslashes, and the raw literal searches for them in that form.
    EXPECT_NE(json.find(R"(\"door\":\"true\")"), std::string::npos) << json;
}

}  // namespace
