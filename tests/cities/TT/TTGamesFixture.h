#pragma once

// The rice terraces' shipped scene for the games' tests (the ball throw, the
// one-stroke drawing, the carrying pole), with the pop-up answers they share.

#include <string>

#include "engine/core/Node.h"
#include "tests/cities/TT/TTSceneFixture.h"

namespace ttgames {

class TTGamesTest : public ttscene::TTSceneTest {
protected:
    // The giver wears its done (QMark) or failed (WMark) mark.
    static bool MarkShown(const std::string& giver, const std::string& mark) {
        engine::Node* n = At(giver + "/main/taskIconPos/" + mark);
        return n && n->LocalScale().x > 0.5f;
    }
};

}  // namespace ttgames
