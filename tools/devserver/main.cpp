// qorvadine-devserver: the local stand-in for the game's API server.
//
//   qorvadine-devserver --root DIR [--port PORT]
//
// Listens on 127.0.0.1 only. The first line on stdout names the address
// ("listening on http://127.0.0.1:PORT"); logs go to stderr. SIGINT and
// SIGTERM stop it cleanly with exit status 0.

#include <signal.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>

#include "tools/devserver/DevServer.h"

namespace {

int Usage(const char* self, const char* problem) {
    if (problem) std::fprintf(stderr, "devserver: %s\n", problem);
    std::fprintf(stderr, "usage: %s --root DIR [--port PORT]  (PORT 0 picks a free port)\n", self);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    qvdev::DevServerOptions options;
    bool haveRoot = false;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") return Usage(argv[0], nullptr);
        if ((arg != "--root" && arg != "--port") || i + 1 >= argc)
            return Usage(argv[0], ("unknown or incomplete option " + std::string(arg)).c_str());
        std::string_view value = argv[++i];
        if (arg == "--root") {
            if (value.empty()) return Usage(argv[0], "empty --root");
            options.root = std::string(value);
            haveRoot = true;
        } else {
            int port = -1;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), port);
            if (ec != std::errc() || end != value.data() + value.size() || port < 0 || port > 65535)
                return Usage(argv[0], "--port takes a number from 0 to 65535");
            options.port = port;
        }
    }
    if (!haveRoot) return Usage(argv[0], "--root is required");

    // Signals are taken by sigtimedwait below, so every thread must block them
    // from the start: the server's threads inherit this mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // A client that hangs up mid-reply must not end the process.
    signal(SIGPIPE, SIG_IGN);

    qvdev::DevServer server(options);
    std::string why;
    if (!server.Start(why)) {
        std::fprintf(stderr, "devserver: %s\n", why.c_str());
        return 1;
    }
    std::printf("listening on %s\n", server.Origin().c_str());
    std::fflush(stdout);
    std::fprintf(stderr, "devserver: serving %s from %s\n", server.Origin().c_str(),
                 options.root.string().c_str());

    int status = 0;
    const timespec tick{0, 200 * 1000 * 1000};
    for (;;) {
        int sig = sigtimedwait(&stopSignals, nullptr, &tick);
        if (sig == SIGINT || sig == SIGTERM) {
            std::fprintf(stderr, "devserver: %s, stopping\n", sig == SIGINT ? "SIGINT" : "SIGTERM");
            break;
        }
        if (!server.Running()) {
            std::fprintf(stderr, "devserver: the server stopped by itself\n");
            status = 1;
            break;
        }
    }
    server.Stop();
    return status;
}
