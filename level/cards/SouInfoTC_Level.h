#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"

class ElementContent;
class SouvenirCFG;

// The level's souvenir card: picture, name, description and gold of one
// souvenir, the task's state in this visit, the two hints a rewarded ad
// unlocks (where the giver is, how to finish), the take button of a finished
// task and the way to the giver by the hint spotlight.
//
// Template: <root> SouInfoTC_Level; children "zhezhao" (mask, a tap bound to
// Z_CLoseWinowWhite) and "main" (the card, with a UiGroup) holding:
// "btn_Close", "img_HeadQuestion", "img_Head", "txt_triggerChat",
// "obj_Tasking", "btn_HuiGet", "btn_LiangGet" (bound to Z_BtnClick_GetSou),
// "obj_Get", "txt_Des", "img_Sou", "txt_SouName", "txt_State",
// "txt_GoldCount", "btn_GoTriggers" (UiGroup, bound to Z_GoToTriggers),
// "btn_TriggerTips" (UiGroup, bound to Z_BtnCLick_SeeTriggerTips),
// "txt_TriggerTips", "btn_Tips" (UiGroup, bound to Z_BtnCLick_SeeFinishTips)
// and "txt_Tips".
class SouInfoTC_Level : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SouInfoTC_Level>& f) {
        using S = SouInfoTC_Level;
        f.Field("main", &S::main).OrFind("main");
        f.Field("zhezhao", &S::zhezhao).OrFind("zhezhao");
        f.Field("img_HeadQuestion", &S::img_HeadQuestion).OrFind("main/img_HeadQuestion");
        f.Field("img_Head", &S::img_Head).OrFind("main/img_Head");
        f.Field("txt_triggerChat", &S::txt_triggerChat).OrFind("main/txt_triggerChat");
        f.Field("obj_Tasking", &S::obj_Tasking).OrFind("main/obj_Tasking");
        f.Field("btn_HuiGet", &S::btn_HuiGet).OrFind("main/btn_HuiGet");
        f.Field("btn_LiangGet", &S::btn_LiangGet).OrFind("main/btn_LiangGet");
        f.Field("canvansGroup", &S::canvansGroup).OrFind("main");
        f.Field("obj_Close", &S::obj_Close).OrFind("main/btn_Close");
        f.Field("txt_Des", &S::txt_Des).OrFind("main/txt_Des");
        f.Field("img_Sou", &S::img_Sou).OrFind("main/img_Sou");
        f.Field("txt_SouName", &S::txt_SouName).OrFind("main/txt_SouName");
        f.Field("txt_State", &S::txt_State).OrFind("main/txt_State");
        f.Field("txt_GoldCount", &S::txt_GoldCount).OrFind("main/txt_GoldCount");
        f.Field("obj_Get", &S::obj_Get).OrFind("main/obj_Get");
        f.Field("group_GoTriggers", &S::group_GoTriggers).OrFind("main/btn_GoTriggers");
        f.Field("group_TriggerTipsBtn", &S::group_TriggerTipsBtn).OrFind("main/btn_TriggerTips");
        f.Field("txt_TriggerTips", &S::txt_TriggerTips).OrFind("main/txt_TriggerTips");
        f.Field("group_TipsBtn", &S::group_TipsBtn).OrFind("main/btn_Tips");
        f.Field("txt_Tips", &S::txt_Tips).OrFind("main/txt_Tips");
        f.Method("Z_BtnClick_CLoseWindow", &SouInfoTC_Level::Z_BtnClick_CLoseWindow);
        f.Method("Z_CLoseWinowWhite", &SouInfoTC_Level::Z_CLoseWinowWhite);
        f.Method("Z_GoToTriggers", &SouInfoTC_Level::Z_GoToTriggers);
        f.Method("Z_BtnClick_GetSou", &SouInfoTC_Level::Z_BtnClick_GetSou);
        f.Method("Z_BtnCLick_SeeTriggerTips", &SouInfoTC_Level::Z_BtnCLick_SeeTriggerTips);
        f.Method("Z_BtnCLick_SeeFinishTips", &SouInfoTC_Level::Z_BtnCLick_SeeFinishTips);
    }

    static constexpr int kTriggerAdType = 7;
    static constexpr int kFinishAdType = 8;
    // The first city's souvenirs whose hints are free until the guide is skipped.
    static constexpr int kFreeTriggerSouID = 2;
    static constexpr int kFreeFinishSouID = 6;
    static constexpr const char* kCloseTcFirstTips = "先关闭小弹窗再来找我吧！";

    void OnCreate() override;

    // `souID` is the relative souvenir id; `callBack` runs when the card closes.
    void OpenWindow(int souID, std::function<void()> callBack);
    // Relative id of a task that finished in this visit; its souvenir waits.
    void AddAchieveFinishInfo(int index);
    // A task script's finish-hint glow check for relative souvenir `id`.
    void OpenTips(int id);

    void Z_GoToTriggers();
    void Z_BtnClick_GetSou();
    void Z_BtnClick_CLoseWindow();
    void Z_CLoseWinowWhite();
    void Z_BtnCLick_SeeTriggerTips();
    void Z_BtnCLick_SeeFinishTips();
    bool IsOpen() const;

    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> zhezhao;
    engine::Handle<engine::Image> img_HeadQuestion;
    engine::Handle<engine::Image> img_Head;
    engine::Handle<engine::Text> txt_triggerChat;
    engine::Handle<engine::Node> obj_Tasking;
    engine::Handle<engine::Node> btn_HuiGet;
    engine::Handle<engine::Node> btn_LiangGet;
    engine::Handle<engine::UiGroup> canvansGroup;
    engine::Handle<engine::Node> obj_Close;
    engine::Handle<engine::Text> txt_Des;
    engine::Handle<engine::Image> img_Sou;
    engine::Handle<engine::Text> txt_SouName;
    engine::Handle<engine::Text> txt_State;
    engine::Handle<engine::Text> txt_GoldCount;
    engine::Handle<engine::Node> obj_Get;
    engine::Handle<engine::UiGroup> group_GoTriggers;
    engine::Handle<engine::UiGroup> group_TriggerTipsBtn;
    engine::Handle<engine::Text> txt_TriggerTips;
    engine::Handle<engine::UiGroup> group_TipsBtn;
    engine::Handle<engine::Text> txt_Tips;
    std::function<void()> callBack;
    const SouvenirCFG* cfg = nullptr;  // the row shown, shared with the table
    std::array<std::string, 4> info{"额外奖励", "无", "已领取", "未获得"};
    engine::Handle<ElementContent> triggerEle;
    bool isInit = false;
    int nowSouID = -1;  // absolute id shown; -1 while closed
    std::vector<int> achieveWaitToGetList;
    bool isCanClose = false;

private:
    void JuadeIsOpenTips();
    void CloseCard();
    void ShowTaskState();
    void LookUpTrigger();
    void TriggerTipsGranted();
    void FinishTipsGranted();
    engine::Sequence openSeq_;
};
