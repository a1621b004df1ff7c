#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"

class SouvenirCFG;

// The hall's souvenir card, opened from the city map's level choice: the
// souvenir's texts, gold and the two ad hints, with the picture dimmed while
// the souvenir is locked. Hints unlocked here are the level card's too.
//
// Layout: "zhezhao" and "main" (with a UiGroup) holding "btn_Close",
// "img_HeadQuestion", "img_Head", "txt_Des", "img_Sou", "txt_SouName",
// "txt_State", "btn_TriggerTips" (UiGroup), "txt_TriggerTips", "btn_Tips"
// (UiGroup), "txt_Tips" and "txt_GoldCount".
class SouInfoTC_Hall : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SouInfoTC_Hall>& f) {
        using S = SouInfoTC_Hall;
        f.Field("main", &S::main).OrFind("main");
        f.Field("zhezhao", &S::zhezhao).OrFind("zhezhao");
        f.Field("img_HeadQuestion", &S::img_HeadQuestion).OrFind("main/img_HeadQuestion");
        f.Field("img_Head", &S::img_Head).OrFind("main/img_Head");
        f.Field("canvansGroup", &S::canvansGroup).OrFind("main");
        f.Field("obj_Close", &S::obj_Close).OrFind("main/btn_Close");
        f.Field("txt_Des", &S::txt_Des).OrFind("main/txt_Des");
        f.Field("img_Sou", &S::img_Sou).OrFind("main/img_Sou");
        f.Field("txt_SouName", &S::txt_SouName).OrFind("main/txt_SouName");
        f.Field("txt_State", &S::txt_State).OrFind("main/txt_State");
        f.Field("group_TriggerTipsBtn", &S::group_TriggerTipsBtn).OrFind("main/btn_TriggerTips");
        f.Field("txt_TriggerTips", &S::txt_TriggerTips).OrFind("main/txt_TriggerTips");
        f.Field("group_TipsBtn", &S::group_TipsBtn).OrFind("main/btn_Tips");
        f.Field("txt_Tips", &S::txt_Tips).OrFind("main/txt_Tips");
        f.Field("txt_GoldCount", &S::txt_GoldCount).OrFind("main/txt_GoldCount");
        f.Method("Z_BtnClick_CLoseWindow", &SouInfoTC_Hall::Z_BtnClick_CLoseWindow);
        f.Method("Z_CLoseWinowWhite", &SouInfoTC_Hall::Z_CLoseWinowWhite);
        f.Method("Z_BtnCLick_SeeTriggerTips", &SouInfoTC_Hall::Z_BtnCLick_SeeTriggerTips);
        f.Method("Z_BtnCLick_SeeFinishTips", &SouInfoTC_Hall::Z_BtnCLick_SeeFinishTips);
    }

    static constexpr int kTriggerAdType = 4;
    static constexpr int kFinishAdType = 5;

    void OnCreate() override;

    // `souID` is the absolute souvenir id, `cfg` its row (may be null).
    void OpenWindow(int souID, bool isSouLock, const SouvenirCFG* cfg);
    void Z_BtnClick_CLoseWindow();
    void Z_CLoseWinowWhite();
    void Z_BtnCLick_SeeTriggerTips();
    void Z_BtnCLick_SeeFinishTips();
    bool IsOpen() const;

    engine::Handle<engine::Node> main;
    engine::Handle<engine::Node> zhezhao;
    engine::Handle<engine::Image> img_HeadQuestion;
    engine::Handle<engine::Image> img_Head;
    engine::Handle<engine::UiGroup> canvansGroup;
    engine::Handle<engine::Node> obj_Close;
    engine::Handle<engine::Text> txt_Des;
    engine::Handle<engine::Image> img_Sou;
    engine::Handle<engine::Text> txt_SouName;
    engine::Handle<engine::Text> txt_State;
    engine::Handle<engine::UiGroup> group_TriggerTipsBtn;
    engine::Handle<engine::Text> txt_TriggerTips;
    engine::Handle<engine::UiGroup> group_TipsBtn;
    engine::Handle<engine::Text> txt_Tips;
    engine::Handle<engine::Text> txt_GoldCount;
    const SouvenirCFG* cfg = nullptr;
    int nowSouID = -1;
    bool isCanClose = false;

private:
    void Close();
    void TriggerTipsGranted();
    void FinishTipsGranted();
    engine::Sequence openSeq_;
};
