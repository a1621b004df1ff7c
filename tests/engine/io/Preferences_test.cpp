/*
 * Checks that preferences keep their values and types across a save and a reload, and that a bad
 * file or a failed save does no further harm. A restart is played by building a second Preferences
 * on the same folder, which can only know what reached the disk. The file system passes calls
 * through until a test arms a fault, and the captured log shows whether problems were reported.
 */
#include "engine/io/Preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/DataFolder.h"
#include "engine/io/FaultyFileSystem.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Preferences;
using Path = std::filesystem::path;

class PreferencesTest : public ::testing::Test {
protected:
    Path File() const { return dir_ / Preferences::kFileName; }

    qvtest::TempFolder dir_{"prefs"};
    engine::FaultyFileSystem fs_;
    qvtest::LogCapture log_;
};

TEST_F(PreferencesTest, SavedValuesSurviveARestart) {
    {
        Preferences p(dir_, fs_);
        p.SetInt("IsSurePrviacyTC", 1);
        // Spelled as a subtraction because 2147483648 does not fit in an int, so its negation
        // would not be an int literal.
        p.SetInt("min", -2147483647 - 1);
        p.SetFloat("volume", 0.1f);
        // GetFloat does not accept an int entry, so a whole number must be stored in a form that
        // still loads as a float.
        p.SetFloat("whole", 3.0f);
        p.SetString("LoadName", "HallRoom");
        p.SetString("text", "中文 \"quoted\"\n");
        p.SetString("gone", "x");
        p.Delete("gone");
        ASSERT_TRUE(p.Save());
        // Set after Save, so it must be lost: destroying the store does not write it.
        p.SetString("unsaved", "never written");
    }
    Preferences p(dir_, fs_);
    EXPECT_EQ(p.GetInt("IsSurePrviacyTC"), 1);
    EXPECT_EQ(p.GetInt("min"), -2147483647 - 1);
    EXPECT_EQ(p.GetFloat("volume"), 0.1f);
    EXPECT_EQ(p.GetFloat("whole"), 3.0f);
    EXPECT_EQ(p.GetString("LoadName"), "HallRoom");
    EXPECT_EQ(p.GetString("text"), "中文 \"quoted\"\n");
    EXPECT_FALSE(p.Has("gone"));
    EXPECT_FALSE(p.Has("unsaved"));
    EXPECT_FALSE(fs_.Exists(engine::FileSystem::ReplaceTempPath(File())));
}

TEST_F(PreferencesTest, MissingKeyOrOtherTypeGivesTheDefault) {
    Preferences p(dir_, fs_);
    p.SetString("s", "12");
    p.SetInt("i", 12);
    EXPECT_EQ(p.GetInt("s", -1), -1);
    EXPECT_EQ(p.GetFloat("i", -1), -1);
    EXPECT_EQ(p.GetString("i", "def"), "def");
    EXPECT_EQ(p.GetInt("missing", 7), 7);
    EXPECT_TRUE(p.Has("s"));
    p.SetInt("s", 5);  // a key may change type
    EXPECT_EQ(p.GetInt("s"), 5);
}

TEST_F(PreferencesTest, DamagedFileReadsAsEmptyAndIsLogged) {
    // Covers an empty file, text cut short, valid JSON that is not an object, and bytes that are
    // not UTF-8.
    const std::string damaged[] = {
        "", "{", "[1,2]", "null", "\"text\"", "{\"a\":1,", "\xff\xfe{\"a\":1}"};
    for (const std::string& text : damaged) {
        SCOPED_TRACE("file \"" + text + "\"");
        ASSERT_TRUE(fs_.WriteAll(File(), text));
        // Without this, the message from an earlier round would satisfy the check below.
        log_.Clear();
        Preferences p(dir_, fs_);
        EXPECT_FALSE(p.Has("a"));
        EXPECT_TRUE(log_.Contains("damaged"));
        p.SetInt("a", 2);
        ASSERT_TRUE(p.Save());  // the damaged file is replaced
        EXPECT_EQ(Preferences(dir_, fs_).GetInt("a"), 2);
    }
}

TEST_F(PreferencesTest, UnreadableEntriesAreSkippedOthersKept) {
    ASSERT_TRUE(fs_.WriteAll(
        File(), R"({"ok":5,"flag":true,"list":[1],"none":null,"big":4294967296,"f":1.5})"));
    Preferences p(dir_, fs_);
    EXPECT_EQ(p.GetInt("ok"), 5);
    EXPECT_EQ(p.GetFloat("f"), 1.5f);
    // The value of "big" is 2^32, too large for a 32-bit int. These four keys are the four entries
    // counted in the warning.
    for (const char* key : {"flag", "list", "none", "big"}) EXPECT_FALSE(p.Has(key)) << key;
    EXPECT_TRUE(log_.Contains("4 unreadable entries"));
}

TEST_F(PreferencesTest, FailedSaveKeepsThePreviousFile) {
    Preferences p(dir_, fs_);
    p.SetInt("level", 1);
    ASSERT_TRUE(p.Save());
    p.SetInt("level", 2);
    fs_.CutWrite(5);
    EXPECT_FALSE(p.Save());
    EXPECT_TRUE(log_.Contains("preferences not saved"));
    EXPECT_EQ(Preferences(dir_, fs_).GetInt("level"), 1);
}

TEST_F(PreferencesTest, ProcessWideStoreLivesInTheDataFolder) {
    engine::DataFolder::SetPath(dir_ / "data");
    // Dropped after the path is set, so that the next Instance call builds a store on the new
    // folder.
    Preferences::ResetInstance();
    Preferences::Instance().SetString("LoadName", "DH");
    ASSERT_TRUE(Preferences::Instance().Save());
    EXPECT_EQ(Preferences::Instance().FilePath(), dir_ / "data" / Preferences::kFileName);
    // Forces a reload, so the value below comes from the file and not from memory.
    Preferences::ResetInstance();
    EXPECT_EQ(Preferences::Instance().GetString("LoadName"), "DH");
    Preferences::ResetInstance();
    engine::DataFolder::SetPath({});
}

}  // namespace
