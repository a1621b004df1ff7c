#pragma once

#include <functional>
#include <string>

class IElmement;
class NormalChatModel;

// The pooled bubble Emei's scene riddles speak through: a normal bubble at
// an element's chat anchor that holds for its own reading time.
namespace riddlebubble {

struct Look {
    float holdSeconds = 2;
    bool cutLines = true;
    int colorType = 0;
    bool middleLayer = false;  // else the element's own layer
};

// Shows `line` at `at`, hiding by itself after the hold; once faded out the
// bubble runs `ended` and goes back to the pool, lines cut again. Null
// (logged) without a pool or an element: then `ended` runs at once, so the
// caller never waits for a bubble that is not there.
NormalChatModel* Show(IElmement* at, const std::string& line, const Look& look,
                      std::function<void()> ended = {});

}  // namespace riddlebubble
