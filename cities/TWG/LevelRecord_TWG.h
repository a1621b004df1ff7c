#pragma once

#include <optional>
#include <string>
#include <vector>

// The lists the pavilion's rooms keep in the current city's level record
// ("Grid" of the walk, "Lotus" of the kettle room). Every write carries the
// record's other members over unchanged.
namespace twgrecord {

// The current level's city id (0 without a level).
int CityID();
// The member as a list of texts; nullopt when absent, null or not a list.
std::optional<std::vector<std::string>> GetList(const std::string& key);
// Appends `value` to the member's list unless it is already there.
void AddToList(const std::string& key, const std::string& value);
// The member becomes null.
void SetNull(const std::string& key);

}  // namespace twgrecord
