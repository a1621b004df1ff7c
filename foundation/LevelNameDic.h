#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// City ids, short codes and configuration names. The short code is the name
// of a place's scene and the key of its content. Ids: 0..33 the playable
// cities, 100..103 the theater places, -6 "App", -2 "Loading" (the loading
// music's key; the loading scene itself is "loading"), -1 "HallRoom".
class LevelNameDic {
public:
    // city id → short code
    static const std::map<int, std::string>& LevleNameDictionary();
    // configuration name (levelName of the level configuration) → short code
    static const std::map<std::string, std::string>& levelConfigDic();

    // The id of the active scene; deafultID, after an error log, when the
    // scene is not a place or is the hall.
    static int GetNowCityID(int deafultID);
    // The id whose short code is sceneName; none when no code matches, so
    // an unknown name is never taken for the first city.
    static std::optional<int> GetNowCityID(std::string_view sceneName);
    // "" when the id is not in the table.
    static std::string GetCityShortName4ID(int cityID);
    // The configuration name of a short code; "敦煌", after an error log,
    // when none matches.
    static std::string GetNowCityCFGName(std::string_view sceneName);
};
