#pragma once

#include <string_view>

#include "engine/content/FieldKinds.h"
#include "level/LevelSceneMananger.h"

// Chongqing's level manager: the base one, with the finds of the wandering
// figure (0 to 6) kept in the city's level record under "clickCount", as a
// decimal text.
class LevelSceneMananger_CQ : public LevelSceneMananger {
public:
    static void Describe(engine::Fields<LevelSceneMananger_CQ>& f);

    static constexpr const char* kClickCountKey = "clickCount";

    // Stores the count in the save model; the record's other members stay.
    void SetData(int clickCount);
    // The count as the record stood when the level loaded (levelStr), so a
    // count stored during this visit is read on the next one. 0 when the
    // record is empty, has no count or does not parse.
    int GetData() const;
    // The count a record text holds, by the same rule.
    static int ReadCount(std::string_view levelText);
};
