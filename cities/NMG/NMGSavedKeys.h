#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Inner Mongolia keeps its values across visits in the level record of city
// 0 (beside that city's own keys), never in its own record. Writers carry
// every other member of that record over.
namespace NMGSavedKeys {

inline constexpr int kRecordCity = 0;

// The member's text ("" for null); nullopt when the record is empty, broken
// or has no such member.
std::optional<std::string> Find(std::string_view key);

// A stored "/"-joined list of integers; nullopt when the record is empty or
// has no such member. Reading stops at the first part that is not an integer
// (what was read so far is the result), and after `maxEntries` parts.
std::optional<std::vector<int>> GetJson(std::string_view key, size_t maxEntries = SIZE_MAX);

// A stored count: 1 when the record is empty, 0 when the member is absent or
// is not an integer (logged).
int GetCount(std::string_view key);

// Stores the member only when it is absent; an existing value stays.
void InitAndSendJson(std::string_view key, std::string_view value);

// Stores the member, replacing an existing value.
void SetJson(std::string_view key, std::string_view value);

}  // namespace NMGSavedKeys
