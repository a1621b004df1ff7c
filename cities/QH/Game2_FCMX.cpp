/*
 * Ties the layout's task field to keypadTask, through which the base finds its task.
 */
#include "cities/QH/Game2_FCMX.h"

#include "engine/content/ComponentTypes.h"

void Game2_FCMX::Describe(engine::Fields<Game2_FCMX>& f) {
    f.Base<KeypadPanel_QH>();
    f.Field("aT_TaskBase_FCMX_QH", &Game2_FCMX::keypadTask);
}

QV_COMPONENT(Game2_FCMX);
