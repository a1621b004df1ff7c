#pragma once

// Inner Mongolia's shipped scene for the egg, knife and cauldron panels:
// the scene loaded with chosen slots finished, and the steps their tests
// share (a player's tap, the souvenir taken, the loss pop-ups answered).

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/android/DesktopSdk.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "level/popups/ChallangeFailTC.h"
#include "level/popups/GameAgainTC.h"
#include "level/tasks/AT_CollectElement.h"
#include "level/tasks/AT_TaskBase.h"
#include "tests/cities/NMG/NMGSceneFixture.h"

namespace nmggames {

class NMGGamesTest : public nmgscene::NMGSceneTest {
protected:
    void Load(std::initializer_list<int> finished = {}, uint64_t seed = 1) {
        Finished(finished);
        LoadNMG(seed);
    }
    // A player's tap on an element: only while it shows and its box is on.
    static bool TapOpen(const std::string& element) {
        engine::Node* content = At(element + "/main/content");
        ::ElementContent* e = content ? content->GetComponent<::ElementContent>() : nullptr;
        engine::BoxCollider2D* box = e ? e->Box2D() : nullptr;
        if (!e || !content->ActiveInHierarchy() || !box || !box->Enabled()) return false;
        e->Click(false);
        return true;
    }
    // A tap on a task's souvenir where it shows; false while it does not.
    static bool TakeSouvenir(AT_TaskBase& task) {
        AT_CollectElement* s = task.finishElement.Get();
        ::ElementContent* e = s ? s->ElementContent() : nullptr;
        if (!e || !e->GetNode()->ActiveInHierarchy()) return false;
        e->Click(false);
        return true;
    }
    // The giver's reward bubble opened and the souvenir in it taken.
    bool TakeReward(const std::string& giver, AT_TaskBase& task) {
        StepSeconds(1.2);
        Tap(giver);
        StepSeconds(0.8);
        const bool taken = TakeSouvenir(task);
        StepSeconds(0.5);
        return taken;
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
        StepSeconds(0.5);
    }
    // The task of `slot` was closed as failed (its failure was reported).
    bool FailReported(int slot) const {
        const std::vector<std::string> all = Events();
        const std::string want = "jnp_sb_n " + std::to_string(slot + 15 * cityID_);
        return std::count(all.begin(), all.end(), want) > 0;
    }
    // The success pop-up came and went.
    void WaitOutSuccess() {
        ASSERT_TRUE(StepUntil([&] { return Success()->IsOpen(); }, 2));
        ASSERT_TRUE(StepUntil([&] { return !Success()->IsOpen(); }, 5));
        StepSeconds(0.5);
    }
};

}  // namespace nmggames
