/*
 * Checks the static Application calls on a test engine: opening web addresses, the stored device
 * id, quitting, the clipboard and some root settings. The fixture installs a recording opener, so
 * what OpenUrl lets through can be read back without starting a browser, while one test runs
 * SpawnUrlOpener against a small shell script. Application is reached through a single Get(), so
 * its opener and id folder have to be set before the calls that use them.
 */
#include "engine/system/Application.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/FaultyFileSystem.h"
#include "engine/system/Clipboard.h"
#include "engine/system/RecordingUrlOpener.h"
#include "engine/system/SpawnUrlOpener.h"
#include "engine/system/StoredId.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"

namespace {

using namespace engine;
using Path = std::filesystem::path;

class ApplicationTest : public qvtest::EngineTest {
protected:
    void SetUp() override {
        auto opener = std::make_unique<RecordingUrlOpener>();
        // The raw pointer is taken before the move, because afterwards Application owns the opener
        // and the local unique_ptr is null.
        opener_ = opener.get();
        Application::Get().SetUrlOpener(std::move(opener));
    }

    qvtest::TempFolder dir_{"app"};
    FaultyFileSystem fs_;
    RecordingUrlOpener* opener_ = nullptr;
};

TEST_F(ApplicationTest, OnlyWebAddressesAreOpened) {
    struct Case {
        std::string url;
        bool opened;
    };
    // An accepted address has an http or https scheme in either letter case, two slashes and a
    // host, and holds no space or line break. Shell characters such as $(x) and ; do not make it
    // refused.
    const std::vector<Case> cases = {
        {"https://example.test/pnrtq/privacyPolicy_12.html", true},
        {"http://example.test:8080/a?b=1&c=$(x);y", true},
        {"HTTPS://EXAMPLE.TEST/", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.test/", false},
        {"/usr/bin/xterm", false},
        {"--help", false},
        {"https://", false},
        {"https:///path", false},
        {"http:example.test", false},
        {"https://example.test/a b", false},
        {"https://example.test/\nsecond", false},
        {"", false},
    };
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Cleared for each case, or one refusal would satisfy the log check of the cases after it.
        log_.Clear();
        EXPECT_EQ(Application::OpenUrl(c.url), c.opened);
        EXPECT_EQ(log_.Contains("refused to open"), !c.opened);
        if (c.opened) expected.push_back(c.url);
    }
    // Comparing the whole list also catches a refused address that still reached the opener, and
    // an accepted one that was altered on the way.
    EXPECT_EQ(opener_->Opened(), expected);
}

TEST_F(ApplicationTest, SpawnedOpenerGetsTheAddressAsItsOnlyArgument) {
    // Stands in for xdg-open: writes its argument count and first argument.
    const Path script = dir_ / "opener.sh";
    {
        // The inner block closes the stream before the script is started: its text must be on
        // disk, and Linux does not execute a file that is still open for writing.
        std::ofstream out(script);
        out << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$0.tmp\" && mv \"$0.tmp\" \"$0.out\"\n";
    }
    ::chmod(script.c_str(), 0700);
    const Path marker = dir_ / "ran";
    // Quotes, $(...), backticks, ; and | would each mean something to a shell. If one took part in
    // the launch, a touch could create the marker file.
    const std::string url = "https://example.test/a?q='x\"&c=$(touch " + marker.string() +
                            ")`touch " + marker.string() + "`;touch " + marker.string() + "|y";

    SpawnUrlOpener opener(script.string());
    ASSERT_TRUE(opener.Open(url));
    // The script writes to a .tmp file and renames it, so once this path exists its content is
    // complete.
    const Path out = Path(script.string() + ".out");
    // The child runs on its own; wait (bounded) for its output.
    for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // If the output never came, both reads leave empty strings and the checks below fail instead
    // of hanging.
    std::ifstream in(out);
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);
    EXPECT_FALSE(std::filesystem::exists(marker)) << "nothing in the address was run";

    SpawnUrlOpener missing((dir_ / "no-such-program").string());
    EXPECT_FALSE(missing.Open("https://example.test/"));
    EXPECT_TRUE(log_.Contains("could not start"));
}

TEST_F(ApplicationTest, DeviceIdIsMadeOnceAndKept) {
    Application::Get().SetDeviceIdFolder(dir_, &fs_);
    const std::string id = Application::DeviceUniqueId();
    EXPECT_TRUE(StoredId::IsValid(id));
    EXPECT_EQ(Application::DeviceUniqueId(), id);
    Application::Get().SetDeviceIdFolder(dir_, &fs_);  // read again from the file
    EXPECT_EQ(Application::DeviceUniqueId(), id);
    // The file holds the bare id with nothing around it, and a failed read turns into "" and so
    // into a mismatch.
    EXPECT_EQ(fs_.ReadAll(dir_ / Application::kDeviceIdFile).value_or(""), id);

    const Path other = dir_ / "other";
    std::filesystem::create_directory(other);
    Application::Get().SetDeviceIdFolder(other, &fs_);
    EXPECT_NE(Application::DeviceUniqueId(), id);

    // A damaged file gets a new id; a failed write keeps the id for the run.
    ASSERT_TRUE(fs_.WriteAll(dir_ / Application::kDeviceIdFile, "0123"));
    // Armed after the damaged text is written, so the write that fails is the one saving the new
    // id.
    fs_.FailWrite();
    Application::Get().SetDeviceIdFolder(dir_, &fs_);
    const std::string fresh = Application::DeviceUniqueId();
    EXPECT_TRUE(StoredId::IsValid(fresh));
    EXPECT_NE(fresh, id);
    EXPECT_EQ(Application::DeviceUniqueId(), fresh);
    EXPECT_TRUE(log_.Contains("device id file is damaged"));
    EXPECT_TRUE(log_.Contains("device id not saved"));
    EXPECT_FALSE(log_.Contains(id) || log_.Contains(fresh)) << "ids are never logged";
}

TEST_F(ApplicationTest, QuitClipboardAndRootSettings) {
    EXPECT_FALSE(Application::IsEditor());
    Application::Quit();
    EXPECT_TRUE(E().QuitRequested());

    EXPECT_EQ(Application::ClipboardText(), "");
    Application::SetClipboardText("礼包码 ABC");
    EXPECT_EQ(Application::ClipboardText(), "礼包码 ABC");

    Application::SetTargetFrameRate(60);
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    Application::SetKeepScreenOn(true);
    Application::SetRunInBackground(true);
    Application::SetMultiTouchEnabled(true);
    EXPECT_TRUE(Application::Get().ScreenKeptOn());
    EXPECT_TRUE(Application::Get().RunsInBackground());
    EXPECT_TRUE(Application::Get().MultiTouchEnabled());

    // Logging is switched through static calls that outlive this test, so the earlier state is put
    // back.
    const bool was = Log::Enabled();
    Application::SetLoggerEnabled(false);
    EXPECT_FALSE(Log::Enabled());
    Application::SetLoggerEnabled(was);
}

}  // namespace
