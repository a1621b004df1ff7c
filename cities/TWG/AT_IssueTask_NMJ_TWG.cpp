/*
 * Runs a guessing game over the task's items. InitTask draws the hiding index into tempIndex,
 * ClickAchieveItem compares a tap with it, and Finish completes the task on the second tap of the
 * right item. The items' boxes act as the gate between these steps: a guess shuts them all and
 * reopens just the tapped one.
 */
#include "cities/TWG/AT_IssueTask_NMJ_TWG.h"

#include <algorithm>

#include "cities/TWG/PuzzleSteps_TWG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_IssueTask_NMJ_TWG::Describe(engine::Fields<AT_IssueTask_NMJ_TWG>& f) {
    using T = AT_IssueTask_NMJ_TWG;
    f.Base<AT_IssueTask>();
    f.Field("mianju", &T::mianju);
    f.Field("didi", &T::didi);
}

void AT_IssueTask_NMJ_TWG::InitTask() {
    AT_IssueTask::InitTask();
    if (engine::Node* n = mianju.Get()) n->SetActive(true);
    if (engine::Node* n = didi.Get()) n->SetActive(false);
    // A layout with fewer places must still hide him in one of them.
    const int places = std::min<int>(kPlaces, static_cast<int>(ATelements.size()));
    if (places < kPlaces)
        engine::Log::Error("AT_IssueTask_NMJ_TWG: 藏身处不足" + std::to_string(kPlaces) + "个");
    // The upper end is exclusive: four places give 0 to 3. With no items, max turns the range into
    // 0 to 1, so the draw still has a value to return and tempIndex is 0.
    tempIndex = engine::Random::Int(0, std::max(places, 1));
}

void AT_IssueTask_NMJ_TWG::SetBoxes(bool on) {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) twgpuzzle::SetBox(ItemAt(i), on);
}

void AT_IssueTask_NMJ_TWG::ClickAchieveItem(int clickItemIndex) {
    AT_TaskItem* item = ItemAt(clickItemIndex);
    if (!item || IsTaskOver()) return;
    twgpuzzle::PlayItemClick();
    SetBoxes(false);
    if (clickItemIndex == tempIndex) {
        item->GetNode()->Translate({0.2f, 0, 0}, true);
        twgpuzzle::SetBox(item, true);
        // Replacing the click action is what makes the second tap run Finish instead of judging
        // the same item again.
        if (::ElementContent* c = item->ElementContent())
            c->SetL_ClickAction(engine::Action::From(
                engine::Guard(this, [this, clickItemIndex] { Finish(clickItemIndex); })));
        return;
    }
    item->Init_Chat(true, nodesteps::TextOr(kWrongLineTextID, {}, nodesteps::MissingText::Warn));
    twgpuzzle::SetBox(item, true);
    ShowPanelLoseFlow(kLoseTextID, kAgainTextID, achievementID,
                      engine::Guard(this, [this] { GameAgain(); }),
                      engine::Guard(this, [this] { CloseGame(); }));
}

void AT_IssueTask_NMJ_TWG::Finish(int index) {
    AT_TaskItem* item = ItemAt(index);
    // Checked again because the task may have ended between the first tap and this one.
    if (!item || IsTaskOver()) return;
    twgpuzzle::SetBox(item, false);
    item->TaskMoveUp({0, 0, 0}, false, nullptr);
    if (isEleShowEffect) item->ShowEffect();
    if (engine::Node* n = didi.Get()) n->SetActive(true);
    AT_IssueTask::CompleteTask({0, 0, 0});
}

// tempIndex is not drawn again here, so a wrong guess still narrows down the choice.
void AT_IssueTask_NMJ_TWG::GameAgain() {
    SetBoxes(true);
}

void AT_IssueTask_NMJ_TWG::CloseGame() {
    SetBoxes(false);
    TaskManualFail();
}

QV_COMPONENT(AT_IssueTask_NMJ_TWG);
