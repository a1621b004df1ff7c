/*
 * Splits the items by index into finds and decoys, with FirstDecoy as the border that the count,
 * the tap handlers and the clean-up share. Finds keep the base's handling; a decoy's tap goes to
 * TapDecoy, which shows the fail pop-up and then fails the task.
 */
#include "cities/YN/AT_IssueTask_SL_YN.h"

#include <algorithm>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/ElementContent.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_IssueTask_SL_YN::Describe(engine::Fields<AT_IssueTask_SL_YN>& f) {
    f.Base<AT_IssueTask>();
}

int AT_IssueTask_SL_YN::FirstDecoy() const {
    // With 15 items this gives 12, so items 12 to 14 are decoys; with two items it gives 0 and
    // both are decoys.
    return std::max(0, static_cast<int>(ATelements.size()) - kDecoys);
}

void AT_IssueTask_SL_YN::InitTask() {
    if (ATelements.size() != kItems)
        engine::Log::Error("AT_IssueTask_SL_YN: 应有15个物品，有" +
                           std::to_string(ATelements.size()));
    // The base goes first so that it cannot overwrite setCount.
    AT_IssueTask::InitTask();
    // The decoys are not to be found.
    setCount = FirstDecoy();
}

void AT_IssueTask_SL_YN::InitATItem() {
    // The frame's finds; the decoys' taps then fail the task instead.
    AT_IssueTask::InitATItem();
    for (int i = FirstDecoy(); i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i))
            if (::ElementContent* content = item->ElementContent())
                content->SetL_ClickAction(
                    engine::Action::From(engine::Guard(this, [this, i] { TapDecoy(i); })));
}

void AT_IssueTask_SL_YN::TapDecoy(int /*i*/) {
    if (failing_ || IsTaskOver()) return;
    // Not reset in this class, so the first decoy tap decides and later ones do nothing.
    failing_ = true;
    ShowPanelFail(kFailText, achievementID, engine::Guard(this, [this] { TaskManualFail(); }));
}

void AT_IssueTask_SL_YN::CompleteTask(engine::Vec3 position) {
    if (IsTaskOver()) return;
    AT_IssueTask::CompleteTask(position);
    for (int i = FirstDecoy(); i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i))
            if (::ElementContent* content = item->ElementContent()) content->RmL_AllAction();
}

QV_COMPONENT(AT_IssueTask_SL_YN);
