/*
 * Offers a one-pick choice on visits where the unlock slot is already finished and keeps the stall
 * shut otherwise. InitTask asks UnlockSlotFinished and sets up one of the two states; on an open
 * visit the first pick then switches the items off and either completes the task or goes through
 * the fail panel to TaskManualFail.
 */
#include "cities/HYS/AT_IssueTask_XJDT_HYS.h"

#include <string>

#include "cities/HYS/PickSteps_HYS.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/LevelSceneMananger.h"
#include "level/NodeSteps.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_IssueTask_XJDT_HYS::Describe(engine::Fields<AT_IssueTask_XJDT_HYS>& f) {
    using T = AT_IssueTask_XJDT_HYS;
    f.Base<AT_IssueTask>();
    f.Field("aTBaseMananger", &T::aTBaseMananger);
    f.Field("closCloth", &T::closCloth);
    f.Field("openCloth", &T::openCloth);
    f.Field("bu", &T::bu);
    f.Field("chatElement", &T::chatElement);
}

// Prefers the linked manager and falls back to the level's own. Without a manager, or with fewer
// than 10 slots, it logs an error and answers false, so the stall stays shut.
bool AT_IssueTask_XJDT_HYS::UnlockSlotFinished() {
    ATBaseMananger* mgr = aTBaseMananger.Get();
    if (!mgr)
        if (LevelSceneMananger* level = LevelSceneMananger::Instance()) mgr = level->AtMgr();
    if (!mgr || mgr->isAcieveFinish.size() <= static_cast<size_t>(kUnlockSlot)) {
        engine::Log::Error("AT_IssueTask_XJDT_HYS: 没有任务管理器，任务不开放");
        return false;
    }
    return mgr->isAcieveFinish[kUnlockSlot];
}

void AT_IssueTask_XJDT_HYS::InitTask() {
    if (UnlockSlotFinished()) {
        // The base set-up runs on an open visit only; a shut one gives the giver just its refusal
        // line below.
        AT_IssueTask::InitTask();
        if (AT_TaskItem* item = ItemAt(kRight)) item->GetNode()->SetActive(true);
        if (ChatElement* c = chatElement.Get())
            c->Init_Chat(true,
                         nodesteps::TextOr(kOpenLine, c->chatStr, nodesteps::MissingText::Warn));
    } else {
        nodesteps::SetShown(closCloth, true);
        nodesteps::SetShown(openCloth, false);
        for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
            if (AT_TaskItem* item = ItemAt(i)) item->GetNode()->SetActive(false);
        // Init_Chat also opens the giver's tap, which an authored silent line keeps shut.
        if (AT_TriggerElement* giver = triggerEle.Get())
            giver->Init_Chat(
                true, nodesteps::TextOr(kShutLine, giver->chatStr, nodesteps::MissingText::Warn));
    }
    // Hidden in both cases; the right pick shows it again.
    nodesteps::SetShown(bu, false);
}

void AT_IssueTask_XJDT_HYS::ClickAchieveItem(int clickItemIndex) {
    if (IsTaskOver()) return;
    if (AudioSourceManager* audio = AudioSourceManager::Instance())
        audio->PlayAudioFindAchievementItemClick();
    // Comes before the pick is judged, so that a second item cannot be tapped while the fail panel
    // is up.
    hyspick::AllItemsOff(*this);
    AT_TaskItem* item = ItemAt(clickItemIndex);
    if (clickItemIndex == kRight) {
        if (item) {
            item->TaskMoveUp({0, 0, 0}, false, nullptr);
            if (isEleShowEffect) item->ShowEffect();
        }
        nodesteps::SetShown(bu, true);
        CompleteTask({0, 0, 0});
        return;
    }
    if (item)
        engine::tween::ScaleTo(item->GetNode(), 1, 0.5f)
            .SetEase(engine::Ease::OutBack)
            .SetTarget(this);
    ShowPanelFail(std::string(), achievementID, engine::Guard(this, [this] { TaskManualFail(); }));
}

QV_COMPONENT(AT_IssueTask_XJDT_HYS);
