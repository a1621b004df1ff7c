/*
 * Extends the ordinary request with a pair of signs, of which RefreshWelCome shows exactly one.
 * Completing the task switches to the welcome sign.
 */
#include "cities/Macao/At_10_Macao.h"

#include "engine/content/ComponentTypes.h"
#include "level/NodeSteps.h"

void At_10_Macao::Describe(engine::Fields<At_10_Macao>& f) {
    using T = At_10_Macao;
    f.Base<AT_IssueTask>();
    f.Field("_welcometoMacao", &T::_welcometoMacao);
    f.Field("_notwelcomeMacao", &T::_notwelcomeMacao);
}

void At_10_Macao::CompleteTask(engine::Vec3 position) {
    // A task already over is left alone, so a repeated completion changes nothing.
    if (IsTaskOver()) return;
    AT_IssueTask::CompleteTask(position);
    RefreshWelCome(true);
}

void At_10_Macao::RefreshWelCome(bool isShow) {
    nodesteps::SetShown(_welcometoMacao, isShow);
    nodesteps::SetShown(_notwelcomeMacao, !isShow);
}

QV_COMPONENT(At_10_Macao);
