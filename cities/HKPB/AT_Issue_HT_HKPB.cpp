/*
 * Once the souvenir step has run in the base, lifts the panel's close lock and sets isOver, which
 * keeps the entry from opening the panel again.
 */
#include "cities/HKPB/AT_Issue_HT_HKPB.h"

#include "engine/content/ComponentTypes.h"

void AT_Issue_HT_HKPB::Describe(engine::Fields<AT_Issue_HT_HKPB>& f) {
    using T = AT_Issue_HT_HKPB;
    f.Base<AT_EntryPanelTask_HKPB>();
    f.Field("HT_Entry", &T::entry);
    f.Field("tc_comp", &T::panel);
}

void AT_Issue_HT_HKPB::TaskGot() {
    AT_EntryPanelTask_HKPB::TaskGot();
    if (BaseGamePanel* p = Panel()) p->SetCloseLocked(false);
    isOver = true;
}

QV_COMPONENT(AT_Issue_HT_HKPB);
