/*
 * Adds one call to the base giver task: ShowItem looks an item up by index and activates its
 * object, and changes nothing when there is no such item.
 */
#include "cities/HGSPB/AT_IssueTask_LS_HGSPB.h"

#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "foundation/PXUtils.h"

void AT_IssueTask_LS_HGSPB::Describe(engine::Fields<AT_IssueTask_LS_HGSPB>& f) {
    f.Base<AT_IssueTask>();
}

void AT_IssueTask_LS_HGSPB::ShowItem(int idx) {
    AT_TaskItem* item = ItemAt(idx);
    if (!item) {
        engine::Log::Error("黄果树: 头帕任务没有物品" + std::to_string(idx));
        return;
    }
    PXUtils::Show(item->GetNode());
}

QV_COMPONENT(AT_IssueTask_LS_HGSPB);
