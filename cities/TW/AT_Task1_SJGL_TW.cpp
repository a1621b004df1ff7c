/*
 * Opens the dial panel from a scene element. The tap is bound at creation rather than at the
 * grant, which lets the panel be opened before the task is taken. The content field gameTC fills
 * the inherited gamePanel, through which AT_PanelGameTask reaches the game.
 */
#include "cities/TW/AT_Task1_SJGL_TW.h"

#include "cities/TW/TWSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Log.h"
#include "level/minigames/BaseGamePanel.h"

void AT_Task1_SJGL_TW::Describe(engine::Fields<AT_Task1_SJGL_TW>& f) {
    using T = AT_Task1_SJGL_TW;
    f.Base<AT_PanelGameTask>();
    f.Field("ele_SJGL", &T::ele_SJGL);
    f.Field("gameTC", &T::gamePanel);
    f.Method("EnterScene", &T::EnterScene);
}

void AT_Task1_SJGL_TW::OnCreate() {
    AT_PanelGameTask::OnCreate();
    if (::ElementContent* e = ele_SJGL.Get())
        e->SetL_ClickAction(engine::Action::Bind(this, &AT_Task1_SJGL_TW::EnterScene));
    else
        engine::Log::Error("AT_Task1_SJGL_TW: 没有设置ele_SJGL");
}

void AT_Task1_SJGL_TW::EnterScene() {
    twsteps::OpenPanel(kGameID);
}

QV_COMPONENT(AT_Task1_SJGL_TW);
