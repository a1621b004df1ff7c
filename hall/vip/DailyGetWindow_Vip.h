#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiGroup.h"
#include "engine/ui/UiRect.h"
#include "hall/signin/DailyGetShowTC.h"
#include "hall/signin/DailySignInFlyItem.h"
#include "hall/signin/DayAwardItem.h"
#include "hall/signin/DayIconItem.h"
#include "hall/signin/SignInBtn.h"
#include "hall/signin/SignRollChengHaoItem.h"
#include "hall/signin/SignRollItems.h"
#include "level/windows/HallWindowBase.h"

class PlayerDataAsset;
class SignInCFGDataAsset;
class SignInTurnData;

// The daily sign-in. Today's gold is the product of one factor per streak
// day (at most seven), revealed by slot-machine columns and flown into the
// gold figure; a VIP also gets the last factor as stamina. Sign-ins count in
// cycles of 30 with seven one-off milestone rewards. Built once per hall
// visit: reopening shows the state it was left in.
class DailyGetWindow_Vip : public HallWindowBase {
public:
    static void Describe(engine::Fields<DailyGetWindow_Vip>& f);

    static constexpr int kColumns = 7;
    static constexpr std::array<int, 7> signInDaysList{1, 2, 3, 5, 7, 15, 30};
    // Texts by id.
    static constexpr int kTxtRolling = 30037;
    static constexpr int kTxtDay = 30038;
    static constexpr int kTxtSignIn = 30039;
    static constexpr int kTxtSigned = 30040;
    static constexpr int kTxtDayPrefix = 30041;
    static constexpr int kTxtRewardGold = 30042;  // 30043..30045 for types 1..3
    static constexpr int kTxtRollEnd = 30046;

    void OnStart() override;
    void OpenWindow() override;
    void CloseWindow() override;
    // The first call builds the window; later calls keep it as it is.
    void InitWindow() override;
    // Opens without the opening sound: the hall opens it by itself.
    void BtnCLick_OpenWindow_MuteAudio();

    void SignIn();
    void SignIning();
    void Signed();
    // Draws today's factors into `result` (shuffled) and returns their product.
    int GetSignInResult();
    int GetSignInTurn();
    void GetAwardItemCallBack(int index);
    std::string BaseIDGetType(int type);
    void RollItemCallBack(int column);
    void Bratch();
    // The bar's width for a day between milestones; 0 for any other day.
    float BaseSinIndaysGetProgress(int days) const;
    void InitProgress();

    engine::Handle<SignInBtn> signInBtn;
    std::vector<engine::Handle<SignRollItems>> signRollItems;
    // Badge i-1 sits with column i.
    std::vector<engine::Handle<SignRollChengHaoItem>> chengHaoItems;
    std::vector<engine::Handle<DailySignInFlyItem>> flyItems;
    engine::Handle<engine::Node> obj_GoldTarget;
    engine::Handle<engine::Node> obj_PowerTarget;
    engine::Handle<engine::Text> txt_Reward;
    engine::Handle<engine::Text> txt_PowerReward;
    engine::Handle<engine::Text> txt_AccumSignDays;
    std::vector<engine::Handle<DayAwardItem>> dayAwardItems;
    std::vector<engine::Handle<DayIconItem>> dayIconItems;
    engine::Handle<engine::UiRect> img_Progress;
    // Bar widths at the milestones.
    std::vector<float> progress{0, 100, 180, 260, 345, 408, 490};
    std::vector<engine::SpritePtr> sprite_Icon;  // by reward type
    engine::Handle<DailyGetShowTC> dailyGetShowTC;
    engine::SpritePtr sprite_Today;
    engine::Handle<engine::Node> rect_Vip;
    engine::Handle<engine::UiGroup> powerGroup;

    bool isInit = false;
    SignInCFGDataAsset* sinInfo = nullptr;
    const SignInTurnData* turnData = nullptr;
    int signInDays = 0;
    // The saved list itself: a collection goes straight into the save.
    std::vector<bool>* continueIsGetReward = nullptr;
    std::array<bool, 7> isCanGetReward{};
    std::vector<int> result;
    int totalGet = 0;
    int nowGet = 1;
    int signInCount = 0;
    int signStopCount = 0;

private:
    static PlayerDataAsset* Player();
    static bool IsVip();
    void InitTop();
    void InitInfo();
    void InitAwardItem();
    void InitDayItem();
    void InitButtom();
    void RefreshAccumDays();
    void SetBackShown(bool on);
    void GoldArrived(int column, bool last);
    void ProgressStep();
    void SetBarWidth(float width, float duration);
    engine::Routine StartRoll();
    engine::Routine Fly();

    engine::Tween vipPulse_;
    engine::Tween pulse_;
};
