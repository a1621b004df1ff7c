#pragma once

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/cards/InfoCard.h"

class PersistenceDataAsset;
class SouvenirCFG;

// A souvenir's info card, in the level or in the hall: picture, name,
// description, gold and state, and the two hints a rewarded ad unlocks for
// good (where the giver is, how to finish). A hint unlocked on one card is
// unlocked on the other: the flags are the save's.
//
// Layout: "zhezhao" and "main" (with a UiGroup) holding "btn_Close",
// "img_HeadQuestion", "img_Head", "txt_Des", "img_Sou", "txt_SouName",
// "txt_State", "txt_GoldCount", "btn_TriggerTips" (UiGroup, bound to
// Z_BtnCLick_SeeTriggerTips), "txt_TriggerTips", "btn_Tips" (UiGroup, bound to
// Z_BtnCLick_SeeFinishTips) and "txt_Tips".
class SouInfoCard : public InfoCard {
public:
    template <class T>
    static void DescribeSouvenir(engine::Fields<T>& f) {
        DescribeCard(f);
        f.Field("img_HeadQuestion", &T::img_HeadQuestion).OrFind("main/img_HeadQuestion");
        f.Field("img_Head", &T::img_Head).OrFind("main/img_Head");
        f.Field("txt_Des", &T::txt_Des).OrFind("main/txt_Des");
        f.Field("img_Sou", &T::img_Sou).OrFind("main/img_Sou");
        f.Field("txt_SouName", &T::txt_SouName).OrFind("main/txt_SouName");
        f.Field("txt_State", &T::txt_State).OrFind("main/txt_State");
        f.Field("txt_GoldCount", &T::txt_GoldCount).OrFind("main/txt_GoldCount");
        f.Field("group_TriggerTipsBtn", &T::group_TriggerTipsBtn).OrFind("main/btn_TriggerTips");
        f.Field("txt_TriggerTips", &T::txt_TriggerTips).OrFind("main/txt_TriggerTips");
        f.Field("group_TipsBtn", &T::group_TipsBtn).OrFind("main/btn_Tips");
        f.Field("txt_Tips", &T::txt_Tips).OrFind("main/txt_Tips");
        f.Method("Z_BtnCLick_SeeTriggerTips", &T::Z_BtnCLick_SeeTriggerTips);
        f.Method("Z_BtnCLick_SeeFinishTips", &T::Z_BtnCLick_SeeFinishTips);
    }

    // The hints' ad buttons: the ad, or the hint at once where it is free.
    void Z_BtnCLick_SeeTriggerTips() { SeeHint(false); }
    void Z_BtnCLick_SeeFinishTips() { SeeHint(true); }

    engine::Handle<engine::Image> img_HeadQuestion;
    engine::Handle<engine::Image> img_Head;
    engine::Handle<engine::Text> txt_Des;
    engine::Handle<engine::Image> img_Sou;
    engine::Handle<engine::Text> txt_SouName;
    engine::Handle<engine::Text> txt_State;
    engine::Handle<engine::Text> txt_GoldCount;
    engine::Handle<engine::UiGroup> group_TriggerTipsBtn;
    engine::Handle<engine::Text> txt_TriggerTips;
    engine::Handle<engine::UiGroup> group_TipsBtn;
    engine::Handle<engine::Text> txt_Tips;
    const SouvenirCFG* cfg = nullptr;  // the row shown, shared with the table
    int nowSouID = -1;                 // absolute id shown; -1 while closed

protected:
    // `who` names the card in log lines; the ad types are the statistics'.
    SouInfoCard(const char* who, int triggerAdType, int finishAdType)
        : who_(who), triggerAdType_(triggerAdType), finishAdType_(finishAdType) {}

    // The save's hint flags; null without a data manager.
    static PersistenceDataAsset* Hints();

    // Both hints, their buttons and the giver's head hidden: each opening
    // starts so.
    void HideHints();
    // The row's texts; a souvenir without a giver ("0") gets `noGiver` and its
    // giver hint counts as seen. An unlocked finish hint shows its text, a
    // locked one its ad button.
    void ShowSouvenirTexts(const std::string& noGiver);
    // A seen giver hint shows its text and the giver; otherwise the question
    // mark and the hint's ad button. True when seen.
    bool ShowTriggerHintState();

    // Where a hint comes without an ad.
    virtual bool HintIsFree(int /*souID*/, bool /*isFinishHint*/) const { return false; }
    // The giver's hint was unlocked while the card shows its souvenir: the
    // button gives way to the text and the giver's head.
    virtual void TriggerTipsGranted() { RevealTriggerTips(true); }
    // Without a button the text fades in, or with `fadeWithoutButton` false
    // shows at once.
    void RevealTriggerTips(bool fadeWithoutButton);

    void OnClosed() override { nowSouID = -1; }

private:
    void SeeHint(bool isFinishHint);
    void RevealFinishTips();

    const char* who_;
    int triggerAdType_;
    int finishAdType_;
};
