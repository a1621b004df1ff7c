/*
 * Checks which folder is chosen for data and which names may be joined to it. The chosen path and
 * the environment are both process-wide, so the fixture clears the path after each test and scoped
 * EnvVar objects put the variables back. The first test adds sources from weakest to strongest and
 * asks for the folder after each step. The others join names to a root and expect either a path
 * below it or no value.
 */
#include "engine/io/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::DataFolder;
using Path = std::filesystem::path;

// Sets or clears an environment variable for one test, restoring it after.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // Copied at once, because setenv may invalidate the pointer from getenv. A variable that
        // was unset leaves old_ empty, so the destructor unsets it again.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

class DataFolderTest : public ::testing::Test {
protected:
    // An empty path removes the override; left in place it would beat the environment in later
    // tests.
    void TearDown() override { DataFolder::SetPath({}); }
    qvtest::TempFolder root_{"data"};
};

TEST_F(DataFolderTest, ChoosesSetterThenEnvironmentThenXdgThenHomeAndCreatesIt) {
    EnvVar home("HOME", (root_ / "home").c_str());
    EnvVar xdg("XDG_DATA_HOME", nullptr);
    EnvVar own("QORVADINE_DATA_DIR", nullptr);
    EXPECT_EQ(DataFolder::Get(), root_ / "home/.local/share/qorvadine");
    EXPECT_TRUE(std::filesystem::is_directory(root_ / "home/.local/share/qorvadine"));

    {
        EnvVar relative("XDG_DATA_HOME", "relative/xdg");  // ignored: must be absolute
        EXPECT_EQ(DataFolder::Get(), root_ / "home/.local/share/qorvadine");
    }
    // Guards may nest on one variable: destructors run in reverse, so this one restores "unset"
    // before the outer one restores the original value.
    EnvVar xdgSet("XDG_DATA_HOME", (root_ / "xdg").c_str());
    EXPECT_EQ(DataFolder::Get(), root_ / "xdg/qorvadine");
    // This folder is used as given, while the XDG one gets qorvadine appended.
    EnvVar ownSet("QORVADINE_DATA_DIR", (root_ / "env").c_str());
    EXPECT_EQ(DataFolder::Get(), root_ / "env");
    DataFolder::SetPath(root_ / "flag");
    EXPECT_EQ(DataFolder::Get(), root_ / "flag");
    EXPECT_TRUE(std::filesystem::is_directory(root_ / "flag"));
    DataFolder::SetPath({});
    EXPECT_EQ(DataFolder::Get(), root_ / "env");
}

TEST_F(DataFolderTest, JoinKeepsNamesInsideTheFolder) {
    struct Case {
        // A std::string, so that a name can hold a NUL byte: the last case is three characters
        // long.
        std::string name;
        std::optional<Path> expected;  // empty: refused
    };
    const Case cases[] = {
        {"userdatar.dat", root_ / "userdatar.dat"},
        {"cache/city/DH.bin", root_ / "cache/city/DH.bin"},
        {"./a//b.txt", root_ / "a/b.txt"},
        {"..data", root_ / "..data"},  // only a whole ".." part escapes
        {"", std::nullopt},
        {".", std::nullopt},
        {"/etc/passwd", std::nullopt},
        {"..", std::nullopt},
        {"../outside.dat", std::nullopt},
        {"cache/../../outside.dat", std::nullopt},
        {"cache/..", std::nullopt},
        {std::string("a\0b", 3), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("name \"" + c.name + "\"");
        qvtest::LogCapture log;
        EXPECT_EQ(DataFolder::Join(root_, c.name), c.expected);
        EXPECT_EQ(log.Contains("refused file name"), !c.expected.has_value());
    }
}

TEST_F(DataFolderTest, JoinWithoutRootUsesTheDataFolder) {
    DataFolder::SetPath(root_ / "data");
    EXPECT_EQ(DataFolder::Join("prefs.json"), root_ / "data/prefs.json");
    EXPECT_EQ(DataFolder::Join("../prefs.json"), std::nullopt);
}

}  // namespace
