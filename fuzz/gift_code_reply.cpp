// The gift-code server's reply, as handed to the settings window.
#include <cstdint>
#include <map>
#include <string>

#include "engine/json/JsonValue.h"
#include "engine/ui/Text.h"
#include "fuzz/support/FuzzSupport.h"
#include "platform/CDKCallBack.h"
#include "platform/GameResourceType.h"

namespace {

// Writes a parsed result as a reply again, under the member names FromReply has to find for the
// round trip to hold; a mismatch prints both results in this form.
std::string ReplyOf(const CDKCallBack& r) {
    engine::JsonValue o = engine::JsonValue::MakeObject();
    o.Set("isCanGetReward", r.isCanGetReward);
    o.Set("errorMsg", r.errorMsg);
    o.Set("rewardType", r.rewardType);
    o.Set("rewardCount", r.rewardCount);
    return o.Dump();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qvfuzz::QuietLogs();
    const std::string_view text = qvfuzz::Text(data, size);
    const CDKCallBack r = CDKCallBack::FromReply(text);

    // The message passes only if StripTags finds nothing left to remove from it.
    FUZZ_CHECK(engine::Text::StripTags(r.errorMsg) == r.errorMsg,
               "markup reached the message: " + r.errorMsg);
    const std::vector<CDKCallBack::Reward> rewards = r.Rewards();
    if (!r.isCanGetReward) FUZZ_CHECK(rewards.empty(), "a refusal grants something");
    FUZZ_CHECK(rewards.size() <= CDKCallBack::kMaxRewardEntries, "too many rewards");
    // Summed by type because several entries may name the same one: two entries of kMaxRewardCount
    // each would pass alone, but the second brings the total to twice the limit and fails. Counts
    // below zero are refused before the addition, so no entry can pull a total back into range.
    std::map<int, int64_t> totals;
    for (const CDKCallBack::Reward& w : rewards) {
        FUZZ_CHECK(GameResourceType::IsKnown(w.type), "an unknown reward type was granted");
        FUZZ_CHECK(w.count >= 0, "a negative reward count: " + std::to_string(w.count));
        totals[w.type] += w.count;
        FUZZ_CHECK(totals[w.type] <= CDKCallBack::kMaxRewardCount,
                   "a type's total out of range: " + std::to_string(totals[w.type]));
    }

    // What reads writes back the same: the checked result, sent again,
    // reads as itself.
    const CDKCallBack again = CDKCallBack::FromReply(ReplyOf(r));
    // Compared with the first result, not with the input text, which may hold more than these four
    // fields.
    FUZZ_CHECK(again.isCanGetReward == r.isCanGetReward && again.errorMsg == r.errorMsg &&
                   again.rewardType == r.rewardType && again.rewardCount == r.rewardCount,
               "the result changed on the way back: " + ReplyOf(r) + " vs " + ReplyOf(again));
    FUZZ_CHECK(again.Rewards() == rewards, "the rewards changed on the way back");
    return 0;
}
