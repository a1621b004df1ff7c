/*
 * Keeps one element opening whichever stage tcIndex names. A tap reads that index when it happens,
 * and ClimbTo moves it on when a stage leads to the next.
 */
#include "cities/HZ/AT_TaskBase_SCBGL_HZ.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "foundation/PXUtils.h"
#include "level/LevelSceneMananger.h"
#include "level/minigames/BaseGamePanel.h"

void AT_TaskBase_SCBGL_HZ::Describe(engine::Fields<AT_TaskBase_SCBGL_HZ>& f) {
    f.Base<AT_TaskBase>();
    f.Field("elementContent", &AT_TaskBase_SCBGL_HZ::elementContent);
    f.Field("tcIndex", &AT_TaskBase_SCBGL_HZ::tcIndex);
}

void AT_TaskBase_SCBGL_HZ::OnCreate() {
    AT_TaskBase::OnCreate();
    if (::ElementContent* e = elementContent.Get())
        e->AddL_ClickAction(engine::Action::Bind(this, &AT_TaskBase_SCBGL_HZ::Open));
}

void AT_TaskBase_SCBGL_HZ::Open() {
    if (LevelSceneMananger* level = LevelSceneMananger::Instance())
        level->Click_OpenGamePanel(tcIndex);
}

void AT_TaskBase_SCBGL_HZ::ClimbTo(int gameID) {
    // The wait gives the closing stage time to go before the next one opens.
    PXUtils::TimeTween(
        BaseGamePanel::kPopSeconds, {},
        engine::Guard(this,
                      [this, gameID] {
                          if (LevelSceneMananger* level = LevelSceneMananger::Instance())
                              level->Click_OpenGamePanel(gameID);
                          // Changed only after the wait: on a climb from 4 to 5 the element still
                          // stands for stage 4 until then. Both the guard and the target tie the
                          // delay to this task.
                          tcIndex = gameID;
                      }))
        .SetTarget(this);
}

QV_COMPONENT(AT_TaskBase_SCBGL_HZ);
