/*
 * Adds a spoken line to a plain task: InitTriggerChat does nothing unless the souvenir is taken
 * and the giver exists.
 */
#include "cities/SZ/SZ_AT08.h"

#include "cities/SZ/SZSteps.h"
#include "engine/content/ComponentTypes.h"
#include "level/NodeSteps.h"

void SZ_AT08::Describe(engine::Fields<SZ_AT08>& f) {
    f.Base<AT_IssueTask>();
}

void SZ_AT08::InitTriggerChat() {
    if (!szsteps::SouvenirTaken(achievementID)) return;
    AT_TriggerElement* giver = triggerEle.Get();
    if (!giver) return;
    giver->Init_Chat(true, nodesteps::Text(kLaterLineID));
    giver->ClickChat();
}

QV_COMPONENT(SZ_AT08);
