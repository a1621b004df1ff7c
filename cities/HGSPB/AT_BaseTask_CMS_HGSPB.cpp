/*
 * Plays a game of tapping items in index order, with idx as the next one due. A right tap changes
 * the item's look and moves idx on; a wrong one sets isOver and hands over to the lose flow, which
 * ends in Retry or GiveUp. A slot already done gets the second looks once the level has loaded.
 */
#include "cities/HGSPB/AT_BaseTask_CMS_HGSPB.h"

#include "cities/HGSPB/VillageSteps_HGSPB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Node.h"
#include "level/minigames/PanelLoseFlow.h"

void AT_BaseTask_CMS_HGSPB::Describe(engine::Fields<AT_BaseTask_CMS_HGSPB>& f) {
    using T = AT_BaseTask_CMS_HGSPB;
    f.Base<AT_TaskBase>();
    f.Field("sprites1", &T::sprites1);
    f.Field("sprites2", &T::sprites2);
}

using engine::Vec3;

engine::SpritePtr AT_BaseTask_CMS_HGSPB::LookAt(const std::vector<engine::SpritePtr>& looks,
                                                int i) {
    // An index without a sprite gives null instead of reading past the list.
    return i >= 0 && static_cast<size_t>(i) < looks.size() ? looks[static_cast<size_t>(i)]
                                                           : nullptr;
}

void AT_BaseTask_CMS_HGSPB::OnStart() {
    AT_TaskBase::OnStart();
    hgspbvillage::AfterLevelLoad(this, [this] {
        if (hgspbvillage::SlotDone(kSlot)) ShowLooks(sprites2);
    });
}

void AT_BaseTask_CMS_HGSPB::ShowLooks(const std::vector<engine::SpritePtr>& looks) {
    for (int i = 0; i < static_cast<int>(ATelements.size()); ++i)
        hgspbvillage::SetLook(ItemAt(i), LookAt(looks, i));
}

void AT_BaseTask_CMS_HGSPB::ClickAchieveItem(int k) {
    if (isOver) return;
    if (!isGameStart) {
        // The tap on item 0 that starts the game falls through and counts as the first right tap.
        isGameStart = k == 0;
        if (!isGameStart) return;
    }
    // With items 0 and 1 done idx is 2, so a tap on 1 or on 3 loses.
    if (k != idx) {
        // Set before the texts show, so further taps are ignored until Retry clears it; after
        // GiveUp it stays set.
        isOver = true;
        ShowPanelLoseFlow(kFailText, kAgainText, achievementID,
                          engine::Guard(this, [this] { Retry(); }),
                          engine::Guard(this, [this] { GiveUp(); }));
        return;
    }
    hgspbvillage::SetLook(ItemAt(k), LookAt(sprites2, k));
    ++idx;
    if (idx < static_cast<int>(ATelements.size())) return;
    isOver = true;
    AT_TaskItem* item = ItemAt(k);
    Vec3 pos;
    if (item) {
        engine::Node* anchor = item->ChatPos();
        // The chat anchor is preferred to the item's own position.
        pos = anchor ? anchor->Position() : item->GetNode()->Position();
    }
    AT_TaskBase::CompleteTask(pos);
}

void AT_BaseTask_CMS_HGSPB::Retry() {
    isOver = false;
    isGameStart = false;
    idx = 0;
    ShowLooks(sprites1);
}

void AT_BaseTask_CMS_HGSPB::GiveUp() {
    TaskManualFail();
}

QV_COMPONENT(AT_BaseTask_CMS_HGSPB);
