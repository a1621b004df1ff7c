#pragma once

#include <string>
#include <string_view>

// A city's level record text (LevelData.levelInfo): one JSON object whose
// members are texts owned by the place code. Every write carries the other
// members over, so places that share a city's record never lose each other's
// keys. The record lives in the save model; it is saved with it.
namespace LevelInfoStore {

// The member's text; "" when absent, or when the record is empty or does not
// parse (a broken record is logged once). A member that is not a text reads
// as its text ("True", "3").
std::string Get(int cityId, std::string_view key);
// "1", "true" and "True" are true; anything else, absence included, false.
bool GetBool(int cityId, std::string_view key);
// Sets the member (overwriting it) and writes the whole object back. Members
// that are not texts are kept as their text; a record that does not parse
// counts as empty (logged).
void Set(int cityId, std::string_view key, std::string_view value);

}  // namespace LevelInfoStore
