#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/FaultyFileSystem.h"
#include "engine/io/RealFileSystem.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::FaultyFileSystem;
using engine::FileSystem;
using Path = std::filesystem::path;

class FileSystemTest : public ::testing::Test {
protected:
    std::string Read(const Path& p) { return fs_.ReadAll(p).value_or("<missing>"); }

    qvtest::TempFolder dir_{"fs"};
    FaultyFileSystem fs_;  // passes everything through until a fault is armed
    qvtest::LogCapture log_;
};

TEST_F(FileSystemTest, WholeFileOperations) {
    const Path a = dir_ / "a.txt", b = dir_ / "b.txt";
    EXPECT_FALSE(fs_.Exists(a));
    EXPECT_FALSE(fs_.ReadAll(a).has_value());
    EXPECT_TRUE(log_.Contains("a.txt"));

    ASSERT_TRUE(fs_.WriteAll(a, "a longer first text"));
    ASSERT_TRUE(fs_.WriteAll(a, std::string("short\0bin", 9)));  // truncates, keeps NULs
    EXPECT_EQ(Read(a), std::string("short\0bin", 9));

    ASSERT_TRUE(fs_.WriteAll(b, "old content that is longer"));
    ASSERT_TRUE(fs_.Copy(a, b));  // replaces
    EXPECT_EQ(Read(b), Read(a));
    EXPECT_FALSE(fs_.Copy(dir_ / "none", b));
    EXPECT_EQ(Read(b), Read(a));

    ASSERT_TRUE(fs_.Delete(b));
    EXPECT_FALSE(fs_.Exists(b));
    EXPECT_TRUE(fs_.Delete(b));  // already gone

    ASSERT_TRUE(fs_.CreateDirectory(dir_ / "x" / "y"));
    EXPECT_TRUE(fs_.CreateDirectory(dir_ / "x" / "y"));
    EXPECT_FALSE(fs_.Delete(dir_ / "x"));  // folders are not deleted as files
    EXPECT_FALSE(fs_.CreateDirectory(a));  // a file is in the way
}

TEST_F(FileSystemTest, ReplaceSwapsContentAndLeavesNoTemporary) {
    const Path save = dir_ / "save.dat";
    // A left-over temporary from an earlier crash, longer than the new text.
    ASSERT_TRUE(fs_.WriteAll(FileSystem::ReplaceTempPath(save), std::string(100, 'x')));
    ASSERT_TRUE(fs_.Replace(save, "first"));
    EXPECT_EQ(Read(save), "first");
    ASSERT_TRUE(fs_.Replace(save, "second"));
    EXPECT_EQ(Read(save), "second");
    EXPECT_FALSE(fs_.Exists(FileSystem::ReplaceTempPath(save)));
}

// A power cut after k bytes: through Replace the old file survives whole;
// through a plain WriteAll it is left damaged.
TEST_F(FileSystemTest, WriteCutShortOnlyDamagesNonAtomicWrites) {
    const std::string oldText = "start#startData\r\nkey#old value\r\nend#endData";
    const std::string newText = "start#startData\r\nkey#a new and longer value\r\nend#endData";
    for (size_t cut : {size_t{0}, size_t{1}, size_t{20}, newText.size() - 1}) {
        SCOPED_TRACE("cut after " + std::to_string(cut));
        const Path atomic = dir_ / "atomic.dat", plain = dir_ / "plain.dat";
        ASSERT_TRUE(fs_.WriteAll(atomic, oldText));
        ASSERT_TRUE(fs_.WriteAll(plain, oldText));

        fs_.CutWrite(cut);
        EXPECT_FALSE(fs_.Replace(atomic, newText));
        EXPECT_EQ(Read(atomic), oldText);
        EXPECT_EQ(Read(FileSystem::ReplaceTempPath(atomic)), newText.substr(0, cut));

        fs_.CutWrite(cut);
        EXPECT_FALSE(fs_.WriteAll(plain, newText));
        EXPECT_EQ(Read(plain), newText.substr(0, cut));

        // The next replace succeeds over the partial temporary.
        ASSERT_TRUE(fs_.Replace(atomic, newText));
        EXPECT_EQ(Read(atomic), newText);
    }
}

TEST_F(FileSystemTest, FaultsHitTheChosenWriteOnly) {
    const Path tmp = dir_ / "tmp.dat", save = dir_ / "save.dat";
    ASSERT_TRUE(fs_.WriteAll(save, "old save"));

    // Fail outright: nothing is created or changed.
    fs_.FailWrite();
    EXPECT_FALSE(fs_.WriteAll(tmp, "new save"));
    EXPECT_FALSE(fs_.Exists(tmp));
    fs_.FailWrite();
    EXPECT_FALSE(fs_.Replace(save, "new save"));
    EXPECT_EQ(Read(save), "old save");
    EXPECT_FALSE(fs_.Exists(FileSystem::ReplaceTempPath(save)));

    // Skip the temporary write, cut the copy over the save after 3 bytes.
    fs_.CutWrite(3, 1);
    EXPECT_TRUE(fs_.WriteAll(tmp, "new save"));
    EXPECT_FALSE(fs_.Copy(tmp, save));
    EXPECT_EQ(Read(save), "new");
    EXPECT_TRUE(fs_.Copy(tmp, save));  // the fault was used up
    EXPECT_EQ(Read(save), "new save");
    EXPECT_TRUE(log_.Contains("injected"));
}

}  // namespace

namespace {

TEST_F(FileSystemTest, SyncedWriteThenRenameSwapsInOneStep) {
    engine::RealFileSystem fs;
    const Path save = dir_ / "save.dat", tmp = dir_ / "save.tmp";
    ASSERT_TRUE(fs.WriteAll(save, "old"));
    ASSERT_TRUE(fs.WriteAllSynced(tmp, "new"));
    ASSERT_TRUE(fs.Rename(tmp, save));
    EXPECT_EQ(fs.ReadAll(save), "new");
    EXPECT_FALSE(fs.Exists(tmp));
    EXPECT_FALSE(fs.Rename(dir_ / "missing", save));
    EXPECT_EQ(fs.ReadAll(save), "new");

    // A synced write is a write the fault layer can cut short.
    engine::FaultyFileSystem faulty;
    faulty.CutWrite(2);
    EXPECT_FALSE(faulty.WriteAllSynced(tmp, "newer"));
    EXPECT_EQ(fs.ReadAll(tmp), "ne");
    EXPECT_EQ(fs.ReadAll(save), "new");
}

}  // namespace
