#pragma once

// Tengwang pavilion's shipped scene for the puzzles' and small tasks' tests:
// the givers, the lose pop-ups and the marks, as a player meets them.

#include <string>

#include "engine/core/Node.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/AT_IssueTask.h"
#include "tests/cities/TWG/TWGSceneFixture.h"

namespace twgpuzzle_test {

class TWGPuzzleTest : public twgscene::TWGSceneTest {
protected:
    static std::string Task(int slot) { return "task_" + std::to_string(slot); }
    static std::string Item(int slot, int i) {
        return Task(slot) + "/item_" + std::to_string(slot) + "_" + std::to_string(i);
    }
    // The giver's request, once its bubble has shown.
    void Ask(int slot) {
        Tap(Task(slot) + "/giver_" + std::to_string(slot));
        StepSeconds(0.5);
    }
    // The giver of `slot` wears its done (QMark) or failed (WMark) mark.
    static bool MarkShown(int slot, const std::string& mark) {
        engine::Node* n =
            At(Task(slot) + "/giver_" + std::to_string(slot) + "/main/taskIconPos/" + mark);
        return n && n->LocalScale().x > 0.5f;
    }
    static bool BoxOn(const std::string& element) {
        engine::Node* n = At(element + "/main/content");
        auto* box = n ? n->GetComponent<engine::BoxCollider2D>() : nullptr;
        return box && box->Enabled() && n->ActiveInHierarchy();
    }
    // The failure pop-up's reason once it shows; it is then closed.
    std::string CloseFailure() {
        if (!Failure()->IsOpen()) return "<closed>";
        std::string reason = Failure()->txt_reason ? Failure()->txt_reason->GetText() : "";
        StepSeconds(2.1);
        Failure()->CloseWindw();
        StepSeconds(0.3);
        return reason;
    }
    // The try-again pop-up's retry, paid by a watched ad.
    void Retry() {
        NextAd(engine::AdResult::Completed);
        Again()->Z_Btnclick_ClickAD();
        StepSeconds(0.6);
    }
    void GiveUp() {
        Again()->Z_BtnClick_CLoseWindow();
        StepSeconds(0.8);
    }
    static std::string Text(int id) { return CFGMananger::Instance()->GetDynamicText(id).text; }
};

}  // namespace twgpuzzle_test
