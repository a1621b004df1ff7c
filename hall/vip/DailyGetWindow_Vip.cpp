/*
 * Runs the daily sign-in window: a streak of columns that roll numbers, and a row of milestone
 * rewards with a progress bar. InitWindow fills both halves from the save and the sign-in table.
 * SignIn draws the factors, pays their product as gold and saves it at once; StartRoll,
 * RollItemCallBack, Fly, GoldArrived and ProgressStep then only play the result, each starting the
 * next. They share result, signInCount and signStopCount, which must be set before the roll
 * begins. Milestones are claimed separately through GetAwardItemCallBack.
 */
#include "hall/vip/DailyGetWindow_Vip.h"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/SignInCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/random/RandomGenerator.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/UiTweens.h"
#include "foundation/HallTimeService.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "hall/room/HallRoomService.h"
#include "platform/StatisticsMgr.h"

void DailyGetWindow_Vip::Describe(engine::Fields<DailyGetWindow_Vip>& f) {
    using W = DailyGetWindow_Vip;
    f.Base<HallWindowBase>();
    f.Field("signInBtn", &W::signInBtn);
    f.Field("signRollItems", &W::signRollItems);
    f.Field("chengHaoItems", &W::chengHaoItems);
    f.Field("flyItems", &W::flyItems);
    f.Field("obj_GoldTarget", &W::obj_GoldTarget);
    f.Field("obj_PowerTarget", &W::obj_PowerTarget);
    f.Field("txt_Reward", &W::txt_Reward);
    f.Field("txt_PowerReward", &W::txt_PowerReward);
    f.Field("txt_AccumSignDays", &W::txt_AccumSignDays);
    f.Field("dayAwardItems", &W::dayAwardItems);
    f.Field("dayIconItems", &W::dayIconItems);
    f.Field("img_Progress", &W::img_Progress);
    f.Field("progress", &W::progress);
    f.Field("sprite_Icon", &W::sprite_Icon);
    f.Field("dailyGetShowTC", &W::dailyGetShowTC);
    f.Field("sprite_Today", &W::sprite_Today);
    f.Field("rect_Vip", &W::rect_Vip);
    f.Field("powerGroup", &W::powerGroup);
    f.Method("BtnCLick_OpenWindow_MuteAudio", &W::BtnCLick_OpenWindow_MuteAudio);
}

using engine::Log;

namespace {

// Without the config manager this gives empty text and an empty font, so callers need no null
// test.
LocalizedText Dyn(int id) {
    CFGMananger* cfg = CFGMananger::Instance();
    return cfg ? cfg->GetDynamicText(id) : LocalizedText{};
}

// Clamping after each factor keeps p within int range, so the next 64-bit multiplication cannot
// overflow. {5, 6, 7} gives 210; an empty list gives 1.
int64_t Product(const std::vector<int>& factors) {
    int64_t p = 1;
    for (int f : factors) p = std::clamp<int64_t>(p * f, INT_MIN, INT_MAX);
    return p;
}

// Joins for the log: {5, 6, 7} becomes "5,6,7".
std::string ListText(const std::vector<int>& list) {
    std::string s;
    for (int v : list) s += (s.empty() ? "" : ",") + std::to_string(v);
    return s;
}

// Null for an index past the list as well as for an empty slot, so a window with fewer parts than
// days needs just one test per part.
template <class T>
T* At(const std::vector<engine::Handle<T>>& list, size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}

}  // namespace

// Null without a DataManager. InitTop and InitButtom dereference it unchecked and rely on the test
// in InitWindow.
PlayerDataAsset* DailyGetWindow_Vip::Player() {
    DataManager* data = DataManager::Instance();
    return data ? &data->localSaveStruct.PlayerDataAsset : nullptr;
}

bool DailyGetWindow_Vip::IsVip() {
    DataManager* data = DataManager::Instance();
    return data && data->localSaveStruct.vipDataAsset.BecameVIP();
}

// ---- opening ------------------------------------------------------------------

void DailyGetWindow_Vip::OnStart() {
    // The pulse is endless, so a second one must not be started on the same node while the first
    // is alive.
    if (rect_Vip && !vipPulse_.IsActive())
        vipPulse_ = engine::tween::ScaleTo(rect_Vip.Get(), 1.2f, 1.2f)
                        .SetEase(engine::Ease::Linear)
                        .SetLoops(-1, engine::LoopMode::Yoyo);
}

void DailyGetWindow_Vip::OpenWindow() {
    HallWindowBase::OpenWindow();
    // Resumes the pulse that CloseWindow paused; before OnStart has built it there is nothing to
    // resume.
    if (vipPulse_.IsActive() && !vipPulse_.IsPlaying()) vipPulse_.Play();
    // For a player who is not a VIP the group's alpha is left as it is.
    if (IsVip() && powerGroup) powerGroup->SetAlpha(1);
}

void DailyGetWindow_Vip::CloseWindow() {
    HallWindowBase::CloseWindow();
    vipPulse_.Pause();
}

void DailyGetWindow_Vip::BtnCLick_OpenWindow_MuteAudio() {
    // The flag is put back to its earlier value, not simply to true, so a window that already
    // opened without sound stays that way.
    const bool withSound = _isPlayOpen;
    _isPlayOpen = false;
    OpenWindow();
    _isPlayOpen = withSound;
}

void DailyGetWindow_Vip::InitWindow() {
    // The window is filled once: while isInit is set, later calls leave the columns and rewards as
    // the play so far has made them.
    if (isInit) return;
    isInit = true;
    CFGMananger* cfg = CFGMananger::Instance();
    sinInfo = cfg ? cfg->GetGameCFG<SignInCFGDataAsset>() : nullptr;
    if (!Player()) {
        Log::Error("DailyGetWindow_Vip: 没有存档，签到窗口无法初始化");
        return;
    }
    // Both halves need the save, which is why they come after the check above.
    InitTop();
    InitButtom();
}

// ---- top: the cycle, its milestones and the bar ----------------------------------

void DailyGetWindow_Vip::RefreshAccumDays() {
    if (!txt_AccumSignDays || !Player()) return;
    const LocalizedText day = Dyn(kTxtDay);
    txt_AccumSignDays->SetText(std::to_string(Player()->signInDays) + day.text);
    // An empty font name means none was configured, and the text keeps its own.
    if (!day.font.empty()) txt_AccumSignDays->SetFontName(day.font);
}

void DailyGetWindow_Vip::InitTop() {
    PlayerDataAsset& player = *Player();
    RefreshAccumDays();
    // Without the table turnData is null and the reward row is skipped, but the day markers and
    // the bar are still built.
    turnData = sinInfo ? sinInfo->GetTurnInfo(GetSignInTurn()) : nullptr;
    if (!sinInfo) Log::Error("CFGMISS!!!");
    // A save with fewer flags than there are milestones is filled up with "not claimed". This
    // comes before the Init calls below, which index the flags by milestone without a range check.
    if (player.contineSignInIsGetReward.size() < signInDaysList.size())
        player.contineSignInIsGetReward.resize(signInDaysList.size(), false);
    // Points into the save, so a claim marked through it is recorded there directly.
    continueIsGetReward = &player.contineSignInIsGetReward;
    signInDays = player.signInDays;
    InitInfo();
    InitAwardItem();
    InitDayItem();
    InitProgress();
}

// Marks the milestones that are reached but not yet claimed. With 7 days signed, an unclaimed
// milestone at 7 counts and a later one does not.
void DailyGetWindow_Vip::InitInfo() {
    for (size_t i = 0; i < signInDaysList.size(); ++i)
        if (signInDays >= signInDaysList[i] && !(*continueIsGetReward)[i]) isCanGetReward[i] = true;
}

void DailyGetWindow_Vip::InitAwardItem() {
    if (!turnData) return;  // no milestone data: the row cannot be built
    const LocalizedText day = Dyn(kTxtDay);
    for (size_t i = 0; i < signInDaysList.size(); ++i) {
        DayAwardItem* item = At(dayAwardItems, i);
        if (!item) continue;
        if (i >= turnData->rewardType.size() || i >= turnData->rewardCount.size()) {
            Log::Error("DailyGetWindow_Vip: 签到轮次奖励不足七个");
            continue;
        }
        const int type = turnData->rewardType[i];
        AwardState state = AwardState::UnFinish;
        // Claimed is tested first, because a claimed milestone also has its days reached and would
        // otherwise show as waiting.
        if ((*continueIsGetReward)[i])
            state = AwardState::Got;
        else if (signInDays >= signInDaysList[i])
            state = AwardState::UnGet;
        // A type without a picture gives a null icon; the item is still built.
        engine::SpritePtr icon =
            type >= 0 && type < static_cast<int>(sprite_Icon.size()) ? sprite_Icon[type] : nullptr;
        // The item hands its index back when tapped, and GetAwardItemCallBack uses it to find the
        // milestone again.
        item->InitState(static_cast<int>(state), static_cast<int>(i),
                        std::to_string(signInDaysList[i]) + day.text, icon, BaseIDGetType(type),
                        PXUtils::ConventUnits_W(turnData->rewardCount[i]),
                        engine::Guard(this, [this](int index) { GetAwardItemCallBack(index); }));
        item->SetFont(day.font);
    }
}

void DailyGetWindow_Vip::InitDayItem() {
    // The flag passed with each marker is true while its day has not been reached.
    for (size_t i = 0; i < signInDaysList.size(); ++i)
        if (DayIconItem* marker = At(dayIconItems, i))
            marker->InitDayIcon(std::to_string(signInDaysList[i]), signInDays < signInDaysList[i]);
}

// Gives bar widths for days between milestones and 0 for the rest, which InitProgress takes as a
// sign to look the width up. Day 4 lies halfway between p[2] and p[3]; day 10 is p[4] plus 3/7 of
// the way to p[5].
float DailyGetWindow_Vip::BaseSinIndaysGetProgress(int d) const {
    // The formulas read up to p[6], so a shorter list gives no width at all.
    if (progress.size() < 7) return 0;
    const std::vector<float>& p = progress;
    if (d == 4) return (p[2] + p[3]) / 2;
    if (d == 6) return (p[3] + p[4]) / 2;
    if (d >= 8 && d <= 14) return p[4] + (d - 7) / 7.0f * (p[5] - p[4]);
    // This segment starts at 443, not at the day-15 width.
    if (d >= 16 && d <= 29) return 443 + (d - 15) / 14.0f * (p[6] - 443);
    return 0;
}

void DailyGetWindow_Vip::SetBarWidth(float width, float duration) {
    if (!img_Progress) return;
    // Only the width is driven; the bar keeps its present height.
    const engine::Vec2 size = img_Progress->SizeDelta();
    if (duration <= 0)
        img_Progress->SetSizeDelta({width, size.y});
    else
        engine::tween::SizeDeltaTo(img_Progress.Get(), {width, size.y}, duration);
}

void DailyGetWindow_Vip::InitProgress() {
    float w = BaseSinIndaysGetProgress(signInDays);
    // No width between milestones: take that of the last milestone reached. Later hits overwrite
    // earlier ones, which relies on signInDaysList being in rising order. With none reached the
    // width stays 0.
    if (w == 0)
        for (size_t j = 0; j < signInDaysList.size() && j < progress.size(); ++j)
            if (signInDays >= signInDaysList[j]) w = progress[j];
    SetBarWidth(w, 0);
}

// ---- bottom: the columns and the button ---------------------------------------

void DailyGetWindow_Vip::SetBackShown(bool on) {
    if (_btnBack) _btnBack->GetNode()->SetActive(on);
}

// Sets up the columns for today. k is the column to highlight and the last one unlocked; if today
// is already signed, the saved numbers are shown again in place of a roll.
void DailyGetWindow_Vip::InitButtom() {
    PlayerDataAsset& player = *Player();
    const int a = player.continueSignInDays;
    // A streak of 3 that can still be signed gives k = 3, the fourth column. A streak longer than
    // the columns stays on the last one.
    int k = std::clamp(a, 0, kColumns - 1);
    signInCount = k + 1;
    signStopCount = 0;
    const LocalizedText signIn = Dyn(kTxtSignIn);
    const LocalizedText signed_ = Dyn(kTxtSigned);
    const LocalizedText prefix = Dyn(kTxtDayPrefix);
    const LocalizedText day = Dyn(kTxtDay);
    if (SignInBtn* btn = signInBtn.Get()) {
        btn->SetFont(signIn.font);
        // The same button signs in or merely logs that today is done, depending on the action
        // given here.
        if (player.isCanSignIn_Daily) {
            btn->SetBtnState(engine::Guard(this, [this] { SignIn(); }), signIn.text);
        } else {
            btn->SetBtnState(engine::Guard(this, [this] { Signed(); }), signed_.text);
            btn->ShowFinishBtn();
        }
    }
    // Signed today: the column signed today is the streak's last one.
    if (!player.isCanSignIn_Daily && a < kColumns) k = std::max(k - 1, 0);
    // With a streak of 3 not yet signed today, columns 0 to 3 are open. If today's sign-in made it
    // 3, k has stepped back to 2, and column 3 stays locked until tomorrow.
    for (int i = 0; i < kColumns; ++i) {
        const bool locked = i > k;
        const std::string header =
            prefix.text + PXUtils::ChineseCapital(std::to_string(i + 1)) + day.text;
        if (SignRollItems* column = At(signRollItems, i)) {
            column->SetDays(header, locked);
            column->SetFont(prefix.font);
        }
        // The first column has no badge, so badge i - 1 belongs to column i.
        if (i >= 1)
            if (SignRollChengHaoItem* badge = At(chengHaoItems, i - 1)) badge->SetLock(locked);
    }
    if (SignRollItems* today = At(signRollItems, k)) today->SetDi(sprite_Today);
    // Each column reports the end of its roll to RollItemCallBack, which counts the stops.
    for (int i = 0; i < kColumns; ++i)
        if (SignRollItems* column = At(signRollItems, i))
            column->Init(i, engine::Guard(this, [this](int c) { RollItemCallBack(c); }));

    if (txt_Reward) txt_Reward->SetText("0");
    if (txt_PowerReward) txt_PowerReward->SetText("0");
    if (!player.isCanSignIn_Daily && !player.lastSignInResult.empty()) {
        const std::vector<int>& last = player.lastSignInResult;
        // SignIn saved the factors in the order they were shown, so each returns to the column it
        // rolled in.
        for (size_t i = 0; i < last.size(); ++i)
            if (SignRollItems* column = At(signRollItems, i)) column->SetNum(last[i]);
        const int64_t product = Product(last);
        Log::Info("今日签到结果:" + std::to_string(product));
        if (txt_Reward) txt_Reward->SetText(std::to_string(product));
        // The last factor is the one SignIn pays a VIP as physical strength.
        if (IsVip() && txt_PowerReward) txt_PowerReward->SetText(std::to_string(last.back()));
    }
    // The fly items get both targets up front, since the last of them may carry gold as well as
    // strength.
    for (const auto& h : flyItems)
        if (DailySignInFlyItem* fly = h.Get())
            fly->Init(obj_GoldTarget.Get(), obj_PowerTarget.Get());
}

// ---- signing in -------------------------------------------------------------------

void DailyGetWindow_Vip::SignIning() {
    Log::Info("签到中");
}

void DailyGetWindow_Vip::Signed() {
    Log::Info("今日已签到");
}

// Thirty total days make one turn. Once today is signed, the total already includes it, so one is
// taken off: a total of 30 gives 29 / 30 = turn 0 after signing and turn 1 the next day. Thus the
// turn does not change on the day that completes it.
int DailyGetWindow_Vip::GetSignInTurn() {
    const PlayerDataAsset* player = Player();
    if (!player) return 0;
    return std::max(player->signInToTalDays - (player->isCanSignIn_Daily ? 0 : 1), 0) / 30;
}

// Fills result with today's factors and returns their product. The first five days of a streak
// draw one factor per day so far; the sixth and seventh pick a whole row from the table.
int DailyGetWindow_Vip::GetSignInResult() {
    result.clear();
    const PlayerDataAsset* player = Player();
    // Zero-based day of the streak, read before SignIn raises it; longer streaks keep using the
    // last day.
    const int d = std::clamp(player ? player->continueSignInDays : 0, 0, kColumns - 1);
    const std::vector<SignInDayInfo>* rows = nullptr;
    if (sinInfo && d == 5) rows = &sinInfo->day6List;
    if (sinInfo && d == 6) rows = &sinInfo->day7List;
    if (rows && !rows->empty()) {
        result = (*rows)[engine::Random::Int(0, static_cast<int>(rows->size()))].dayInfo;
        // Each factor needs a column to roll in. The cut comes before the product, so the gold
        // paid matches the numbers shown.
        if (result.size() > static_cast<size_t>(kColumns)) result.resize(kColumns);
    }
    // Also the way out when a table row is missing or empty, so result holds at least one factor.
    // Day index 2 draws three factors; 5, 6 and 7 would pay 210.
    if (result.empty()) {
        // Only the sixth and seventh days are expected in the table, so earlier days draw here
        // without an error.
        if (d >= 5) Log::Error("DailyGetWindow_Vip: 签到配置缺少第" + std::to_string(d + 1) + "天");
        for (int i = 0; i <= d; ++i) result.push_back(engine::Random::Int(5, 10));
    }
    // The 64-bit product is cut to the range 0 to INT_MAX before it becomes an int.
    const int product = static_cast<int>(std::clamp<int64_t>(Product(result), 0, INT_MAX));
    // The order does not change the product, but it decides which number each column shows and
    // which one comes last, and the last is the VIP's strength reward.
    PXUtils::ShuffleList(result);
    Log::Info("最终结果:" + std::to_string(product) + " " + ListText(result));
    return product;
}

// Pays and saves first, then starts the show, so the reward does not depend on the animation
// running to its end.
void DailyGetWindow_Vip::SignIn() {
    PlayerDataAsset* player = Player();
    if (!player) return;
    const LocalizedText rolling = Dyn(kTxtRolling);
    if (SignInBtn* btn = signInBtn.Get()) {
        btn->SetFont(rolling.font);
        // The action changes before anything is paid: no second sign-in.
        btn->SetBtnState(engine::Guard(this, [this] { SignIning(); }), rolling.text);
    }
    // The back button stays hidden until ProgressStep shows it again, so each path through the
    // animation has to end there.
    SetBackShown(false);
    player->isCanSignIn_Daily = false;
    player->lastSignInTime = std::to_string(HallTimeService::Instance()->GetCurTimeStamp());
    // Has to come before the streak is raised below: it reads continueSignInDays, and a streak
    // already raised from 0 to 1 would draw two factors on the first day.
    totalGet = GetSignInResult();
    // Saved after the shuffle, so reopening the window shows the same numbers in the same columns.
    player->lastSignInResult = result;
    player->AddGoldCount(totalGet);
    // A VIP also gets the last factor as physical strength: 5, 7, 6 pays 210 gold and 6 strength.
    if (IsVip() && !result.empty()) player->GameAddphysicalStrengthCount(result.back());
    player->continueSignInDays += 1;
    player->signInToTalDays += 1;
    player->signInDays += 1;
    signInDays = player->signInDays;
    if (StatisticsMgr* stats = StatisticsMgr::Instance()) {
        // Sent after the counters move, so the event carries the streak including today.
        stats->SetEvent("qiandao_zhudong", std::to_string(player->continueSignInDays));
        stats->SetEvent("qiandao");
    }
    RefreshAccumDays();
    // RollItemCallBack compares the stops with this count, so both numbers are set before the
    // first column can report.
    signInCount = static_cast<int>(result.size());
    signStopCount = 0;
    StartRoutine(StartRoll(), "StartRoll");
}

// Starts the columns 0.2 s apart, lets them spin, then stops them 0.25 s apart. Three columns
// start at 0, 0.2 and 0.4 s and are told to stop at about 1.6, 1.85 and 2.1 s.
engine::Routine DailyGetWindow_Vip::StartRoll() {
    AudioSourceManager::Instance()->PlayRollAudio();
    // A local copy, because the routine sleeps between steps and the member could be refilled
    // meanwhile.
    const std::vector<int> factors = result;
    for (size_t i = 0; i < factors.size(); ++i) {
        if (SignRollItems* column = At(signRollItems, i))
            column->StartRoll(std::to_string(factors[i]));
        else
            RollItemCallBack(static_cast<int>(i));  // nothing to roll: stopped at once
        co_await engine::WaitSeconds{0.2f};
    }
    co_await engine::WaitSeconds{1};
    for (size_t i = 0; i < factors.size(); ++i) {
        if (SignRollItems* column = At(signRollItems, i)) column->EndRoll();
        co_await engine::WaitSeconds{0.25f};
    }
}

void DailyGetWindow_Vip::RollItemCallBack(int column) {
    Log::Info(std::to_string(column) + "结束");
    // Only the stop that completes the count goes on. The comparison is for equality, so a further
    // report would not start the flight twice.
    if (++signStopCount != signInCount) return;
    Log::Info("结束" + std::to_string(totalGet));
    AudioSourceManager::Instance()->StopLoopMusic();
    const LocalizedText end = Dyn(kTxtRollEnd);
    if (SignInBtn* btn = signInBtn.Get()) {
        btn->SetFont(end.font);
        btn->SetBtnState(engine::Guard(this, [this] { Signed(); }), end.text);
        btn->ShowFinishBtn();
    }
    StartRoutine(Fly(), "Fly");
}

// Flies the strength first for a VIP, then the gold factor by factor. The waits let the strength
// figure finish counting before the gold starts.
engine::Routine DailyGetWindow_Vip::Fly() {
    const std::vector<int> factors = result;
    const size_t n = factors.size();
    // With nothing to fly, the progress step still has to run, as it brings the back button back.
    if (n == 0) {
        ProgressStep();
        co_return;
    }
    if (IsVip()) {
        // The strength leaves from the last column, whose factor is the amount paid.
        if (DailySignInFlyItem* fly = At(flyItems, n - 1)) fly->PowerFly(factors.back(), nullptr);
        co_await engine::WaitSeconds{0.6f};
        if (engine::Text* figure = txt_PowerReward.Get()) {
            // The tween holds a handle, not the raw pointer, and checks it at each step in case
            // the text is gone.
            engine::Handle<engine::Text> h(figure);
            engine::tween::To([] { return 0; },
                              [h](int v) {
                                  if (engine::Text* t = h.Get()) t->SetText(std::to_string(v));
                              },
                              factors.back(), 0.5f)
                .SetTarget(figure)
                .OnComplete(engine::Guard(this, [this] {
                    if (HallRoomService* hall = HallRoomService::Instance())
                        if (engine::Text* t = txt_PowerReward.Get())
                            hall->FlashPsValue(t->GetNode()->Position());
                }));
        }
        co_await engine::WaitSeconds{0.8f};
    }
    // The figure is built up by multiplication, so it starts from 1: 5, 7, 6 shows 5, then 35,
    // then 210.
    nowGet = 1;
    for (size_t i = 0; i < n; ++i) {
        co_await engine::WaitSeconds{0.5f};
        const bool last = i + 1 == n;
        auto arrived =
            engine::Guard(this, [this, i, last] { GoldArrived(static_cast<int>(i), last); });
        // A column without a fly item counts as arrived at once; otherwise its factor would be
        // left out and a missing last one would never end the show.
        if (DailySignInFlyItem* fly = At(flyItems, i))
            fly->GoldFly(factors[i], arrived, nullptr);
        else
            arrived();
    }
}

// Multiplies one column's factor into the figure shown. SignIn has already added the whole product
// to the save, so nowGet is for display here.
void DailyGetWindow_Vip::GoldArrived(int column, bool last) {
    if (column >= 0 && column < static_cast<int>(result.size()))
        nowGet = static_cast<int>(
            std::clamp<int64_t>(static_cast<int64_t>(nowGet) * result[column], 0, INT_MAX));
    if (txt_Reward) txt_Reward->SetText(std::to_string(nowGet));
    Bratch();
    if (!last) return;
    if (HallRoomService* hall = HallRoomService::Instance())
        if (txt_Reward) hall->FlashGoldVlaue(txt_Reward->GetNode()->Position());
    // Only the last arrival moves the bar on.
    ProgressStep();
}

// Moves the bar to the new day count. On a milestone day the marker and the award become claimable
// once the bar has arrived; on other days the bar glides to its width in between.
void DailyGetWindow_Vip::ProgressStep() {
    const PlayerDataAsset* player = Player();
    const int s = player ? player->signInDays : 0;
    const auto at = std::find(signInDaysList.begin(), signInDaysList.end(), s);
    if (at != signInDaysList.end() &&
        static_cast<size_t>(at - signInDaysList.begin()) < progress.size()) {
        const size_t j = static_cast<size_t>(at - signInDaysList.begin());
        // Shared by both branches below, so the milestone also opens when there is no bar to wait
        // for.
        auto reached = engine::Guard(this, [this, j] {
            isCanGetReward[j] = true;
            if (DayIconItem* marker = At(dayIconItems, j)) marker->SetCanGetState();
            if (DayAwardItem* award = At(dayAwardItems, j)) award->SetCanGetState();
        });
        if (img_Progress) {
            const engine::Vec2 size = img_Progress->SizeDelta();
            engine::tween::SizeDeltaTo(img_Progress.Get(), {progress[j], size.y}, 0.5f)
                .OnComplete(reached);
        } else {
            reached();
        }
    } else {
        SetBarWidth(BaseSinIndaysGetProgress(s), 0.2f);
    }
    // Comes back at once, without waiting for the bar to finish.
    SetBackShown(true);
}

void DailyGetWindow_Vip::Bratch() {
    // Factors can land close together; ending the old pulse keeps two sequences from driving the
    // same scale. The new one starts from the present scale and ends at 1.
    pulse_.Kill();
    AudioSourceManager::Instance()->PlayScaleNumAudio();
    engine::Node* figure = txt_Reward ? txt_Reward->GetNode() : nullptr;
    if (!figure) return;
    pulse_ = engine::TweenManager::Get()
                 ->CreateSequence()
                 .Append(engine::tween::ScaleTo(figure, 1.35f, 0.18f))
                 .Append(engine::tween::ScaleTo(figure, 1, 0.1f));
}

// ---- milestone rewards --------------------------------------------------------------

std::string DailyGetWindow_Vip::BaseIDGetType(int type) {
    // The four reward names have consecutive ids from kTxtRewardGold. Types 0 to 2 map straight on
    // and other values take the fourth name: type 2 gives +2, type 7 gives +3.
    const int id = type >= 0 && type <= 2 ? kTxtRewardGold + type : kTxtRewardGold + 3;
    return Dyn(id).text;
}

// Handles a tap on a milestone award: marks it claimed in the save, settles its day marker, shows
// the popup and pays through the hall.
void DailyGetWindow_Vip::GetAwardItemCallBack(int index) {
    Log::Info(std::to_string(index) + "奖励收集!");
    if (index < 0 || index >= static_cast<int>(signInDaysList.size())) return;
    if (continueIsGetReward) (*continueIsGetReward)[index] = true;
    if (DayIconItem* marker = At(dayIconItems, index)) marker->SetNormalState();
    if (!turnData || index >= static_cast<int>(turnData->rewardType.size()) ||
        index >= static_cast<int>(turnData->rewardCount.size()))
        return;
    const int type = turnData->rewardType[index];
    const int count = turnData->rewardCount[index];
    if (type < 0 || type > 3) return;  // an unknown type pays nothing
    DailyGetShowTC* popup = dailyGetShowTC.Get();
    if (popup) {
        // The popup uses the font configured with the first reward name, whichever type is shown.
        popup->SetFont(Dyn(kTxtRewardGold).font);
        engine::SpritePtr icon =
            type < static_cast<int>(sprite_Icon.size()) ? sprite_Icon[type] : nullptr;
        popup->OpenWindow(icon, Dyn(kTxtRewardGold + type).text, "+" + std::to_string(count));
    }
    HallRoomService* hall = HallRoomService::Instance();
    if (!hall) {
        Log::Error("DailyGetWindow_Vip: 没有大厅，奖励无法发放");
        return;
    }
    // The type numbers are the table's and also index sprite_Icon and the reward names, so a new
    // type needs an entry in each.
    switch (type) {
        case 0:
            hall->ChangeGold(count, nullptr, true);
            break;
        case 1:
            hall->ChangePhysicalStrength(count);
            break;
        case 2:
            hall->ChangeRecuritmentCount(count);
            Log::Info("临时工增加");
            break;
        case 3:
            hall->ChangeOrderCount(count);
            Log::Info("订单增加！");
            break;
    }
}

QV_COMPONENT(DailyGetWindow_Vip);
