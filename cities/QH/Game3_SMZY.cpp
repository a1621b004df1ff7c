/*
 * Ties the layout's task field to keypadTask, through which the base finds its task.
 */
#include "cities/QH/Game3_SMZY.h"

#include "engine/content/ComponentTypes.h"

void Game3_SMZY::Describe(engine::Fields<Game3_SMZY>& f) {
    f.Base<KeypadPanel_QH>();
    f.Field("aT_IssueTask_SMZY_QH", &Game3_SMZY::keypadTask);
}

QV_COMPONENT(Game3_SMZY);
