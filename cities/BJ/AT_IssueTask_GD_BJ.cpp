/*
 * Swaps dark lanterns for their lit nodes, one at a time as they are found or all together on a
 * load after the souvenir was taken. Both paths go through Light, so a tap and a restored visit
 * give the same picture.
 */
#include "cities/BJ/AT_IssueTask_GD_BJ.h"

#include <string>

#include "cities/BJ/BJStreetsSteps.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "level/NodeSteps.h"

void AT_IssueTask_GD_BJ::Describe(engine::Fields<AT_IssueTask_GD_BJ>& f) {
    f.Base<AT_IssueTask>();
    f.Field("gd_liang", &AT_IssueTask_GD_BJ::gd_liang);
}

// A gd_liang with no node for item i leaves lit null; that is logged, and the dark look is
// switched off all the same.
void AT_IssueTask_GD_BJ::Light(int i) {
    AT_TaskItem* item = ItemAt(i);
    engine::Node* lit = i < static_cast<int>(gd_liang.size()) ? gd_liang[i].Get() : nullptr;
    if (!lit) engine::Log::Error("AT_IssueTask_GD_BJ: 物品" + std::to_string(i) + "没有亮灯");
    nodesteps::SetShown(item ? item->MainObj() : nullptr, false);
    nodesteps::SetShown(lit, true);
}

void AT_IssueTask_GD_BJ::InitGD() {
    if (!bjstreets::SlotFinished(achievementID)) return;
    for (int i = 0; i < static_cast<int>(gd_liang.size()); ++i) Light(i);
}

void AT_IssueTask_GD_BJ::ClickAchieveItem(int i) {
    AT_TaskItem* item = ItemAt(i);
    if (!item) {
        engine::Log::Error("AT_IssueTask_GD_BJ: 没有物品" + std::to_string(i));
        return;
    }
    // The lantern stays in the scene after its find, so its box goes off to keep a second tap from
    // counting it again.
    if (::ElementContent* content = item->ElementContent()) content->SetBoxState(false);
    // A lit lantern no longer needs a hint.
    item->isShowTipsEffect = false;
    bjstreets::CountFind(*this);
    Light(i);
    CompleteWhenAllFound(i);
}

QV_COMPONENT(AT_IssueTask_GD_BJ);
