/*
 * Registers the window-order task and fills the inherited gamePanel from the authored field
 * "xinjinComp".
 */
#include "cities/EMS/AT_IssueTask_XJJZ_EMS.h"

#include "engine/content/ComponentTypes.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_XJJZ_EMS::Describe(engine::Fields<AT_IssueTask_XJJZ_EMS>& f) {
    f.Base<AT_PanelGameTask>();
    f.Field("xinjinComp", &AT_IssueTask_XJJZ_EMS::gamePanel);
}

QV_COMPONENT(AT_IssueTask_XJJZ_EMS);
