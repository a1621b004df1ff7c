#pragma once

#include <string>
#include <string_view>
#include <vector>

// The answer to a gift-code check, as handed to the settings window.
// An accepted result has been checked: both lists pair up, every type is a
// known GameResourceType code and every count is a whole number, written back
// as plain comma-separated decimals. At most kMaxRewardEntries entries are
// kept, and the counts of one type add up to at most kMaxRewardCount: what
// passes either bound is dropped with a log line.
class CDKCallBack {
public:
    // The same bound as souvenir gold: no code can grant more of anything.
    static constexpr int kMaxRewardCount = 1000000;
    static constexpr size_t kMaxRewardEntries = 64;

    struct Reward {
        int type = 0;
        int count = 0;
        bool operator==(const Reward&) const = default;
    };

    bool isCanGetReward = false;
    std::string errorMsg;
    std::string rewardType;   // comma-separated GameResourceType codes
    std::string rewardCount;  // comma-separated amounts, one per type

    static CDKCallBack Refused(std::string errorMsg);

    // Reads the server's reply leniently (a missing member keeps its default;
    // "1", "true" and "True" accept). A reply that is not a JSON object is a
    // refusal with an empty message; so is an accepted reply whose lists do
    // not check, as nothing of it may be granted. The message is reduced to
    // plain text: the window must not render markup that the server sent.
    static CDKCallBack FromReply(std::string_view reply);

    // The checked rewards of an accepted result, in the server's order; empty
    // for a refusal.
    std::vector<Reward> Rewards() const;
};
