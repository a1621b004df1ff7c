/*
 * Counts the finds and uses that count, not the item's index, to choose the bowl's sprite.
 */
#include "cities/XA/AT_Task10_MMSLP_XA.h"

#include "engine/content/ComponentTypes.h"

void AT_Task10_MMSLP_XA::Describe(engine::Fields<AT_Task10_MMSLP_XA>& f) {
    using T = AT_Task10_MMSLP_XA;
    f.Base<AT_IssueTask>();
    f.Field("wan", &T::wan);
    f.Field("sprite_wan", &T::sprite_wan);
}

void AT_Task10_MMSLP_XA::InitTask() {
    AT_IssueTask::InitTask();
    if (engine::SpriteRenderer* bowl = wan.Get()) bowl->sprite = nullptr;
    wanCount = -1;
}

void AT_Task10_MMSLP_XA::ClickAchieveItem(int clickItemIndex) {
    AT_IssueTask::ClickAchieveItem(clickItemIndex);
    ++wanCount;
    // The first find raises -1 to 0 and shows sprite 0; with three sprites, a fourth find leaves
    // the last one showing.
    if (engine::SpriteRenderer* bowl = wan.Get();
        bowl && wanCount < static_cast<int>(sprite_wan.size()))
        bowl->sprite = sprite_wan[static_cast<size_t>(wanCount)];
}

QV_COMPONENT(AT_Task10_MMSLP_XA);
