/*
 * Sets isOver at completion, so the entry opens nothing while the souvenir still waits to be
 * taken. TaskGot then gives the open panel its way out by lifting the close lock and showing the
 * close button.
 */
#include "cities/HKPB/AT_Issue_QL_HKPB.h"

#include "engine/content/ComponentTypes.h"
#include "level/NodeSteps.h"

void AT_Issue_QL_HKPB::Describe(engine::Fields<AT_Issue_QL_HKPB>& f) {
    using T = AT_Issue_QL_HKPB;
    f.Base<AT_EntryPanelTask_HKPB>();
    f.Field("entry_btn", &T::entry);
    f.Field("tc_comp", &T::panel);
}

void AT_Issue_QL_HKPB::CompleteTask(engine::Vec3 position) {
    AT_EntryPanelTask_HKPB::CompleteTask(position);
    isOver = true;
}

void AT_Issue_QL_HKPB::TaskGot() {
    AT_EntryPanelTask_HKPB::TaskGot();
    if (BaseGamePanel* p = Panel()) {
        p->SetCloseLocked(false);
        nodesteps::SetShown(p->obj_Close, true);
    }
}

QV_COMPONENT(AT_Issue_QL_HKPB);
