/*
 * Puts a draw in front of the frame's find, so that a tap on an item either finds it or fails the
 * task.
 */
#include "cities/LN/AT_IssueTask_JHQ_LN.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_IssueTask_JHQ_LN::Describe(engine::Fields<AT_IssueTask_JHQ_LN>& f) {
    f.Base<AT_IssueTask>();
}

void AT_IssueTask_JHQ_LN::ClickAchieveItem(int index) {
    // The upper bound is excluded, so the draw is 0 to 9 and on average one tap in ten fails.
    const int draw = engine::Random::Int(0, kDraws);
    engine::Log::Info("AT_IssueTask_JHQ_LN: " + std::to_string(draw));
    if (draw != 0) {
        // The frame's find plays the find sound itself.
        AT_IssueTask::ClickAchieveItem(index);
        return;
    }
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    // Every item stops taking taps before the pop-up shows; otherwise another tap could draw again
    // behind it.
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem* item = ItemAt(i))
            if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
    ShowPanelFail(nodesteps::Text(kUnluckyText), achievementID,
                  engine::Guard(this, [this] { TaskManualFail(); }));
}

QV_COMPONENT(AT_IssueTask_JHQ_LN);
