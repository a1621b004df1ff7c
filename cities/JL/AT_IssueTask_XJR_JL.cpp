#include "cities/JL/AT_IssueTask_XJR_JL.h"

#include "engine/content/ComponentTypes.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"

namespace tw = engine::tween;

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

void AT_IssueTask_XJR_JL::ScalePaopao(float to) {
    engine::Node* n = paopao.Get();
    if (!n) return;
    tw::KillTweens(n);
    tw::ScaleTo(n, to, kPaopaoSeconds);
    tw::LocalMoveY(n, 0, kPaopaoSeconds);
}

void AT_IssueTask_XJR_JL::ShowPaopao() {
    if (::ElementContent* t = trigger.Get()) t->SetBoxState(true);
    ScalePaopao(1);
}

void AT_IssueTask_XJR_JL::ClosePaopao() {
    if (::ElementContent* t = trigger.Get()) t->SetBoxState(false);
    ScalePaopao(0);
}

QV_COMPONENT(AT_IssueTask_XJR_JL);
