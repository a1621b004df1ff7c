#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace qvdev {

// The gift-code table (a JSON file, reread at every request so it can be
// edited while the server runs) and the record of redeemed codes. A code is
// accepted once per device; device ids are kept only as hashes.
//
// Table: {"CODE": {"rewardType": "0,1", "rewardCount": "2,500"}, ...}. The
// two texts are handed out exactly as written, odd ones included.
class GiftCodes {
public:
    GiftCodes(std::filesystem::path tableFile, std::filesystem::path usedFile);

    enum class Outcome { Accepted, Unknown, Used, Failed };
    struct Result {
        Outcome outcome = Outcome::Failed;
        std::string rewardType;
        std::string rewardCount;
        std::string why;  // for the log: a damaged table or record
    };

    // Codes match exactly (case and spaces included).
    Result Redeem(std::string_view code, std::string_view deviceId);

private:
    std::filesystem::path tableFile_;
    std::filesystem::path usedFile_;
    std::mutex mutex_;  // one read-modify-write of the record at a time
};

}  // namespace qvdev
