#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace qvdev {

struct DevServerOptions {
    std::filesystem::path root;  // saves/, content/, giftcodes.json, script.json
    int port = 0;                // 0: any free port
    // One line per call, from the server's threads; stderr when empty.
    std::function<void(const std::string&)> log;
};

// A local stand-in for the game's API server on 127.0.0.1: the version
// check, cloud-save download and upload, gift codes, and the content files
// of downloadable groups. Serves on its own thread between Start and Stop.
class DevServer {
public:
    explicit DevServer(DevServerOptions options);
    ~DevServer();  // Stop()
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Binds and starts serving; false with `why` when that failed.
    bool Start(std::string& why);
    // Ends scripted delays, stops serving and joins the thread. Idempotent.
    void Stop();
    bool Running() const;

    int Port() const;
    // "http://127.0.0.1:<port>", the origin of every address handed out.
    std::string Origin() const;

    // Endpoint paths, the prefix the version check's built-in address uses.
    static constexpr const char* kApiPrefix = "/API/morvadel2/";

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace qvdev
