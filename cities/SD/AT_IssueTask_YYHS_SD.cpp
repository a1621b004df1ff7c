/*
 * Ties the maze panel to the shared opener task and adds what a win shows in the scene.
 */
#include "cities/SD/AT_IssueTask_YYHS_SD.h"

#include "cities/SD/SDSteps.h"
#include "cities/SD/TC_Game2_YYHS_SD.h"
#include "engine/content/ComponentTypes.h"
#include "level/NodeSteps.h"

void AT_IssueTask_YYHS_SD::Describe(engine::Fields<AT_IssueTask_YYHS_SD>& f) {
    using T = AT_IssueTask_YYHS_SD;
    f.Base<AT_PanelOpenerTask_SD>();
    f.Field("elementContent", &T::elementContent);
    f.Field("yuhe", &T::yuhe);
    f.Field("tC_Game2_YYHS_SD", &T::tC_Game2_YYHS_SD);
}

// Null when the element is missing.
engine::BoxCollider2D* AT_IssueTask_YYHS_SD::OpenerBox() const {
    ElementContent* e = elementContent.Get();
    return e ? e->Box2D() : nullptr;
}

BaseGamePanel* AT_IssueTask_YYHS_SD::Panel() const {
    return tC_Game2_YYHS_SD.Get();
}

void AT_IssueTask_YYHS_SD::CompleteTask(engine::Vec3 position) {
    // Read before the base class completes the task; a repeated completion then neither closes the
    // panel nor shows yuhe again.
    const bool wasOver = IsTaskOver();
    AT_PanelOpenerTask_SD::CompleteTask(position);
    if (wasOver) return;
    sdsteps::CloseIfOpen(Panel());
    nodesteps::SetShown(yuhe, true);
}

QV_COMPONENT(AT_IssueTask_YYHS_SD);
