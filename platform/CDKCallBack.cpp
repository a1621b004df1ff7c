/*
 * Turns the server's reply to a gift code into a result whose rewards are checked and bounded.
 * FromReply parses the JSON, and for an accepted code runs the two comma-separated lists through
 * Check, then writes them back in cleaned form. Rewards runs the same Check over the stored texts
 * before it hands out entries, so the bounds hold for the grant itself too. A malformed list
 * refuses the whole code, whereas too many entries or too large counts are merely cut down with a
 * warning.
 */
#include "platform/CDKCallBack.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <map>
#include <optional>

#include "engine/core/AsciiSpace.h"
#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"
#include "engine/ui/RichText.h"
#include "foundation/PXUtils.h"
#include "platform/GameResourceType.h"

namespace {

// Whole decimal numbers only; a number too large for 64 bits reads as the
// largest, which the count bound then cuts down.
std::optional<int64_t> ParseWhole(std::string_view piece) {
    piece = engine::TrimAsciiSpace(piece);
    if (piece.empty()) return std::nullopt;
    const bool negative = piece.front() == '-';
    const std::string_view digits = negative ? piece.substr(1) : piece;
    if (digits.empty()) return std::nullopt;
    // Tested before the conversion, because from_chars also reports an out-of-range value when
    // other characters follow the digits; such a text must fail and not read as the largest
    // number. A leading plus sign fails here as well.
    for (char c : digits)
        if (c < '0' || c > '9') return std::nullopt;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (ec == std::errc::result_out_of_range) return negative ? INT64_MIN : INT64_MAX;
    if (ec != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
    return value;
}

// An empty text is an empty list; any bad piece fails the whole list.
std::optional<std::vector<int64_t>> ParseList(std::string_view text) {
    std::vector<int64_t> out;
    if (engine::TrimAsciiSpace(text).empty()) return out;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        // When no comma is left, comma is npos and substr cuts the length to the rest of the text.
        // "1, 2" gives 1 and 2, while "1,,2" and "1,2," fail because an empty piece is not a
        // number.
        std::optional<int64_t> v = ParseWhole(text.substr(start, comma - start));
        if (!v) return std::nullopt;
        out.push_back(*v);
        if (comma == std::string_view::npos) return out;
        start = comma + 1;
    }
}

std::string Join(const std::vector<int>& values) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i) out += ',';
        out += std::to_string(values[i]);
    }
    return out;
}

struct CheckedRewards {
    std::vector<int> types;
    std::vector<int> counts;
};

// On success the two vectors have equal length and matching indexes. On failure why holds the
// reason for the log; it is left untouched otherwise.
std::optional<CheckedRewards> Check(std::string_view typeText, std::string_view countText,
                                    std::string& why) {
    std::optional<std::vector<int64_t>> types = ParseList(typeText);
    std::optional<std::vector<int64_t>> counts = ParseList(countText);
    if (!types || !counts) {
        why =
            !types ? "a reward type is not a whole number" : "a reward count is not a whole number";
        return std::nullopt;
    }
    if (types->size() != counts->size()) {
        why = std::to_string(types->size()) + " reward types but " +
              std::to_string(counts->size()) + " counts";
        return std::nullopt;
    }
    for (size_t i = 0; i < types->size(); ++i) {
        const int64_t type = (*types)[i];
        // The range is tested before the cast, since a 64-bit value cut down to int could turn
        // into a known type.
        if (type < INT32_MIN || type > INT32_MAX ||
            !GameResourceType::IsKnown(static_cast<int>(type))) {
            why = "unknown reward type " + std::to_string(type);
            return std::nullopt;
        }
        if ((*counts)[i] < 0) {
            why = "negative reward count " + std::to_string((*counts)[i]);
            return std::nullopt;
        }
    }
    // Comes after the checks above, so a bad entry beyond the limit still refuses the whole list.
    if (types->size() > CDKCallBack::kMaxRewardEntries) {
        engine::Log::Warning(
            "gift code: " + std::to_string(types->size() - CDKCallBack::kMaxRewardEntries) +
            " reward entries past the first " + std::to_string(CDKCallBack::kMaxRewardEntries) +
            " dropped");
        types->resize(CDKCallBack::kMaxRewardEntries);
        counts->resize(CDKCallBack::kMaxRewardEntries);
    }
    // What each type has granted so far: its total stays within the bound
    // however many entries name it.
    std::map<int, int64_t> totals;
    CheckedRewards out;
    for (size_t i = 0; i < types->size(); ++i) {
        const int type = static_cast<int>((*types)[i]);
        const int64_t count = (*counts)[i];
        int64_t& total = totals[type];
        // Taking the minimum before adding keeps even a count of INT64_MAX from overflowing the
        // total. With a bound of 100 and one type named with 70, 50 and 10, the entries grant 70
        // and 30, and the third is dropped.
        const int64_t granted = std::min<int64_t>(count, CDKCallBack::kMaxRewardCount - total);
        if (granted < count)
            engine::Log::Warning("gift code: reward type " + std::to_string(type) + " capped at " +
                                 std::to_string(CDKCallBack::kMaxRewardCount) + "; " +
                                 std::to_string(count - granted) + " of entry " +
                                 std::to_string(i) + " dropped");
        // An entry the bound leaves nothing of is dropped whole.
        if (granted == 0 && count > 0) continue;
        total += granted;
        out.types.push_back(type);
        out.counts.push_back(static_cast<int>(granted));
    }
    return out;
}

}  // namespace

CDKCallBack CDKCallBack::Refused(std::string errorMsg) {
    CDKCallBack result;
    result.errorMsg = std::move(errorMsg);
    return result;
}

CDKCallBack CDKCallBack::FromReply(std::string_view reply) {
    engine::JsonResult<engine::JsonValue> parsed = engine::JsonValue::Parse(reply);
    // Valid JSON of another kind, such as an array, is refused like text that does not parse.
    if (!parsed || !parsed.value.IsObject()) {
        engine::Log::Warning("gift code: the reply is not a JSON object; code refused");
        return Refused("");
    }
    const engine::JsonValue& dic = parsed.value;
    CDKCallBack result;
    result.isCanGetReward = PXUtils::DicToBool(dic, "isCanGetReward", false);
    // Markup is stripped from the server's message, so it cannot style the text that shows it.
    result.errorMsg = engine::RichText::PlainText(PXUtils::DicToString(dic, "errorMsg", ""));
    result.rewardType = PXUtils::DicToString(dic, "rewardType", "");
    result.rewardCount = PXUtils::DicToString(dic, "rewardCount", "");
    // A refused code returns before Check, so its reward texts are kept just as they came.
    if (!result.isCanGetReward) return result;

    std::string why;
    std::optional<CheckedRewards> checked = Check(result.rewardType, result.rewardCount, why);
    if (!checked) {
        engine::Log::Warning("gift code: the accepted reply's rewards do not check (" + why +
                             "); code refused");
        return Refused("");
    }
    // The texts now hold what is really granted: " 1, 2" becomes "1,2", and capped counts appear
    // as capped.
    result.rewardType = Join(checked->types);
    result.rewardCount = Join(checked->counts);
    return result;
}

std::vector<CDKCallBack::Reward> CDKCallBack::Rewards() const {
    std::vector<Reward> out;
    if (!isCanGetReward) return out;
    std::string why;
    // Checking a result of FromReply again changes nothing, because its counts are already within
    // the bounds.
    std::optional<CheckedRewards> checked = Check(rewardType, rewardCount, why);
    if (!checked) {
        engine::Log::Warning("gift code: rewards do not check (" + why + "); none granted");
        return out;
    }
    for (size_t i = 0; i < checked->types.size(); ++i)
        out.push_back({checked->types[i], checked->counts[i]});
    return out;
}
