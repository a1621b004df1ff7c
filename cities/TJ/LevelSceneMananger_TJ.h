#pragma once

#include <optional>

#include "engine/content/FieldKinds.h"
#include "level/LevelSceneMananger.h"

// Tianjin's level manager: the base one, plus the city's visit counter
// "playTimes" in its level record, which the leaflet task counts and reads.
class LevelSceneMananger_TJ : public LevelSceneMananger {
public:
    static void Describe(engine::Fields<LevelSceneMananger_TJ>& f);

    static constexpr const char* kPlayTimesKey = "playTimes";

    // Stores the counted visits in the city's record (the other members stay).
    void SetData(int playTimes);
    // The counted visits as the record stood when the level loaded: -1 when
    // the record is empty, broken, or holds no number under the key. Read at
    // the first call and kept for the visit, so a count stored since is not
    // seen.
    int GetData();

private:
    std::optional<int> loadedPlayTimes_;
};
