#pragma once

#include "engine/content/FieldKinds.h"
#include "level/LevelSceneMananger.h"

// Harbin's level manager: the base one, with the growing flower's stage kept
// in the city's own level record under "clickCount" (0-3: the stage the last
// tap reached; 10: the souvenir was tapped).
class LevelSceneMananger_HRB : public LevelSceneMananger {
public:
    static void Describe(engine::Fields<LevelSceneMananger_HRB>& f);

    static constexpr const char* kClickCountKey = "clickCount";
    static constexpr int kSouvenirTapped = 10;

    // Stores the number as the member's text; the record's other members stay.
    void SetData(int clickCount);
    // The stored value, 0 when absent or unreadable. A visit consumes it:
    // unless it is 10 the member is dropped, so a visit without a tap starts
    // the next one over.
    int GetData();
};
