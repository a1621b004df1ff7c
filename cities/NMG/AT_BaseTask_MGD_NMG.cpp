/*
 * Links a scene element, the grid panel and the souvenir through isSucc. The flag starts true and
 * InitTask clears it, so a slot whose InitTask never runs counts as solved. A tap attaches this
 * task to the panel and opens it, and TaskSuccess later shows the element and souvenir and closes
 * the entrance.
 */
#include "cities/NMG/AT_BaseTask_MGD_NMG.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"
#include "level/tasks/AT_CollectElement.h"

void AT_BaseTask_MGD_NMG::Describe(engine::Fields<AT_BaseTask_MGD_NMG>& f) {
    f.Base<AT_TaskBase>();
    f.Field("panelComp", &AT_BaseTask_MGD_NMG::panelComp);
    f.Field("button", &AT_BaseTask_MGD_NMG::button);
}

void AT_BaseTask_MGD_NMG::OnStart() {
    AT_TaskBase::OnStart();
    ::ElementContent* b = button.Get();
    if (!b) {
        engine::Log::Error("AT_BaseTask_MGD_NMG: 没有设置蒙古刀入口");
        return;
    }
    // Shown unless the slot's InitTask has already hidden it.
    ShowButtonSprite(isSucc);
    b->SetL_ClickAction(engine::Action::Bind(this, &AT_BaseTask_MGD_NMG::ClickButton));
}

void AT_BaseTask_MGD_NMG::InitTask() {
    AT_TaskBase::InitTask();
    isSucc = false;
    // Invisible but still tappable until the grid is solved.
    ShowButtonSprite(false);
}

void AT_BaseTask_MGD_NMG::ClickButton() {
    // The action stays bound after solving; this check is what keeps the grid from opening again.
    if (isSucc) return;
    if (BaseGamePanel* panel = panelComp.Get())
        panel->AttachTask(*this);
    else
        engine::Log::Error("AT_BaseTask_MGD_NMG: 没有设置蒙古刀面板");
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

void AT_BaseTask_MGD_NMG::TaskSuccess() {
    ShowButtonSprite(true);
    if (AT_CollectElement* souvenir = finishElement.Get())
        souvenir->Show();
    else
        engine::Log::Error("AT_BaseTask_MGD_NMG: 没有设置纪念品");
    isSucc = true;
}

void AT_BaseTask_MGD_NMG::ShowButtonSprite(bool shown) {
    ::ElementContent* b = button.Get();
    // Only the renderer is switched; the node stays active, which is what lets an unseen element
    // still receive taps.
    if (engine::SpriteRenderer* sr = b ? b->SprteR() : nullptr) sr->SetEnabled(shown);
}

QV_COMPONENT(AT_BaseTask_MGD_NMG);
