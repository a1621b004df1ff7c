/*
 * Gives panel tasks a panel lookup that logs when none is set; callers still get null and must
 * check it.
 */
#include "cities/YN/AT_PanelTask_YN.h"

#include "engine/core/Log.h"

void AT_PanelTask_YN::Describe(engine::Fields<AT_PanelTask_YN>& f) {
    f.Base<AT_IssueTask>();
}

BaseGamePanel* AT_PanelTask_YN::PanelOrLog() const {
    BaseGamePanel* panel = GamePanel();
    if (!panel) engine::Log::Error(TypeName() + ": 没有设置游戏面板");
    return panel;
}
