/*
 * Wraps the shared loss and skip steps with Suzhou's settings and adds two small helpers.
 * LoseAndRestart builds on ShowLoseAndRetry, supplying a retry that replays the giver's tap and a
 * give-up that fails the task.
 */
#include "cities/SZ/SZSteps.h"

#include <utility>
#include <vector>

#include "engine/core/Guard.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/PanelLoseFlow.h"
#include "level/tasks/AT_IssueTask.h"

namespace szsteps {

SkipRules SkipRulesSZ() {
    SkipRules rules;
    rules.logOutcome = false;
    return rules;
}

void ShowLoseAndRetry(int reasonTextId, int slot, std::function<void()> retry,
                      std::function<void()> giveUp) {
    ShowPanelLoseFlow(reasonTextId, std::string(kRetryText), slot, std::move(retry),
                      std::move(giveUp));
}

void LoseAndRestart(AT_IssueTask& task, int reasonTextId, std::function<void()> afterGiveUp) {
    AT_IssueTask* t = &task;
    ShowLoseAndRetry(reasonTextId, task.achievementID,
                     engine::Guard(t,
                                   [t] {
                                       // The task may have ended while the question was open.
                                       if (t->IsTaskOver()) return;
                                       // Cleared first, so the tap below is taken as a first one
                                       // and claims a slot again, as in SZ_AT02::ClickTriggerEle.
                                       t->isTaskTrigger = false;
                                       t->InitTask();
                                       t->ClickTriggerEle();
                                   }),
                     engine::Guard(t, [t, afterGiveUp = std::move(afterGiveUp)] {
                         t->TaskManualFail();
                         if (afterGiveUp) afterGiveUp();
                     }));
}

void FlashJumpButton(const engine::Handle<engine::Button>& button, bool isshow) {
    engine::Button* b = button.Get();
    if (!b) return;
    b->SetInteractable(isshow);
    b->GetNode()->SetActive(isshow);
}

bool SouvenirTaken(int slot) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    if (!level) return false;
    const std::vector<bool>& flags = level->GetATAchieveIsCompleteInfo();
    // The sign is checked before the cast, which would turn -1 into a huge index; a slot beyond
    // the list counts as not taken.
    return slot >= 0 && static_cast<size_t>(slot) < flags.size() &&
           flags[static_cast<size_t>(slot)];
}

}  // namespace szsteps
