#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A city's level record text (LevelData.levelInfo): one JSON object whose
// members are texts owned by the place code; a few places keep a list of
// texts, or null, under their own key. Every write carries the other members
// over, so places that share a city's record never lose each other's keys.
// The record lives in the save model; it is saved with it.
namespace LevelInfoStore {

// The member's text; "" when absent, or when the record is empty or does not
// parse (a broken record is logged once). A member that is not a text reads
// as its text ("True", "3").
std::string Get(int cityId, std::string_view key);
// "1", "true" and "True" are true; anything else, absence included, false.
bool GetBool(int cityId, std::string_view key);
// Sets the member (overwriting it) and writes the whole object back. Other
// members that are numbers, booleans or objects are kept as their text,
// lists and nulls as they are; a record that does not parse counts as empty
// (logged). The list and null writers below carry members over the same way.
void Set(int cityId, std::string_view key, std::string_view value);

// The member as a list of texts (entries that are not texts as their text);
// nullopt when absent, null, not a list, or the record is empty or broken.
std::optional<std::vector<std::string>> GetList(int cityId, std::string_view key);
void SetList(int cityId, std::string_view key, const std::vector<std::string>& items);
void SetNull(int cityId, std::string_view key);
// Drops the member; the record is left as it is when it has no such member.
void Remove(int cityId, std::string_view key);

// An integer member: a number, or a text that parses as one ("2", " 1 ");
// nullopt when absent, of another kind, out of the int range, or when the
// record is empty or broken.
std::optional<int> GetInt(int cityId, std::string_view key);
// Stores the member as a number. Unlike the text writers, every other member
// is kept exactly as it is (numbers stay numbers).
void SetInt(int cityId, std::string_view key, int value);

// An integer-list member: every entry an integer as GetInt reads one;
// nullopt when absent, not a list, an entry is of another kind or out of
// range, or the record is empty or broken.
std::optional<std::vector<int>> GetIntList(int cityId, std::string_view key);
// Stores the member as a list of numbers; every other member is kept
// exactly as it is, as SetInt keeps them.
void SetIntList(int cityId, std::string_view key, const std::vector<int>& values);

}  // namespace LevelInfoStore
