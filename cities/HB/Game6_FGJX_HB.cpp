/*
 * Runs the lobby panel around its task, which decides whether the game is live and does the
 * skipping. CloseTrigger and OpenTrigger work as a pair around the keypad: the first hides parts
 * and guests and shuts their chats, the second rebuilds the view from the task's isExist list.
 */
#include "cities/HB/Game6_FGJX_HB.h"

#include <utility>

#include "cities/HB/AT_IssueTask_FGJX_HB.h"
#include "cities/HB/AT_TaskItem_FGJX_HB.h"
#include "cities/HB/HBSteps.h"
#include "engine/content/ComponentTypes.h"
#include "level/NodeSteps.h"

void Game6_FGJX_HB::Describe(engine::Fields<Game6_FGJX_HB>& f) {
    using T = Game6_FGJX_HB;
    f.Base<BaseGamePanel>();
    f.Field("allTrigger", &T::allTrigger);
    f.Field("allPeo", &T::allPeo);
    f.Field("skipButton", &T::skipButton);
    f.Field("aT_IssueTask_FGJX_HB", &T::aT_IssueTask_FGJX_HB);
}

using nodesteps::SetShown;

Game6_FGJX_HB::Game6_FGJX_HB() {
    defaultSlot = AT_IssueTask_FGJX_HB::kSlot;
}

AT_TaskBase* Game6_FGJX_HB::PanelTask() const {
    return aT_IssueTask_FGJX_HB.Get();
}

bool Game6_FGJX_HB::CanSkip() const {
    const AT_IssueTask_FGJX_HB* task = aT_IssueTask_FGJX_HB.Get();
    return task && task->IsGameLive();
}

void Game6_FGJX_HB::OpenGameWindow(std::function<void()> action) {
    BaseGamePanel::OpenGameWindow(std::move(action));
    // Asked again at each opening, as the answer depends on whether the game is live now.
    OfferSkip(CanSkip());
}

void Game6_FGJX_HB::SkipGame() {
    if (AT_IssueTask_FGJX_HB* task = aT_IssueTask_FGJX_HB.Get()) task->SkipGame();
}

void Game6_FGJX_HB::CloseTrigger() {
    SetShown(allTrigger, false);
    for (auto& h : allPeo) {
        engine::Node* guest = h.Get();
        if (!guest) continue;
        guest->SetActive(false);
        if (auto* item = guest->GetComponent<AT_TaskItem_FGJX_HB>()) item->CloseChat();
    }
    if (AT_IssueTask_FGJX_HB* task = aT_IssueTask_FGJX_HB.Get()) task->CloseChat();
}

void Game6_FGJX_HB::OpenTrigger() {
    AT_IssueTask_FGJX_HB* task = aT_IssueTask_FGJX_HB.Get();
    // The list is copied afresh each time, since guests may have left meanwhile; without a task it
    // stays empty and no guest is shown.
    canShow.clear();
    if (task) canShow.assign(task->isExist.begin(), task->isExist.end());
    SetShown(allTrigger, true);
    if (!hbsteps::SouvenirTaken(TaskSlot())) {
        // A guest beyond the end of canShow stays hidden: with 6 guests and 4 flags, guests 4 and
        // 5 do.
        for (int i = 0; i < static_cast<int>(allPeo.size()); ++i)
            if (i < static_cast<int>(canShow.size()) && canShow[static_cast<size_t>(i)])
                SetShown(allPeo, i, true);
    }
    // Comes last, so the task resumes with the lobby already back in place.
    if (task) task->ResumeAfterKeypad();
}

QV_COMPONENT(Game6_FGJX_HB);
