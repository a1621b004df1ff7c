/*
 * Picks one of three looks for this visit and writes down the next one for the following visit.
 * OnStart leaves the choice to a callback after the level load; StartStage then settles
 * currentTime, on which both the looks and the click handling depend.
 */
#include "cities/HGSPB/AT_IssueTask_YPXD_HGSPB.h"

#include "cities/HGSPB/VillageSteps_HGSPB.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "level/LevelInfoStore.h"

void AT_IssueTask_YPXD_HGSPB::Describe(engine::Fields<AT_IssueTask_YPXD_HGSPB>& f) {
    using T = AT_IssueTask_YPXD_HGSPB;
    f.Base<AT_IssueTask>();
    f.Field("peanut6", &T::peanut6);
    f.Field("itemComp", &T::itemComp);
}

void AT_IssueTask_YPXD_HGSPB::OnStart() {
    AT_IssueTask::OnStart();
    hgspbvillage::AfterLevelLoad(this, [this] { StartStage(); });
}

void AT_IssueTask_YPXD_HGSPB::StartStage() {
    // A done slot neither reads nor advances the stored stage.
    if (hgspbvillage::SlotDone(kSlot)) {
        currentTime = kLastStage;
    } else {
        currentTime = GetJson(kKey);
        // A stage the game never stores would show no look and never let
        // the item be found: start the cycle again.
        if (currentTime < 0 || currentTime > kLastStage) {
            engine::Log::Warning("黄果树: 存储的访问阶段无效，按0处理:" +
                                 std::to_string(currentTime));
            currentTime = 0;
        }
        // The store runs one visit ahead: a stored 1 shows stage 1 and leaves 2, a stored 2 shows
        // stage 2 and leaves 0.
        InitAndSendJson(kKey, currentTime + 1 > kLastStage ? 0 : currentTime + 1);
        // Before the last stage the item is readied to speak, as ClickAchieveItem will call
        // ShowChat on it.
        if (currentTime <= 1)
            if (AT_TaskItem_HGSPB* item = itemComp.Get()) item->Init_Chat(false, "");
    }
    for (int i = 0; i < static_cast<int>(peanut6.size()); ++i)
        if (engine::Node* look = peanut6[static_cast<size_t>(i)].Get())
            look->SetActive(i == currentTime);
    // With no look for this stage, the loop above has switched the others off and none is left
    // showing.
    if (static_cast<size_t>(currentTime) >= peanut6.size() ||
        !peanut6[static_cast<size_t>(currentTime)].Get())
        engine::Log::Error("黄果树: 花生没有第" + std::to_string(currentTime) + "阶段的样子");
}

void AT_IssueTask_YPXD_HGSPB::ClickAchieveItem(int k) {
    // Returning before the base call is what keeps the item from being found.
    if (k == kStageItem && currentTime != kLastStage) {
        if (AT_TaskItem_HGSPB* item = itemComp.Get()) item->ShowChat();
        return;
    }
    AT_IssueTask::ClickAchieveItem(k);
}

int AT_IssueTask_YPXD_HGSPB::GetJson(const std::string& key) {
    return LevelInfoStore::GetInt(kRecordCity, key).value_or(0);
}

void AT_IssueTask_YPXD_HGSPB::InitAndSendJson(const std::string& key, int value) {
    LevelInfoStore::SetInt(kRecordCity, key, value);
}

QV_COMPONENT(AT_IssueTask_YPXD_HGSPB);
