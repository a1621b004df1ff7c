#pragma once

#include "level/LevelSceneMananger.h"

// The first city's level manager. Least form for now: the hook the
// collection bar calls; the city's guide steps come with the city and the
// new-player guide.
class LevelSceneMananger_DH : public LevelSceneMananger {
public:
    static void Describe(engine::Fields<LevelSceneMananger_DH>& f) { f.Base<LevelSceneMananger>(); }

    // Reacts to a full and completed collection bar.
    virtual void StartGuideCompleteCollect();
};
