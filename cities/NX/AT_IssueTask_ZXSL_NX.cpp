/*
 * Runs a request for two items, one of which is tied to a panel. OnStart links the scene element
 * to that panel, and InitATItem makes both items tappable. CompleteTask locks the panel's closing
 * and TaskGot releases it; completion and time-out both end in the panel's TaskOver.
 */
#include "cities/NX/AT_IssueTask_ZXSL_NX.h"

#include "cities/NX/NXSteps.h"
#include "cities/NX/TC_Game0_ZXSL_NX.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Action.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "level/NodeSteps.h"

void AT_IssueTask_ZXSL_NX::Describe(engine::Fields<AT_IssueTask_ZXSL_NX>& f) {
    using T = AT_IssueTask_ZXSL_NX;
    f.Base<AT_TwoKindRequest_NX>();
    f.Field("elementContent", &T::elementContent);
    f.Field("tC_Game0_ZXSL_NX", &T::tC_Game0_ZXSL_NX);
}

// One item of each kind is needed. The split at 1 makes item 0 the low kind and item 1 the high
// one, and lowFirst true shows item 0's count first.
AT_IssueTask_ZXSL_NX::AT_IssueTask_ZXSL_NX()
    : AT_TwoKindRequest_NX(
          {1622,
           1,
           1,
           1,
           true,
           {"师父还在等我，先帮我找找金箍", "，再帮我找找月光宝盒", "，我要回去。"}}) {}

void AT_IssueTask_ZXSL_NX::OnStart() {
    AT_TwoKindRequest_NX::OnStart();
    static const engine::Action open = engine::Action::From([] { nxsteps::OpenPanel(kGameID); });
    if (::ElementContent* entry = elementContent.Get())
        entry->SetL_ClickAction(open);
    else
        engine::Log::Error("AT_IssueTask_ZXSL_NX: 没有设置月光入口");
}

void AT_IssueTask_ZXSL_NX::InitATItem() {
    for (int i = 0; i < 2; ++i) {
        AT_TaskItem* item = TakeItem(i);
        if (!item) continue;
        ::ElementContent* content = item->ElementContent();
        if (!content) continue;
        content->SetBoxState(true);
        // Item 1 keeps the inherited click binding. Item 0 gets its own action below, because its
        // find must also reach the panel through ClickJinGuZhou and show the tip.
        if (i == 1) {
            BindItemClick(1);
            continue;
        }
        content->SetL_ClickAction(engine::Action::From(engine::Guard(this, [this] {
            ClickAchieveItem(0);
            if (TC_Game0_ZXSL_NX* panel = tC_Game0_ZXSL_NX.Get()) panel->ClickJinGuZhou();
            nxsteps::ShowToast(kHoopTip);
        })));
    }
}

void AT_IssueTask_ZXSL_NX::SetTriggerBoxes(bool on) {
    AT_TriggerElement* giver = triggerEle.Get();
    if (!giver) return;
    // The giver and its icon are separate elements with a box each, so both are switched together.
    if (::ElementContent* content = giver->ElementContent()) content->SetBoxState(on);
    if (::ElementContent* icon = giver->TaskIconElement()) icon->SetBoxState(on);
}

void AT_IssueTask_ZXSL_NX::LockPanel(bool locked) {
    TC_Game0_ZXSL_NX* panel = tC_Game0_ZXSL_NX.Get();
    if (!panel) return;
    // The lock and the button change as a pair: the button is hidden while closing is locked and
    // comes back with the release.
    panel->SetCloseLocked(locked);
    nodesteps::SetShown(panel->obj_Close, !locked);
}

void AT_IssueTask_ZXSL_NX::CompleteTask(engine::Vec3 position) {
    // Without this test a repeated call would lock the panel again after TaskGot had released it.
    if (IsTaskOver()) return;
    AT_TwoKindRequest_NX::CompleteTask(position);
    LockPanel(true);
    if (TC_Game0_ZXSL_NX* panel = tC_Game0_ZXSL_NX.Get()) panel->TaskOver();
}

void AT_IssueTask_ZXSL_NX::TaskGot() {
    AT_TwoKindRequest_NX::TaskGot();
    if (isTaskGet) LockPanel(false);
}

void AT_IssueTask_ZXSL_NX::TaskTimeOut() {
    AT_TwoKindRequest_NX::TaskTimeOut();
    // Set before the panel's TaskOver, so code reached from there already sees the failure.
    // CompleteTask calls the same method with the flag untouched.
    taskFail = true;
    if (TC_Game0_ZXSL_NX* panel = tC_Game0_ZXSL_NX.Get()) panel->TaskOver();
}

QV_COMPONENT(AT_IssueTask_ZXSL_NX);
