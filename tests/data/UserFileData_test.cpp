/*
 * Tests the key-value store behind the save file, from the text format up to its behaviour when
 * the disk fails. The store is a singleton that loads when first used, so the tests simulate a
 * restart by resetting it and asking again. Values go through memory first and reach the disk with
 * SaveFile, which writes a temporary file, checks it and renames it. The failure tests put a
 * misbehaving file system in place of the default and then look at what a later load finds.
 */
#include "data/UserFileData.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Preferences.h"
#include "tests/data/SaveFolder.h"
#include "tests/support/TestEngine.h"

namespace {

using Records = std::vector<std::pair<std::string, std::string>>;
using savetest::SaveFolder;

class UserFileDataTest : public ::testing::Test {
protected:
    // Fetched anew on each use and not kept in a variable, because ResetStores comes between uses.
    UserFileData& Store() { return UserFileData::GetInstance(); }
    // Writes `value` under "LocalSaveStruct" through the store.
    bool SaveValue(const std::string& value) {
        // Setting changes only the copy in memory; the result of SaveFile tells whether it reached
        // the disk.
        Store().SetStringForKey("LocalSaveStruct", value);
        return Store().SaveFile();
    }
    std::string ReadValueAfterRestart() {
        // Drops the state in memory, so the next line loads from the file. Without it the value
        // just set would come back and prove nothing about the disk.
        SaveFolder::ResetStores();
        return Store().GetStringForKey("LocalSaveStruct", "");
    }

    SaveFolder folder_;
    qvtest::LogCapture log_;
};

TEST_F(UserFileDataTest, FirstSaveWritesTheThreeFramedRecords) {
    EXPECT_EQ(Store().GetAllKey(), std::vector<std::string>{});
    EXPECT_TRUE(
        log_.Contains("loadFileToStrinig : NO FIEL:" + folder_.SavePath().string() + "--创建进入"));
    ASSERT_TRUE(SaveValue(R"({"a":"中文"})"));
    // Records are joined by \r\n with none after the last, so the text ends exactly with
    // "end#endData".
    EXPECT_EQ(folder_.ReadSave(),
              std::string("start#startData\r\nLocalSaveStruct#{\"a\":\"中文\"}\r\nend#endData"));
    EXPECT_EQ(folder_.FileNames(), std::vector<std::string>{UserFileData::kFileName})
        << "no temporary file remains";
    EXPECT_EQ(ReadValueAfterRestart(), R"({"a":"中文"})");
}

TEST_F(UserFileDataTest, ParsingFileTexts) {
    struct Case {
        const char* name;
        std::string text;
        // No value means the text was rejected, which is different from an accepted text with no
        // records.
        std::optional<Records> want;  // nullopt: damaged
    };
    // The first # separates key from value, so "k#a#b#" yields "a#b#". The start record stays in
    // the result and the end record does not. Texts containing \r\n are split there, and a lone \n
    // then belongs to the value; only a text without \r\n is split at \n.
    const std::vector<Case> cases = {
        {"as written", "start#startData\r\nk#v\r\nend#endData",
         Records{{"start", "startData"}, {"k", "v"}}},
        {"no end record", "start#startData\r\nk#v", std::nullopt},
        {"end record cut short", "start#startData\r\nk#v\r\nend#endDa", std::nullopt},
        {"no start record", "k#v\r\nend#endData", std::nullopt},
        {"empty", "", std::nullopt},
        {"value holding #", "start#startData\r\nk#a#b#\r\nend#endData",
         Records{{"start", "startData"}, {"k", "a#b#"}}},
        {"empty value or key dropped", "start#startData\r\nk#\r\n#v\r\nnohash\r\nend#endData",
         Records{{"start", "startData"}}},
        {"markers anywhere, blank records", "\r\nk#v\r\n\r\nend#endData\r\nstart#startData",
         Records{{"k", "v"}, {"start", "startData"}}},
        {"repeated key", "start#startData\r\nk#1\r\nk#2\r\nend#endData",
         Records{{"start", "startData"}, {"k", "2"}}},
        {"line ends converted to \\n", "start#startData\nk#v\nend#endData\n",
         Records{{"start", "startData"}, {"k", "v"}}},
        {"a lone \\n inside a value of a written file", "start#startData\r\nk#a\nb\r\nend#endData",
         Records{{"start", "startData"}, {"k", "a\nb"}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserFileData::Parse(c.text), c.want) << c.name;
    }
    // The caller passes the start record along, while the end record is added by Serialize itself.
    EXPECT_EQ(UserFileData::Serialize({{"start", "startData"}, {"k", "v"}, {"x", "y"}}),
              "start#startData\r\nk#v\r\nx#y\r\nend#endData");
}

TEST_F(UserFileDataTest, ValueHoldingHashSurvivesASave) {
    ASSERT_TRUE(SaveValue("a#b"));
    EXPECT_EQ(ReadValueAfterRestart(), "a#b");
}

TEST_F(UserFileDataTest, DamagedFileStartsEmptyAndIsKeptAside) {
    // Cut off inside the value, so there is no end record and the text counts as damaged.
    const std::string damaged = "start#startData\r\nLocalSaveStruct#{\"PlayerBas";
    folder_.WriteSave(damaged);
    EXPECT_EQ(Store().GetAllKey(), std::vector<std::string>{});
    auto aside = folder_.AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(folder_.Read(aside[0]), damaged);
    EXPECT_TRUE(log_.Contains("kept aside as userdatar.damaged-1.dat"));

    // The next save replaces the damaged file; the copy aside stays.
    ASSERT_TRUE(SaveValue("{}"));
    EXPECT_EQ(ReadValueAfterRestart(), "{}");
    // The first copy must survive the new save unchanged; it is the only place where the damaged
    // text still exists.
    EXPECT_EQ(folder_.Read(aside[0]), damaged);

    // A second damaged file gets its own name.
    folder_.WriteSave("garbage");
    SaveFolder::ResetStores();
    // The call alone matters: it makes the store load, and loading is what sets the damaged file
    // aside.
    Store();
    EXPECT_EQ(folder_.AsideFiles().size(), 2u);
}

TEST_F(UserFileDataTest, SaveThatCouldNotBeReadIsKeptAsideBeforeItIsReplaced) {
    ASSERT_TRUE(SaveValue("progress"));
    const auto old = folder_.ReadSave();
    savetest::FlakySaveFileSystem fs;
    engine::FileSystem::SetDefault(&fs);
    // One failed read makes the load start empty although the file on disk is intact, and one
    // failed copy means that nothing has been set aside yet.
    fs.failReads = 1;
    fs.failAsides = 1;  // the device error outlasts the load
    SaveFolder::ResetStores();
    EXPECT_EQ(Store().GetStringForKey("LocalSaveStruct", ""), "");
    EXPECT_TRUE(folder_.AsideFiles().empty());

    // The store has to remember the missed copy and make it before this save replaces the file;
    // otherwise "progress" would be lost.
    ASSERT_TRUE(SaveValue("fresh"));
    auto aside = folder_.AsideFiles();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(folder_.Read(aside[0]), old);
    EXPECT_EQ(ReadValueAfterRestart(), "fresh");
}

TEST_F(UserFileDataTest, MissingKeyIsTakenFromThePreferencesAndCopiedIn) {
    engine::Preferences::Instance().SetString("LocalSaveStruct", R"({"old":1})");
    EXPECT_EQ(Store().GetStringForKey("LocalSaveStruct", ""), R"({"old":1})");
    // With the preference gone, the next read can only be answered from the store's own copy.
    engine::Preferences::Instance().Delete("LocalSaveStruct");
    EXPECT_EQ(Store().GetStringForKey("LocalSaveStruct", ""), R"({"old":1})") << "copied in";

    // Absent from both: the default is copied in, and an empty value is
    // written but dropped by the next load.
    EXPECT_EQ(Store().GetStringForKey("Other", ""), "");
    EXPECT_EQ(Store().GetAllKey(), (std::vector<std::string>{"LocalSaveStruct", "Other"}));
    ASSERT_TRUE(Store().SaveFile());
    EXPECT_EQ(
        folder_.ReadSave(),
        std::string("start#startData\r\nLocalSaveStruct#{\"old\":1}\r\nOther#\r\nend#endData"));
    SaveFolder::ResetStores();
    // "Other#" is in the file, but a record with an empty value is dropped on loading, so only the
    // other key returns.
    EXPECT_EQ(Store().GetAllKey(), std::vector<std::string>{"LocalSaveStruct"});
}

TEST_F(UserFileDataTest, SettingRefusesWhatCouldNotBeReadBack) {
    Store().SetStringForKey("k", "v");
    // An absent value leaves the earlier "v" in place; it does not delete the key.
    Store().SetStringForKey("k", std::nullopt);
    // Each of these three would break the format: a # in the key would move the split, \r\n in the
    // value would start a new record, and "end" is the key of the closing record.
    Store().SetStringForKey("bad#key", "v");
    Store().SetStringForKey("line", "a\r\nb");
    Store().SetStringForKey("end", "x");
    EXPECT_EQ(Store().GetAllKey(), std::vector<std::string>{"k"});
    EXPECT_EQ(Store().GetStringForKey("k", ""), "v");
    EXPECT_EQ(log_.Count("refused"), 2u);

    Store().DeleteForKey("k");
    EXPECT_EQ(Store().GetAllKey(), std::vector<std::string>{});
}

TEST_F(UserFileDataTest, LeftOverLongerTemporaryFileDoesNotDisturbTheWrite) {
    // Far longer than the new save, so a write that failed to truncate would leave x characters
    // behind the end record.
    engine::RealFileSystem().WriteAll(folder_.TempPath(), std::string(10000, 'x'));
    ASSERT_TRUE(SaveValue("new"));
    EXPECT_EQ(folder_.ReadSave(),
              std::string("start#startData\r\nLocalSaveStruct#new\r\nend#endData"));
    EXPECT_FALSE(engine::RealFileSystem().Exists(folder_.TempPath()));
}

TEST_F(UserFileDataTest, FailedReadBackIsRetriedAndNeverReportedAsSaved) {
    ASSERT_TRUE(SaveValue("old save"));
    const auto before = folder_.ReadSave();
    savetest::CorruptingFileSystem fs;
    engine::FileSystem::SetDefault(&fs);

    // As many bad writes as there are attempts, so no retry can succeed. The save must report
    // failure and leave the previous file alone.
    fs.corruptTempWrites = UserFileData::kSaveAttempts;
    EXPECT_FALSE(SaveValue("new save"));
    EXPECT_EQ(log_.Count("did not read back as written"), 3u);
    EXPECT_TRUE(log_.Contains("the save file was not written; the previous save is kept"));
    EXPECT_EQ(folder_.ReadSave(), before);

    // One bad write: the retry saves.
    log_.Clear();
    fs.corruptTempWrites = 1;
    EXPECT_TRUE(SaveValue("new save"));
    // The message appears once, for the first attempt; the second reads back correctly and ends
    // the retries.
    EXPECT_EQ(log_.Count("did not read back as written (attempt 1 of 3)"), 1u);
    engine::FileSystem::SetDefault(nullptr);
    EXPECT_EQ(ReadValueAfterRestart(), "new save");
}

TEST_F(UserFileDataTest, WriteCutShortAtAnyByteLeavesAWholeSave) {
    const std::string oldValue = R"({"gold":1,"name":"旧"})";
    const std::string newValue = R"({"gold":2,"name":"新的存档","levels":[1,2,3]})";
    // The size in bytes of the exact text the second save writes, so the cuts below can be placed
    // relative to its end.
    const size_t fileSize =
        UserFileData::Serialize({{"start", "startData"}, {"LocalSaveStruct", newValue}}).size();
    // A save writes once, the temporary file; a rename then gives it the save's name.
    for (int write : {0}) {
        // The start record is 15 bytes long, so 16 cuts between \r and \n. The end record has 11,
        // so fileSize - 12 cuts just before the \n in front of it, and fileSize - 1 leaves
        // "end#endDat". The last case writes every byte and fails only afterwards.
        for (size_t cut : {size_t{0}, size_t{1}, size_t{16}, fileSize / 3, fileSize / 2,
                           fileSize - 12, fileSize - 1, fileSize}) {
            SCOPED_TRACE("write " + std::to_string(write) + ", cut at " + std::to_string(cut));
            engine::FileSystem::SetDefault(nullptr);
            SaveFolder::ResetStores();
            // Each round first puts the old save down through the normal file system, so one
            // round's outcome can't carry over to the next.
            ASSERT_TRUE(SaveValue(oldValue));

            engine::FaultyFileSystem faulty;
            savetest::DiesAtFault dying(faulty);
            engine::FileSystem::SetDefault(&dying);
            faulty.CutWrite(cut, write);
            EXPECT_FALSE(SaveValue(newValue));
            EXPECT_TRUE(dying.dead);

            engine::FileSystem::SetDefault(nullptr);
            const std::string found = ReadValueAfterRestart();
            // Either save is acceptable after the interruption; what must not appear is a mixture
            // or an empty value.
            EXPECT_TRUE(found == oldValue || found == newValue) << found;
            EXPECT_TRUE(folder_.AsideFiles().empty()) << "the save never reads as damaged";
        }
    }
}

TEST_F(UserFileDataTest, DeleteFileEndsTheStore) {
    ASSERT_TRUE(SaveValue("v"));
    Store().DeleteFile();
    EXPECT_FALSE(engine::RealFileSystem().Exists(folder_.SavePath()));
    // The keys in memory go together with the file.
    EXPECT_EQ(Store().GetAllKey(), std::vector<std::string>{});
}

TEST_F(UserFileDataTest, TypedValuesKeepTextAndPreferences) {
    Store().SetIntForKey("i", -42);
    Store().SetFloatForKey("f", 0.1f);
    Store().SetBoolForKey("b", true);
    // A bool is kept as the text "True" in the store and as 1 in the preferences, so the two must
    // be read differently.
    EXPECT_EQ(Store().GetStringForKey("b", ""), "True");
    EXPECT_EQ(engine::Preferences::Instance().GetInt("b"), 1);
    ASSERT_TRUE(Store().SaveFile());
    SaveFolder::ResetStores();  // the preferences were never saved: the file answers
    EXPECT_EQ(Store().GetIntForKey("i", 0), -42);
    // Compared exactly, so the text form needs enough digits to give back the same float.
    EXPECT_EQ(Store().GetFloatForKey("f", 0), 0.1f);
    EXPECT_TRUE(Store().GetBoolForKey("b", false));

    // Missing or unreadable text: the preference, or the caller's default.
    engine::Preferences::Instance().SetInt("flag", 7);
    // Any number but 0 would count as true here, and 7 shows that the test is not for 1.
    EXPECT_TRUE(Store().GetBoolForKey("flag", false));
    EXPECT_EQ(Store().GetStringForKey("flag", ""), "True") << "copied in as text";
    Store().SetStringForKey("n", "not a number");
    EXPECT_EQ(Store().GetIntForKey("n", 5), 5);
    EXPECT_EQ(Store().GetStringForKey("n", ""), "not a number") << "present keys are not replaced";
}

}  // namespace
