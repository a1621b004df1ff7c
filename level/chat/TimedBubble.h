#pragma once

#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "level/LevelTypes.h"

class NormalChatModel;

// A plain bubble taken from the level's bubble pool for one showing with a
// look of its own (the auto-recycled bubbles of the chat manager all hold
// 2.8 s and cut their lines), given back to the pool when it has faded.
namespace timedbubble {

struct Look {
    float holdSeconds = 2;  // at full opacity
    bool cutLines = true;
    int lineLength = 12;  // characters a line when cutting
    int colorType = 0;
    ChatOffset offset = ChatOffset::mid;
    bool top = false;  // the top chat layer (over open panels), else the middle one
};

// Shows `line` at the world position `at`, following nothing, hiding by
// itself after the hold. Once faded it goes back to its pool and `ended`
// runs. Null (logged) without a level, a layer or a pool: `ended` then runs
// at once, so a caller that waits for the end is never stranded.
NormalChatModel* Show(engine::Vec3 at, const std::string& line, const Look& look,
                      std::function<void()> ended = {});

}  // namespace timedbubble
