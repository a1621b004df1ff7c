/*
 * Ties the level store to the current city: CityID is asked again on each call, and without a
 * level the calls go to id 0.
 */
#include "cities/TWG/LevelRecord_TWG.h"

#include <algorithm>

#include "level/LevelInfoStore.h"
#include "level/LevelSceneMananger.h"

namespace twgrecord {

int CityID() {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    return level ? level->levelID : 0;
}

std::optional<std::vector<std::string>> GetList(const std::string& key) {
    return LevelInfoStore::GetList(CityID(), key);
}

void AddToList(const std::string& key, const std::string& value) {
    // An absent list starts empty, so the first value creates it; a value already present leaves
    // the list written back unchanged.
    std::vector<std::string> items = GetList(key).value_or(std::vector<std::string>{});
    if (std::find(items.begin(), items.end(), value) == items.end()) items.push_back(value);
    LevelInfoStore::SetList(CityID(), key, items);
}

void SetNull(const std::string& key) {
    LevelInfoStore::SetNull(CityID(), key);
}

}  // namespace twgrecord
