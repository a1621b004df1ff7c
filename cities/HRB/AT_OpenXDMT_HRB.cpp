/*
 * Adds a sliding cover board to the panel opener: the base class finds the tap element and opens
 * the panel, and this class hangs a second action on the same element that slides the board up.
 * Both lifecycle overrides run the base version first. A short check after the start puts the
 * board straight at its lifted height when the slot is already finished.
 */
#include "cities/HRB/AT_OpenXDMT_HRB.h"

#include "cities/HRB/TaskSteps_HRB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "foundation/PXUtils.h"

void AT_OpenXDMT_HRB::Describe(engine::Fields<AT_OpenXDMT_HRB>& f) {
    f.Base<AT_OpenXinChunDoor_HRB>();
    f.Field("trans_Zhedang", &AT_OpenXDMT_HRB::trans_Zhedang);
    f.Method("Z_BtnClick_MoveDown", &AT_OpenXDMT_HRB::Z_BtnClick_MoveDown);
}

void AT_OpenXDMT_HRB::OnCreate() {
    AT_OpenXinChunDoor_HRB::OnCreate();
    // Needs the base OnCreate above, which fills element. The action is added, not set, so the
    // base's panel action stays in place.
    if (::ElementContent* content = element.Get())
        content->AddL_ClickAction(engine::Action::Bind(this, &AT_OpenXDMT_HRB::MoveUp));
    if (engine::Node* cover = trans_Zhedang.Get())
        cover->SetLocalPosition({0, 0, 0});
    else
        engine::Log::Error("AT_OpenXDMT_HRB: 没有设置遮挡板");
}

void AT_OpenXDMT_HRB::OnStart() {
    AT_OpenXinChunDoor_HRB::OnStart();
    // The souvenir flags are in by then.
    engine::Tween t = PXUtils::TimeTween(0.2f, {}, engine::Guard(this, [this] {
                                             if (!hrbsteps::SlotFinished(kSlot)) return;
                                             // Placed directly, without a tween, so a returning
                                             // player finds the board already up.
                                             if (engine::Node* cover = trans_Zhedang.Get())
                                                 cover->SetLocalPosition({0, kLiftedY, 0});
                                             if (::ElementContent* content = element.Get())
                                                 content->SetBoxState(false);
                                         }));
    t.SetTarget(this);
}

void AT_OpenXDMT_HRB::MoveUp() {
    if (engine::Node* cover = trans_Zhedang.Get()) engine::tween::LocalMoveY(cover, kLiftedY, 1.5f);
}

// Brings the board back to 0, the height OnCreate gave it.
void AT_OpenXDMT_HRB::Z_BtnClick_MoveDown() {
    if (engine::Node* cover = trans_Zhedang.Get()) engine::tween::LocalMoveY(cover, 0, 2);
}

QV_COMPONENT(AT_OpenXDMT_HRB);
