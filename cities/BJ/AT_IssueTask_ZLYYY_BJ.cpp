/*
 * Binds the content field tC_Game1_NC_BJ to the inherited gamePanel, on top of the fields
 * AT_PanelGameTask describes.
 */
#include "cities/BJ/AT_IssueTask_ZLYYY_BJ.h"

#include "engine/content/ComponentTypes.h"
#include "level/minigames/BaseGamePanel.h"

void AT_IssueTask_ZLYYY_BJ::Describe(engine::Fields<AT_IssueTask_ZLYYY_BJ>& f) {
    f.Base<AT_PanelGameTask>();
    f.Field("tC_Game1_NC_BJ", &AT_IssueTask_ZLYYY_BJ::gamePanel);
}

QV_COMPONENT(AT_IssueTask_ZLYYY_BJ);
