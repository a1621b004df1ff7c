/*
 * Ties a tile window to a task and to the scene's look. InitATItem connects the opener and the
 * window's win callback; a tap then opens the window through OpenTiles, and solving it comes back
 * through WinFunc. The win pop-up's callback completes the task and shows the shining look, which
 * InitEH restores once the slot is finished.
 */
#include "cities/TJ/AT_IssueTask_EH_TJ.h"

#include "cities/TJ/Game11_EH_TJ.h"
#include "cities/TJ/TJSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/NodeSteps.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/minigames/PanelSteps.h"

void AT_IssueTask_EH_TJ::Describe(engine::Fields<AT_IssueTask_EH_TJ>& f) {
    using T = AT_IssueTask_EH_TJ;
    f.Base<AT_IssueTask>();
    f.Field("trigger", &T::trigger);
    f.Field("game11_EH_TJ", &T::game11_EH_TJ);
    f.Field("bg", &T::bg);
    f.Field("shine", &T::shine);
    f.Field("shineSpi", &T::shineSpi);
    f.Field("closeButton", &T::closeButton);
    f.Field("triggerPeople", &T::triggerPeople);
}

using nodesteps::SetShown;

void AT_IssueTask_EH_TJ::InitEH() {
    if (tjsteps::SlotFinished(achievementID))
        ShowShine();
    else
        SetShown(triggerPeople, false);
}

// Sprite 0 goes to bg and sprite 1 to each image in shine; with fewer than two sprites nothing is
// changed.
void AT_IssueTask_EH_TJ::ShowShine() {
    auto show = [](engine::Image* image, const engine::SpritePtr& sprite) {
        if (!image) return;
        image->SetSprite(sprite);
        // Sizes the image to the sprite it has just been given.
        image->SetNativeSize();
    };
    if (shineSpi.size() < 2) {
        engine::Log::Error("AT_IssueTask_EH_TJ: shineSpi需要两张图");
        return;
    }
    show(bg.Get(), shineSpi[0]);
    for (const auto& s : shine) show(s.Get(), shineSpi[1]);
}

void AT_IssueTask_EH_TJ::InitATItem() {
    if (ElementContent* opener = trigger.Get())
        opener->AddL_ClickAction(engine::Action::Bind(this, &AT_IssueTask_EH_TJ::OpenTiles));
    if (Game11_EH_TJ* tiles = game11_EH_TJ.Get())
        tiles->InitWin(engine::Guard(this, [this] { WinFunc(); }));
    AT_IssueTask::InitATItem();
}

void AT_IssueTask_EH_TJ::OpenTiles() {
    if (Game11_EH_TJ* tiles = game11_EH_TJ.Get()) tiles->OpenWindow(nullptr);
    if (isChatAni) {
        if (ATTriggerChatModel* bubble = chatModel.Get()) bubble->EndChat(nullptr);
        // Cleared so that opening the window again doesn't end the same bubble twice.
        isChatAni = false;
    }
}

void AT_IssueTask_EH_TJ::WinFunc() {
    // A win reported after the task has ended is dropped, with no pop-up and no change of look.
    if (IsTaskOver()) return;
    panelsteps::ShowWin(achievementID, engine::Guard(this, [this] {
                            // The opener is released only in the callback, together with the
                            // completion.
                            if (ElementContent* opener = trigger.Get()) opener->RmL_ClickAtion();
                            ShowShine();
                            CompleteTask({0, 0, 0});
                            SetShown(closeButton, false);
                        }));
}

void AT_IssueTask_EH_TJ::TaskTimeOut() {
    AT_IssueTask::TaskTimeOut();
    if (Game11_EH_TJ* tiles = game11_EH_TJ.Get()) tiles->CloseWindow();
    if (ElementContent* opener = trigger.Get()) opener->RmL_ClickAtion();
}

void AT_IssueTask_EH_TJ::TaskGot() {
    AT_IssueTask::TaskGot();
    // The base call may leave the task not taken; the two nodes then stay as they are.
    if (!isTaskGet) return;
    SetShown(closeButton, true);
    SetShown(triggerPeople, true);
}

QV_COMPONENT(AT_IssueTask_EH_TJ);
