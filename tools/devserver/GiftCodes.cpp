/*
 * Decides whether a device may redeem a code, using two JSON files: a table that is only read and
 * a record of who redeemed what. Redeem looks the code up, checks the record for the device's
 * hash, and writes the new record before it reports acceptance. Both files are read afresh on each
 * call, so nothing is cached.
 */
#include "tools/devserver/GiftCodes.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "tools/devserver/DevFiles.h"

namespace qvdev {

using Json = nlohmann::ordered_json;

GiftCodes::GiftCodes(std::filesystem::path tableFile, std::filesystem::path usedFile)
    : tableFile_(std::move(tableFile)), usedFile_(std::move(usedFile)) {}

GiftCodes::Result GiftCodes::Redeem(std::string_view code, std::string_view deviceId) {
    Result r;
    // Held from reading to writing, so two requests for the same code and device cannot both find
    // it unused.
    std::lock_guard lock(mutex_);

    std::optional<std::string> tableText = ReadWholeFile(tableFile_);
    if (!tableText) {
        r.outcome = Outcome::Unknown;
        r.why = "no gift-code table at " + tableFile_.string();
        return r;
    }
    Json table = Json::parse(*tableText, nullptr, false);
    if (!table.is_object()) {
        r.outcome = Outcome::Unknown;
        r.why = "the gift-code table " + tableFile_.string() + " is not a JSON object";
        return r;
    }
    auto entry = table.find(std::string(code));
    if (entry == table.end()) {
        r.outcome = Outcome::Unknown;
        return r;
    }
    const Json& e = *entry;
    if (!e.is_object() || !e.contains("rewardType") || !e["rewardType"].is_string() ||
        !e.contains("rewardCount") || !e["rewardCount"].is_string()) {
        r.outcome = Outcome::Unknown;
        r.why = "a gift-code entry lacks the texts \"rewardType\" and \"rewardCount\"";
        return r;
    }

    Json used = Json::object();
    if (std::optional<std::string> usedText = ReadWholeFile(usedFile_)) {
        used = Json::parse(*usedText, nullptr, false);
        if (!used.is_object()) {
            // The outcome keeps its default, Failed, here and when the write fails. Treating a
            // damaged record as empty would let used codes through again.
            r.why = "the redeemed-code record " + usedFile_.string() +
                    " is damaged; remove it to start afresh";
            return r;
        }
    }
    const std::string device = Sha256Hex(deviceId);
    // operator[] adds a null for a code not yet redeemed, and the next line turns it into an
    // array.
    Json& devices = used[std::string(code)];
    if (!devices.is_array()) devices = Json::array();
    if (std::find(devices.begin(), devices.end(), device) != devices.end()) {
        r.outcome = Outcome::Used;
        return r;
    }
    devices.push_back(device);
    // Recorded before the reward is handed out, so a failed write gives no reward.
    if (!WriteFileAtomic(usedFile_, used.dump(), r.why)) {
        r.why = "cannot record the redeemed code: " + r.why;
        return r;
    }
    r.outcome = Outcome::Accepted;
    r.rewardType = e["rewardType"].get<std::string>();
    r.rewardCount = e["rewardCount"].get<std::string>();
    return r;
}

}  // namespace qvdev
