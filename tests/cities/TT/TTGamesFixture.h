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
    // The giver's reward bubble, then its souvenir.
    void TakeReward(const std::string& giver, const std::string& souvenir) {
        StepSeconds(0.5);
        Tap(giver);
        StepSeconds(0.5);
        Tap(souvenir);
        StepSeconds(0.5);
    }
    // The failure pop-up closed once it lets the player, up to the
    // try-again pop-up.
    void CloseFailure() {
        ASSERT_TRUE(StepUntil([&] { return Failure()->IsOpen(); }, 2));
        StepSeconds(2.1);
        Failure()->CloseWindw();
        ASSERT_TRUE(StepUntil([&] { return Again()->IsOpen(); }, 2));
    }
    // The try-again pop-up answered: a watched ad retries, else give up.
    void AnswerAgain(bool retry) {
        if (retry) {
            NextAd(engine::AdResult::Completed);
            Again()->Z_Btnclick_ClickAD();
        } else {
            Again()->Z_BtnClick_CLoseWindow();
        }
        StepSeconds(0.8);
    }
};

}  // namespace ttgames
