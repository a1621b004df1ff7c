/*
 * Gathers the steps that several tasks repeat around panels and finds. They keep no state and work
 * on the handles and tasks passed in.
 */
#include "cities/HZ/HZSteps.h"

#include "engine/core/Action.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/SceneGamePanelMananger.h"
#include "level/tasks/AT_IssueTask.h"

namespace hzsteps {

void SetOpener(const engine::Handle<::ElementContent>& opener, bool on) {
    if (::ElementContent* e = opener.Get()) e->SetBoxState(on);
}

void BindOpener(const engine::Handle<::ElementContent>& opener, int gameID) {
    ::ElementContent* e = opener.Get();
    if (!e) return;
    // The level is looked up at the tap, so binding does not need it to exist yet.
    e->AddL_ClickAction(engine::Action::From([gameID] {
        if (LevelSceneMananger* level = LevelSceneMananger::Instance())
            level->Click_OpenGamePanel(gameID);
    }));
}

void TimeOutGame(const engine::Handle<::ElementContent>& opener, int gameID) {
    // The opener goes off first, so the panel can't be opened again once its game is told to stop.
    SetOpener(opener, false);
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    SceneGamePanelMananger* panels = level ? level->GamePanelMgr() : nullptr;
    if (BaseGamePanel* panel = panels ? panels->GetGame(gameID) : nullptr) panel->OnTaskTimeOut();
}

int ShownPlaceOfItem(const std::array<int, 4>& shown, int itemIndex) {
    if (itemIndex < 0) return -1;
    // With shown {0, 1, 3, 2}, item 5 becomes entry 3 and gives place 2, while item 2 gives place
    // 3.
    const int entry = itemIndex < 3 ? itemIndex : 3;
    for (int k = 0; k < 4; ++k)
        if (shown[static_cast<size_t>(k)] == entry) return k;
    return -1;
}

void CountFind(AT_IssueTask& task, AT_TaskItem& item) {
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    // Off at once, so a second tap can't count the same item.
    if (::ElementContent* content = item.ElementContent()) content->SetBoxState(false);
    // Raised before it is shown, or the display would lag one find behind.
    task.AddTaskInfo();
    task.ShowFoundCount();
}

}  // namespace hzsteps
