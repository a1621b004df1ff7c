/*
 * Shows the direction giver's bubble once the request is granted and turns a tap on it into
 * opening the direction panel. The trigger's box and the bubble's scale are switched together, so
 * the two agree on whether the bubble is open.
 */
#include "cities/JL/AT_IssueTask_XJR_JL.h"

#include "cities/JL/JLSteps.h"

#include "engine/content/ComponentTypes.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_XJR_JL::Describe(engine::Fields<AT_IssueTask_XJR_JL>& f) {
    using T = AT_IssueTask_XJR_JL;
    f.Base<AT_IssueTask>();
    f.Field("paopao", &T::paopao);
    f.Field("trigger", &T::trigger);
    f.Field("game6_XJR_JL", &T::game6_XJR_JL);
    f.Method("ClickPaopao", &T::ClickPaopao);
}

void AT_IssueTask_XJR_JL::OnTriggerGranted() {
    isTriggerTask = true;
    ShowPaopao();
}

void AT_IssueTask_XJR_JL::ClickPaopao() {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(kGameID);
}

// Box on goes with scale 1 and box off with scale 0 in ClosePaopao; a change to one method needs
// its mirror in the other.
void AT_IssueTask_XJR_JL::ShowPaopao() {
    if (::ElementContent* t = trigger.Get()) t->SetBoxState(true);
    jlsteps::ScaleBubble(paopao.Get(), 1);
}

void AT_IssueTask_XJR_JL::ClosePaopao() {
    if (::ElementContent* t = trigger.Get()) t->SetBoxState(false);
    jlsteps::ScaleBubble(paopao.Get(), 0);
}

QV_COMPONENT(AT_IssueTask_XJR_JL);
