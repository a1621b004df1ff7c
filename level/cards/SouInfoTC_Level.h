#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "level/cards/SouInfoCard.h"

class ElementContent;

// The level's souvenir card: picture, name, description and gold of one
// souvenir, the task's state in this visit, the two hints a rewarded ad
// unlocks (where the giver is, how to finish), the take button of a finished
// task and the way to the giver by the hint spotlight.
//
// Template: <root> SouInfoTC_Level with the souvenir card's layout
// (SouInfoCard); "main" also holds "txt_triggerChat", "obj_Tasking",
// "btn_HuiGet", "btn_LiangGet" (bound to Z_BtnClick_GetSou), "obj_Get" and
// "btn_GoTriggers" (UiGroup, bound to Z_GoToTriggers).
class SouInfoTC_Level : public SouInfoCard {
public:
    static void Describe(engine::Fields<SouInfoTC_Level>& f);

    static constexpr int kTriggerAdType = 7;
    static constexpr int kFinishAdType = 8;
    // The first city's souvenirs whose hints are free until the guide is skipped.
    static constexpr int kFreeTriggerSouID = 2;
    static constexpr int kFreeFinishSouID = 6;
    static constexpr const char* kCloseTcFirstTips = "先关闭小弹窗再来找我吧！";

    SouInfoTC_Level() : SouInfoCard("SouInfoTC_Level", kTriggerAdType, kFinishAdType) {}

    // `souID` is the relative souvenir id; `callBack` runs when the card closes.
    void OpenWindow(int souID, std::function<void()> callBack);
    // Relative id of a task that finished in this visit; its souvenir waits.
    void AddAchieveFinishInfo(int index);
    // A task script's finish-hint glow check for relative souvenir `id`.
    void OpenTips(int id);

    void Z_GoToTriggers();
    void Z_BtnClick_GetSou();

    engine::Handle<engine::Text> txt_triggerChat;
    engine::Handle<engine::Node> obj_Tasking;
    engine::Handle<engine::Node> btn_HuiGet;
    engine::Handle<engine::Node> btn_LiangGet;
    engine::Handle<engine::Node> obj_Get;
    engine::Handle<engine::UiGroup> group_GoTriggers;
    std::function<void()> callBack;
    std::array<std::string, 4> info{"额外奖励", "无", "已领取", "未获得"};
    engine::Handle<ElementContent> triggerEle;
    bool isInit = false;
    std::vector<int> achieveWaitToGetList;

private:
    bool HintIsFree(int souID, bool isFinishHint) const override;
    void TriggerTipsGranted() override;
    void OnClosed() override;
    void JuadeIsOpenTips();
    void ShowTaskState();
    void LookUpTrigger();
};
