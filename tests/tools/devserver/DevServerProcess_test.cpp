// The executable as the game's scripts use it: a child process on a free
// port, its address on the first line of stdout, stopped by a signal.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/TempFolder.h"
#include "tools/devserver/DevServer.h"

// POSIX leaves this declaration to the program; Spawn passes it on so the child inherits the
// test's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Has no destructor: a started child must go through WaitExit, which reaps the process and closes
// `out`.
struct Child {
    pid_t pid = -1;
    int out = -1;  // read end of the child's stdout
};

// Starts the server with its stdout on a pipe and its stderr discarded. A pid of -1 means no child
// was started, which the tests check before going on.
Child Spawn(const std::vector<std::string>& args) {
    std::vector<std::string> all = {QV_DEVSERVER_EXE};
    all.insert(all.end(), args.begin(), args.end());
    // These pointers refer into the strings of `all`, which must stay alive and unchanged until
    // posix_spawn returns. The list has to end with a null pointer.
    std::vector<char*> argv;
    for (auto& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    // Close-on-exec keeps the two original pipe ends out of the child. The copy made on its stdout
    // does not carry the flag, so that one stays open.
    if (::pipe2(pipeFds, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    Child c;
    // posix_spawn returns an error number, and the pid is unspecified after a failure, so it is
    // set back to -1.
    if (posix_spawn(&c.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) c.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    // With the parent's write end closed above, a read sees end of file once the child is gone
    // instead of blocking for good.
    c.out = pipeFds[0];
    return c;
}

// The first line the child prints, waiting at most `limit`.
std::optional<std::string> FirstLine(const Child& c, std::chrono::seconds limit) {
    std::string line;
    const auto end = Clock::now() + limit;
    while (Clock::now() < end) {
        // Each wait is at most 100 ms, so the deadline is looked at again even when the child
        // prints nothing.
        pollfd p{c.out, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        char ch;
        // Reading one byte at a time takes nothing past the line break. End of file before it
        // counts as no line, even if some text came.
        if (::read(c.out, &ch, 1) != 1) return std::nullopt;
        if (ch == '\n') return line;
        line += ch;
    }
    return std::nullopt;
}

// The child's exit status, waiting at most `limit`; -1 when it is still
// running (it is then killed) or did not exit normally.
int WaitExit(Child& c, std::chrono::seconds limit) {
    const auto end = Clock::now() + limit;
    int status = 0;
    while (Clock::now() < end) {
        // WNOHANG makes waitpid return 0 while the child still runs, so the loop can keep its own
        // deadline.
        pid_t r = ::waitpid(c.pid, &status, WNOHANG);
        if (r == c.pid) {
            ::close(c.out);
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(c.pid, SIGKILL);
    ::waitpid(c.pid, &status, 0);
    ::close(c.out);
    // The blocking waitpid after SIGKILL has already reaped the child, so no zombie or held port
    // is left for later tests.
    return -1;
}

class DevServerProcessTest : public ::testing::Test {
protected:
    qvtest::TempFolder root_{"devserver"};
};

TEST_F(DevServerProcessTest, PrintsItsAddressServesAndStopsCleanlyOnSignal) {
    // Each signal needs a child of its own, because the first one has ended by the time the second
    // is sent.
    for (int sig : {SIGTERM, SIGINT}) {
        // Port 0 lets the system pick a free port, so the printed address is the only way to learn
        // it.
        Child c = Spawn({"--port", "0", "--root", (root_ / "r").string()});
        ASSERT_GT(c.pid, 0);
        std::optional<std::string> line = FirstLine(c, std::chrono::seconds(10));
        ASSERT_TRUE(line) << "no address line";
        std::smatch m;
        ASSERT_TRUE(
            std::regex_match(*line, m, std::regex(R"(listening on http://127\.0\.0\.1:(\d+))")))
            << *line;
        const int port = std::stoi(m[1].str());
        EXPECT_GT(port, 0);

        httplib::Client client("127.0.0.1", port);
        client.set_connection_timeout(2, 0);
        client.set_read_timeout(5, 0);
        auto res =
            client.Post("/API/morvadel2/VersionCheck",
                        R"({"VersionCheck":{"versionID":"1.0.0","gameId":"5","channelId":"0"}})",
                        "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 200);

        ::kill(c.pid, sig);
        // A child that died from the signal itself would give -1, so 0 shows that it caught the
        // signal and left normally.
        EXPECT_EQ(WaitExit(c, std::chrono::seconds(10)), 0) << "signal " << sig;
    }
}

TEST_F(DevServerProcessTest, BadArgumentsAndABusyPortFail) {
    const std::string root = root_.Path().string();
    struct Case {
        std::vector<std::string> args;
        int exit;
    };
    // Exit 2 stands for an unusable command line: no root, a port above 65535 or with trailing
    // letters, an option without its value, an unknown option. Exit 1 is kept for good arguments
    // whose start fails.
    std::vector<Case> cases = {
        {{}, 2},
        {{"--port", "0"}, 2},
        {{"--root", root, "--port", "70000"}, 2},
        {{"--root", root, "--port", "12ab"}, 2},
        {{"--root", root, "--port"}, 2},
        {{"--root", root, "--verbose"}, 2},
    };
    // A port another server holds cannot be taken.
    qvdev::DevServer holder({root_ / "holder", 0, [](const std::string&) {}});
    std::string why;
    ASSERT_TRUE(holder.Start(why)) << why;
    // The port is known only after Start, hence the late push_back. `holder` has to live until the
    // loop ends, or the port would be free again.
    cases.push_back({{"--root", root, "--port", std::to_string(holder.Port())}, 1});

    for (const auto& c : cases) {
        Child child = Spawn(c.args);
        ASSERT_GT(child.pid, 0);
        std::string joined;
        for (const auto& a : c.args) joined += a + " ";
        // A child that wrongly began to serve would be killed after ten seconds and give -1, which
        // matches no case.
        EXPECT_EQ(WaitExit(child, std::chrono::seconds(10)), c.exit) << joined;
    }
}

}  // namespace
