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
//    "content":      {"delayMs": 4000}}
//
// Keys are endpoint names; see the README for the members.
class ReplyScript {
public:
    explicit ReplyScript(std::filesystem::path file);

    struct Override {
        int status = 0;                   // 0: the normal status
        int delayMs = 0;                  // wait before answering
        std::optional<std::string> body;  // replaces the reply body as is
        std::string merge;                // JSON merge patch over the reply; "" none
        // {"MEMBER": N}: after the merge, each named string member of the
        // reply is its text N times over (for replies of any size); "" none
        std::string repeat;
    };

    // The override for one request to `endpoint`, counting it against
    // "times". `warning` is set when the file (once per version of its text)
    // is damaged or has members of the wrong kind; those are ignored.
    Override Take(std::string_view endpoint, std::string& warning);

private:
    std::filesystem::path file_;
    std::mutex mutex_;
    std::string text_;                 // the file's text the counts belong to
    std::map<std::string, int> used_;  // endpoint -> requests scripted so far
    bool warned_ = false;
};

}  // namespace qvdev
