/*
 * Ties the layout's task field to keypadTask, through which the base finds its task.
 */
#include "cities/QH/Game0_HXCP.h"

#include "engine/content/ComponentTypes.h"

void Game0_HXCP::Describe(engine::Fields<Game0_HXCP>& f) {
    f.Base<KeypadPanel_QH>();
    f.Field("aT_IssueTask_HXCP_QH", &Game0_HXCP::keypadTask);
}

QV_COMPONENT(Game0_HXCP);
