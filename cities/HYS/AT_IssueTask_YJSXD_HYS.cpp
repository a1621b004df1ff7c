/*
 * Runs a game of tapping lights at the right colour in a host panel until enough hits are counted.
 * Arming starts the lights, and PlayAll and StopAll keep isPlaying_ in step with them, so taps
 * count only during a round. A wrong colour stops the round and leaves retry or give-up to a
 * panel. A win and a skip both end in CompleteTask, while CloseTask stops the lights and unlocks
 * the host.
 */
#include "cities/HYS/AT_IssueTask_YJSXD_HYS.h"

#include <string>

#include "cities/HYS/AT_TaskItem_YSJXD_HYS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/ElementContent.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_IssueTask_YJSXD_HYS::Describe(engine::Fields<AT_IssueTask_YJSXD_HYS>& f) {
    using T = AT_IssueTask_YJSXD_HYS;
    f.Base<AT_PanelGameTask>();
    f.Field("scoreObj", &T::scoreObj);
    f.Field("score", &T::score);
    f.Field("tc_YJSXD", &T::gamePanel);
}

AT_IssueTask_YJSXD_HYS::AT_IssueTask_YJSXD_HYS() {
    refusedSouvenir = RefusedSouvenir::Holds;
    hidesCloseWhileLocked = true;
}

// Null when the item is missing or of another type, so callers must test the result.
AT_TaskItem_YSJXD_HYS* AT_IssueTask_YJSXD_HYS::Light(int i) const {
    return dynamic_cast<AT_TaskItem_YSJXD_HYS*>(ItemAt(i));
}

void AT_IssueTask_YJSXD_HYS::InitTask() {
    AT_PanelGameTask::InitTask();
    count = 0;
    isTriggerTask = false;
    isPlaying_ = false;
    if (engine::Node* s = scoreObj.Get()) s->SetActive(false);
    // A wrong item type is reported but does not stop the set-up; PlayAll and StopAll pass over
    // such items.
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (!Light(i))
            engine::Log::Error("AT_IssueTask_YJSXD_HYS: 物品 " + std::to_string(i) +
                               " 不是 AT_TaskItem_YSJXD_HYS");
}

void AT_IssueTask_YJSXD_HYS::OnArmed() {
    PlayAll();
    if (engine::Node* s = scoreObj.Get()) s->SetActive(true);
    ShowScore();
    ShowSkip(true);
    // The player stays in the panel while the game runs.
    LockPanel(true);
}

void AT_IssueTask_YJSXD_HYS::InitATItem() {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i) {
        AT_TaskItem* item = ItemAt(i);
        if (!item) continue;
        engine::Node* n = item->GetNode();
        const engine::Vec3 p = n->LocalPosition();
        n->SetLocalPosition({p.x, p.y, -4});
        item->InitControlAndID(this);
        // Clickable only while lit.
        if (::ElementContent* c = item->ElementContent()) c->SetBoxState(false);
        BindItemClick(i);
    }
}

void AT_IssueTask_YJSXD_HYS::ClickAchieveItem(int i) {
    AT_TaskItem_YSJXD_HYS* light = Light(i);
    if (!light || !isPlaying_ || IsTaskOver()) return;
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    // Off at the tap, so a second tap on the same lit light cannot count twice.
    if (::ElementContent* c = light->ElementContent()) c->SetBoxState(false);
    if (light->colorIndex == 1) {
        ++count;
        ShowScore();
        // Hit number kHits ends the game; the ones before it just update the score.
        if (count < kHits) return;
        StopAll();
        CompleteTask({0, 0, 0});
        return;
    }
    StopAll();
    ShowSkip(false);
    ShowPanelLoseFlow(kFailText, kAgainText, achievementID,
                      engine::Guard(this, [this] { GameAgain(); }),
                      engine::Guard(this, [this] { CloseGame(); }));
}

// A retry starts from zero hits, and does nothing if the task ended while the panel was up.
void AT_IssueTask_YJSXD_HYS::GameAgain() {
    if (!isTriggerTask || IsTaskOver()) return;
    PlayAll();
    count = 0;
    ShowScore();
    ShowSkip(true);
}

// Give-up from the fail panel: unlocks the host, fails the task, then clears isTriggerTask so that
// Skip and GameAgain do nothing afterwards.
void AT_IssueTask_YJSXD_HYS::CloseGame() {
    if (engine::Node* s = scoreObj.Get()) s->SetActive(false);
    LockPanel(false);
    TaskManualFail();
    isTriggerTask = false;
}

void AT_IssueTask_YJSXD_HYS::CloseTask() {
    AT_PanelGameTask::CloseTask();
    StopAll();
    isTriggerTask = false;
    ShowSkip(false);
    LockPanel(false);
}

// Stops the lights itself, so a completion that comes by another path also ends the round; a task
// already over is left untouched.
void AT_IssueTask_YJSXD_HYS::CompleteTask(engine::Vec3 position) {
    if (IsTaskOver()) return;
    StopAll();
    AT_PanelGameTask::CompleteTask(position);
    ShowSkip(false);
}

void AT_IssueTask_YJSXD_HYS::Skip() {
    // A skip paid for after the game ended changes nothing.
    if (!isTriggerTask || IsTaskOver()) return;
    StopAll();
    CompleteTask({0, 0, 0});
}

void AT_IssueTask_YJSXD_HYS::PlayAll() {
    isPlaying_ = true;
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem_YSJXD_HYS* light = Light(i)) light->Play();
}

void AT_IssueTask_YJSXD_HYS::StopAll() {
    isPlaying_ = false;
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        if (AT_TaskItem_YSJXD_HYS* light = Light(i)) light->Stop();
}

void AT_IssueTask_YJSXD_HYS::ShowScore() {
    if (engine::Text* t = score.Get()) t->SetText(std::to_string(count));
}

void AT_IssueTask_YJSXD_HYS::ShowSkip(bool on) {
    if (BaseGamePanel* host = GamePanel()) host->OfferSkip(on, 0);
}

QV_COMPONENT(AT_IssueTask_YJSXD_HYS);
