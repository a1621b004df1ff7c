/*
 * Registers the contestant's colour field and puts up a separate bubble with the caller's text.
 * ShowTaskDialog sets the bubble's line length and duration before showing it.
 */
#include "cities/SD/AT_TaskItem_SDQSP_SD.h"

#include "engine/content/ComponentTypes.h"
#include "level/LevelSceneMananger.h"
#include "level/chat/ATTriggerChatModel.h"
#include "level/tasks/GiverTaskSteps.h"

void AT_TaskItem_SDQSP_SD::Describe(engine::Fields<AT_TaskItem_SDQSP_SD>& f) {
    f.Base<AT_TaskItem_Colored>();
    f.Field("colorIndex", &AT_TaskItem_SDQSP_SD::colorIndex);
}

void AT_TaskItem_SDQSP_SD::ShowTaskDialog(const std::string& text) {
    LevelSceneMananger* level = LevelSceneMananger::Instance();
    ATTriggerChatModel* bubble = level ? level->GetIssueTaskChat(isTopElement) : nullptr;
    // Stored before the null check, so a call that gets no bubble also clears the handle of an
    // earlier one.
    chatModel = bubble;
    if (!bubble) return;
    bubble->oneLineMaxStrCount = strLimit;
    bubble->chatStrDuringTime = 4;
    bubble->ShowChat(
        givertask::ChatAnchor(this), text, "", [] {}, false, chatOffset);
}

QV_COMPONENT(AT_TaskItem_SDQSP_SD);
