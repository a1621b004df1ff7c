#include "engine/system/SpawnUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

SpawnUrlOpener::SpawnUrlOpener(std::string program) : program_(std::move(program)) {}

SpawnUrlOpener::~SpawnUrlOpener() {
    ReapFinished();
}

bool SpawnUrlOpener::Open(const std::string& url) {
    ReapFinished();
    // posix_spawnp takes non-const strings; the copies live across the call.
    std::string program = program_;
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log::Error("could not start " + program_ + " to open the address: " + std::strerror(rc));
        return false;
    }
    children_.push_back(pid);
    return true;
}

void SpawnUrlOpener::ReapFinished() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        // Gone, or not ours any more (ECHILD): either way nothing to wait for.
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

}  // namespace engine
