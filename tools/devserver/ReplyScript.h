#pragma once

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace qvdev {

// Odd replies scripted by a JSON file that tests write while the server
// runs (reread at every request; a missing file scripts nothing):
//
//   {"VersionCheck": {"merge": {"isMust": true}},
//    "GetUserData":  {"status": 500, "times": 1},
//    "ExchangeCode": {"body": "not json"},
//    "content":      {"delayMs": 4000},
//    "content/scenes/HallRoom.json": {"bytesPerSecond": 20}}
//
// Keys are endpoint names, or "content/PATH" for one content file; see the
// README for the members.
class ReplyScript {
public:
    explicit ReplyScript(std::filesystem::path file);

    struct Override {
        int status = 0;                   // 0: the normal status
        int delayMs = 0;                  // wait before answering
        int bytesPerSecond = 0;           // 0: the body at once
        std::optional<std::string> body;  // replaces the reply body as is
        std::string merge;                // JSON merge patch over the reply; "" none
        // {"MEMBER": N}: after the merge, each named string member of the
        // reply is its text N times over (for replies of any size); "" none
        std::string repeat;
    };

    // The override for one request to `endpoint`, counting it against
    // "times". For content, the entry "content/PATH" of the file asked for
    // is used instead of "content" when there is one. `warning` is set when
    // the file (once per version of its text) is damaged or has members of
    // the wrong kind; those are ignored.
    Override Take(std::string_view endpoint, std::string& warning, std::string_view path = {});

private:
    std::filesystem::path file_;
    std::mutex mutex_;
    std::string text_;                 // the file's text the counts belong to
    std::map<std::string, int> used_;  // endpoint -> requests scripted so far
    bool warned_ = false;
};

}  // namespace qvdev
