/*
 * Joins a scene button, a digit-wheel window and the task's own state into one lock puzzle.
 * InitATItem hands the winning digits and WinAction to the window and arms the button; OpenLock
 * shows the window, which reports a win through that callback. The scene's boxes go off before the
 * window opens, and the callback given to OpenWindow turns them on again. Winning and running out
 * of time both strip the button's listeners.
 */
#include "cities/TJ/AT_IssueTask_SZ_TJ.h"

#include "cities/TJ/Game9_SZ.h"
#include "cities/TJ/TJSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/minigames/PanelSteps.h"

void AT_IssueTask_SZ_TJ::Describe(engine::Fields<AT_IssueTask_SZ_TJ>& f) {
    using T = AT_IssueTask_SZ_TJ;
    f.Base<AT_IssueTask>();
    f.Field("triggerBtn", &T::triggerBtn);
    f.Field("game9_SZ", &T::game9_SZ);
    f.Field("specialPeople", &T::specialPeople);
    f.Field("huatong", &T::huatong);
    f.Field("triggerPeople", &T::triggerPeople);
    f.Field("closeButton", &T::closeButton);
    f.Field("allBox", &T::allBox);
    f.Field("result", &T::result);
}

using nodesteps::SetShown;

void AT_IssueTask_SZ_TJ::InitSZ() {
    // A finished slot only hides figure 0; the other nodes keep the state the scene gave them.
    if (tjsteps::SlotFinished(achievementID)) {
        SetShown(specialPeople, 0, false);
        return;
    }
    SetShown(specialPeople, 1, false);
    SetShown(triggerPeople, false);
    SetShown(huatong, false);
}

void AT_IssueTask_SZ_TJ::InitATItem() {
    if (engine::Button* opener = triggerBtn.Get())
        opener->Clicked().Add(engine::Guard(this, [this] { OpenLock(); }));
    if (Game9_SZ* lock = game9_SZ.Get())
        lock->InitNumbers(result, engine::Guard(this, [this] { WinAction(); }), nullptr);
    else
        engine::Log::Error("AT_IssueTask_SZ_TJ: 没有设置game9_SZ");
}

void AT_IssueTask_SZ_TJ::OpenLock() {
    if (isChatAni) {
        if (ATTriggerChatModel* bubble = chatModel.Get()) bubble->EndChat(nullptr);
        isChatAni = false;
    }
    if (LevelSceneMananger* level = LevelSceneMananger::Instance()) level->CloseGamePanel();
    ChangeBoxState(false);
    if (Game9_SZ* lock = game9_SZ.Get())
        lock->OpenWindow(engine::Guard(this, [this] { ChangeBoxState(true); }));
}

void AT_IssueTask_SZ_TJ::WinAction() {
    if (IsTaskOver()) return;
    panelsteps::ShowWin(achievementID, engine::Guard(this, [this] {
                            // Completion waits for the pop-up's callback; the opener is emptied
                            // first, so the button no longer leads to the lock.
                            DropOpener();
                            CompleteTask({0, 0, 0});
                            SetShown(closeButton, false);
                        }));
}

void AT_IssueTask_SZ_TJ::TaskGot() {
    AT_IssueTask::TaskGot();
    // The base call may leave the task untaken; the figures then stay as they were.
    if (!isTaskGet) return;
    SetShown(specialPeople, 0, false);
    SetShown(specialPeople, 1, true);
    SetShown(triggerPeople, true);
    SetShown(closeButton, true);
}

void AT_IssueTask_SZ_TJ::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    if (Game9_SZ* lock = game9_SZ.Get()) lock->CloseWindow();
    DropOpener();
}

void AT_IssueTask_SZ_TJ::DropOpener() {
    // Removes every listener on the button, not only the one added in InitATItem.
    if (engine::Button* opener = triggerBtn.Get()) opener->Clicked().RemoveAll();
}

void AT_IssueTask_SZ_TJ::ChangeBoxState(bool open) {
    tjsteps::SetBoxes(allBox, open);
}

QV_COMPONENT(AT_IssueTask_SZ_TJ);
