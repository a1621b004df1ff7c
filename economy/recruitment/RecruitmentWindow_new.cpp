/*
 * Runs interviews and renewals on the saved record that Recruit() returns. InitWindow copies the
 * table, stops old countdowns, settles both schedules and then draws. StartFaceTestCountdown
 * either counts down to the saved due stamp or hands an overdue one to SettleFaceTestDue; either
 * way candidates are added and, below the maximum, the next wait starts. Renewals follow a simpler
 * path, from Renew through StartRenewCooldown to EndRenewCooldown. In both schedules a stamp of -1
 * means that no wait is set. The inner methods dereference the record unchecked, so their callers
 * have to know that it exists.
 */
#include "economy/recruitment/RecruitmentWindow_new.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/DynamicTexts.h"
#include "data/LevelData.h"
#include "data/MapCFG.h"
#include "data/RecruitCFG.h"
#include "economy/common/EconomyUi.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/UiTweens.h"
#include "foundation/ExpandCommon.h"
#include "foundation/HallTimeService.h"
#include "foundation/audio/AudioSourceManager.h"
#include "level/windows/HallRoomWindowFactory.h"
#include "level/windows/RedPointControl.h"
#include "platform/ADMgr.h"
#include "platform/TaskProxy.h"

void RecruitmentWindow_new::Describe(engine::Fields<RecruitmentWindow_new>& f) {
    using W = RecruitmentWindow_new;
    f.Base<HallWindowBase>();
    f.Field("_btn_FaceTets", &W::_btn_FaceTets);
    f.Field("_btn_Renew", &W::_btn_Renew);
    f.Field("_btn_GotoWork", &W::_btn_GotoWork);
    f.Field("_showObj", &W::_showObj);
    f.Field("_hideObj", &W::_hideObj);
    f.Field("_dataSlider", &W::_dataSlider);
    f.Field("_dataSliderText", &W::_dataSliderText);
    f.Field("_faceTestTime", &W::_faceTestTime);
    f.Field("_faceTestCount", &W::_faceTestCount);
    f.Field("t_renewTime", &W::t_renewTime);
    f.Field("t_renewCount", &W::t_renewCount);
    f.Field("_faceCountTextColor", &W::_faceCountTextColor);
    f.Field("_growthFactor", &W::_growthFactor);
    f.Field("_addFactor", &W::_addFactor);
    f.Field("_isOnlineTime", &W::_isOnlineTime);
    f.Field("_renewMaxCount", &W::_renewMaxCount);
    f.Field("_faceTestCoolingTime", &W::_faceTestCoolingTime);
    f.Field("_faceTestMaxCount", &W::_faceTestMaxCount);
    f.Field("_faceTestPerCount", &W::_faceTestPerCount);
    f.Field("_faceTesSuccessRate", &W::_faceTesSuccessRate);
    f.Field("_renewMaxNumberCount", &W::_renewMaxNumberCount);
    f.Field("_renewCoolingTime", &W::_renewCoolingTime);
    f.Field("_ThinkInfoAni", &W::_ThinkInfoAni);
    f.Field("_Pool", &W::_Pool);
    f.Field("_facetestRedPoint", &W::_facetestRedPoint);
    f.Field("_faceTestTempTrna", &W::_faceTestTempTrna);
    f.Field("_renewTempTrna", &W::_renewTempTrna);
    f.Field("_goldTempTran", &W::_goldTempTran);
    f.Method("Btn_FaceTest", &W::Btn_FaceTest);
    f.Method("Btn_GoonWork", &W::Btn_GoonWork);
    f.Method("Btn_GotoWork", &W::Btn_GotoWork);
}

namespace {

constexpr int kPurchasingOpenText = 30029;
constexpr int kPurchasingClosedText = 30030;
constexpr int kFaceCountText = 30031;
constexpr int kRenewCountText = 30032;
constexpr int kFaceTimeText = 30033;
constexpr int kFaceTimeUnitText = 30034;
constexpr int kRenewTimeText = 30035;
constexpr int kFaceTestHiredText = 30036;
constexpr int kStaffFullTip = 20011;
constexpr int kNoCandidateTip = 20012;
constexpr int kNoRenewTip = 20013;
// renewFirstTimeStamp holds yyyyMMdd; anything this large is a stamp of
// the older format.
constexpr int64_t kOldStampFormat = 100000000;

AudioSourceManager* Audio() {
    return AudioSourceManager::Instance();
}

void PlayClick() {
    if (AudioSourceManager* audio = Audio()) audio->PlaClickAudioClip();
}

int64_t NowStamp() {
    return HallTimeService::Instance()->GetCurTimeStamp();
}

int64_t Today() {
    return HallTimeService::DayKey(HallTimeService::Instance()->GetCurDataTime());
}

// Six hex digits, red, green, blue, as rich-text colour tags take them.
std::string HexRGB(engine::Color c) {
    // Clamping keeps each channel within 0 to 255 and so within two hex digits. The colour (1,
    // 0.5, 0) gives 255, 128 and 0, which prints as FF8000.
    auto byte = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255));
    };
    // Six digits and the closing zero take 7 of the 8 bytes.
    char out[8];
    std::snprintf(out, sizeof out, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
    return out;
}

void SetFont(engine::Text* text, const std::string& font) {
    // An empty font name leaves the text's present font in place.
    if (text && !font.empty()) text->SetFontName(font);
}

}  // namespace

std::string RecruitmentWindow_new::FormatArgs(std::string pattern,
                                              const std::vector<std::string>& args) {
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string key = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted text, so an argument that contains its own key
        // cannot loop forever. Keys are filled in rising order, though: a "{1}" brought in by
        // argument 0 is replaced on the next pass. Placeholders without an argument stay as they
        // are.
        for (size_t at = pattern.find(key); at != std::string::npos;
             at = pattern.find(key, at + args[i].size()))
            pattern.replace(at, key.size(), args[i]);
    }
    return pattern;
}

RecuitmentDataAsset_New* RecruitmentWindow_new::Recruit() const {
    DataManager* data = DataManager::Instance();
    return data ? &data->localSaveStruct.RecuitmentDataAssetNew : nullptr;
}

void RecruitmentWindow_new::InitWindow() {
    CFGMananger* cfg = CFGMananger::Instance();
    // The calls below use the record and the table without further checks, so a missing one ends
    // the opening here.
    if (!Recruit() || !cfg || !cfg->GetGameCFG<RecruitCFGDataAsset_New>()) {
        engine::Log::Error("RecruitmentWindow_new: 没有存档或招募配置");
        return;
    }
    // Comes first because the steps below work with the copied limits and cooling times.
    SetValue();
    OrtherInit();
    const bool purchasingOpen = PurchasingIsOpen();
    // Both schedules and the day's grant are settled before FlashData, so the first drawing
    // already shows the final counts. OrtherInit has stopped earlier countdowns by now, so none of
    // them can fire during the settling.
    CheckFaceTestIsOver();
    CheckRenewIsOver();
    CheckRenewDayInfo();
    CheckIsShow(purchasingOpen);
    FlashData();
}

void RecruitmentWindow_new::CaptureWindow() {
    HallWindowBase::CaptureWindow();
    if (engine::Button* b = _btn_FaceTets.Get())
        b->Clicked().Add(engine::Guard(this, [this] { Btn_FaceTest(); }));
    if (engine::Button* b = _btn_Renew.Get())
        b->Clicked().Add(engine::Guard(this, [this] { Btn_GoonWork(); }));
    if (engine::Button* b = _btn_GotoWork.Get())
        b->Clicked().Add(engine::Guard(this, [this] { Btn_GotoWork(); }));
}

void RecruitmentWindow_new::ReleaseWindow() {
    HallWindowBase::ReleaseWindow();
    // RemoveAll drops every click handler on these buttons, not just the ones CaptureWindow added.
    for (auto* b : {_btn_FaceTets.Get(), _btn_Renew.Get(), _btn_GotoWork.Get()})
        if (b) b->Clicked().RemoveAll();
    // Only the running countdowns stop here. The due stamps stay in the record, and the next
    // InitWindow picks the schedules up from them.
    _faceTimeTween.Kill();
    _renewTimeTween.Kill();
}

void RecruitmentWindow_new::SetValue() {
    const auto* table = CFGMananger::Instance()->GetGameCFG<RecruitCFGDataAsset_New>();
    _faceTestCoolingTime = table->_faceTestCoolingTime;
    _faceTestMaxCount = table->_faceTestMaxCount;
    _faceTestPerCount = table->_faceTestPerCount;
    _faceTesSuccessRate = table->_faceTestSuccessRate;
    _renewMaxNumberCount = table->_renewMaxNumberCount;
    _renewCoolingTime = table->_renewCoolingTime;
    RecuitmentDataAsset_New& r = *Recruit();
    // -1 marks a record whose pool was never filled; it starts with the maximum. A count of 0 is a
    // real, used-up pool and is kept.
    if (r.toBeInterviewedPersonCount == -1) r.toBeInterviewedPersonCount = _faceTestMaxCount;
    // Fired after all copies are taken, so listeners that read the window see the new values too.
    OnSetCount.Invoke(_faceTestPerCount, _renewMaxNumberCount);
}

void RecruitmentWindow_new::OrtherInit() {
    _faceTimeTween.Kill();
    _renewTimeTween.Kill();
    if (RecruitmentWindow_New_ThinkInfoAni* bubble = _ThinkInfoAni.Get()) {
        const LocalizedText text =
            DynamicText(PurchasingIsOpen() ? kPurchasingOpenText : kPurchasingClosedText);
        bubble->SetFont(text.font);
        bubble->SetContent(text.text);
        // Bron puts the bubble back to scale 0 before PlayShow, so every opening starts from a
        // hidden bubble, whatever point the last loop had reached.
        bubble->Bron();
        bubble->PlayShow();
    }
    if (RecruitmentWindow_New_EffectPool* pool = _Pool.Get()) pool->InitPool();
}

bool RecruitmentWindow_new::PurchasingIsOpen() const {
    DataManager* data = DataManager::Instance();
    if (!data) return false;
    // One city past Lock is enough; otherwise the number of recruit-capable cities decides.
    for (const CityPurchasingData& city :
         data->localSaveStruct.PurchasingDataAsset._cityPurchasingDatas)
        if (city._cityState > PurchasingCityState::Lock) return true;
    return data->localSaveStruct.LevelDataAsset.GetCanRecuitmentCityCount() > 0;
}

void RecruitmentWindow_new::CheckIsShow(bool purchasingOpen) {
    if (engine::Node* show = _showObj.Get()) show->SetActive(purchasingOpen);
    if (engine::Node* hide = _hideObj.Get()) hide->SetActive(!purchasingOpen);
}

int RecruitmentWindow_new::StaffCap() const {
    DataManager* data = DataManager::Instance();
    const int cities = data ? data->localSaveStruct.LevelDataAsset.GetCanRecuitmentCityCount() : 0;
    // With a growth factor of 5, an add factor of 2 and 3 cities the cap is 5 × (3 + 2) = 25.
    // Without save data the cities count as 0, but the add factor still applies.
    return _growthFactor * (cities + _addFactor);
}

bool RecruitmentWindow_new::StaffIsFull() const {
    const RecuitmentDataAsset_New* r = Recruit();
    // A missing record counts as full, so nothing is hired without one. Reaching the cap exactly
    // is full as well.
    return !r || r->GetAlreadyRecruitedCount() >= StaffCap();
}

// ---- candidates --------------------------------------------------------------

void RecruitmentWindow_new::FlashFaceTestRedPoint() {
    const RecuitmentDataAsset_New* r = Recruit();
    if (RecruitmentWindow_New_RedPointModule* dot = _facetestRedPoint.Get())
        dot->InitRedPoint(r && r->toBeInterviewedPersonCount >= _faceTestMaxCount);
}

void RecruitmentWindow_new::CheckFaceTestIsOver() {
    FlashFaceTestRedPoint();
    if (Recruit()->toBeInterviewedPersonCount >= _faceTestMaxCount) {
        StopFaceTestCountdown();
        return;
    }
    // The text is shown before the countdown starts, because an overdue stamp may fill the pool at
    // once and hide the text again. In the other order it would stay visible beside a full pool.
    ShowCountdownText(_faceTestTime.Get(), true);
    StartFaceTestCountdown(0);
}

void RecruitmentWindow_new::StopFaceTestCountdown() {
    _faceTimeTween.Kill();
    ShowCountdownText(_faceTestTime.Get(), false);
}

bool RecruitmentWindow_new::ChangeFaceTestCount(int d, int remainder) {
    RecuitmentDataAsset_New& r = *Recruit();
    if (d < 0) {
        // Refuses before anything changes: with 2 waiting and d = -3 the count stays 2 and the
        // caller gets false.
        if (r.toBeInterviewedPersonCount < -d) return false;
        r.toBeInterviewedPersonCount += d;
        // A wait already under way keeps its stamp, so taking a candidate does not set the
        // schedule back. Only a pool without a stamp, such as a full one, begins a new wait here.
        StartFaceTestCountdown(0);
    } else if (d > 0) {
        if (r.toBeInterviewedPersonCount < _faceTestMaxCount) r.toBeInterviewedPersonCount += d;
        // Tested after the addition, so the candidate that fills the pool also ends the waiting:
        // going from 9 to 10 of 10 clears the stamp, while 8 to 9 starts the next wait.
        if (r.toBeInterviewedPersonCount >= _faceTestMaxCount) {
            r.faceTestTimeStampIsCooling = false;
            r.faceTestTimeStamp = -1;
            StopFaceTestCountdown();
        } else {
            StartFaceTestCountdown(remainder);
        }
    }
    FlashFaceTestRedPoint();
    return true;
}

void RecruitmentWindow_new::StartFaceTestCountdown(int remainder) {
    _faceTimeTween.Kill();
    RecuitmentDataAsset_New& r = *Recruit();
    const int64_t now = NowStamp();
    // A stamp already set is left alone, which lets a wait carry on across openings. A positive
    // remainder shortens a new wait and a negative one lengthens it: at 1000 with a cooling time
    // of 60, remainder 10 is due at 1050 and remainder -1 at 1061.
    if (r.faceTestTimeStamp == -1) r.faceTestTimeStamp = now + _faceTestCoolingTime - remainder;
    // Being due exactly now counts as overdue, so the countdown below starts with at least one
    // second left.
    if (now >= r.faceTestTimeStamp) {
        SettleFaceTestDue(now);
        return;
    }
    r.faceTestTimeStampIsCooling = true;
    _faceTimeTween.Start(this, r.faceTestTimeStamp,
                         engine::Guard(this, [this](int left) { WriteFaceTestTime(left); }),
                         engine::Guard(this, [this] { EndFaceTestCountdown(); }));
}

void RecruitmentWindow_new::EndFaceTestCountdown() {
    RecuitmentDataAsset_New& r = *Recruit();
    // The tween and the clock's whole seconds may disagree by one; counting
    // the next candidate from the due stamp keeps the schedule exact.
    const int64_t early = std::max<int64_t>(0, r.faceTestTimeStamp - NowStamp());
    r.faceTestTimeStampIsCooling = false;
    r.faceTestTimeStamp = -1;
    // If the countdown ends at 99 for a stamp of 100, early is 1 and the next stamp becomes 99 +
    // 60 + 1 = 160 for a cooling time of 60, just one period after the old one. The limit keeps
    // the cast within int, even if the clock was moved far back.
    ChangeFaceTestCount(1, -static_cast<int>(std::min<int64_t>(early, _faceTestCoolingTime)));
    FlashFaceTestRedPoint();
    RedPointControl::OnRefresh();
    RedrawFor(kRedrawTime);
}

// The due time passed while the window was closed: the due candidate and one
// per whole cooling period after it, up to the maximum; online, just one.
void RecruitmentWindow_new::SettleFaceTestDue(int64_t now) {
    RecuitmentDataAsset_New& r = *Recruit();
    const int64_t due = r.faceTestTimeStamp;
    // Cleared before any candidate is added, because StartFaceTestCountdown keeps a stamp other
    // than -1. It would find the same overdue one and come back here without end.
    r.faceTestTimeStampIsCooling = false;
    r.faceTestTimeStamp = -1;
    // A cooling time below 1 is a configuration error: the pool counts as full.
    const auto periods =
        RecuitmentDataAsset_New::CoolingPeriodsSince(due, now, _faceTestCoolingTime);
    if (periods && _isOnlineTime) {
        // Online mode gives no credit for the time since the due stamp, and the next wait runs its
        // full length from now.
        ChangeFaceTestCount(1, 0);
    } else {
        // Added up in 64 bits and compared with the maximum before the cast to int, so a very long
        // absence cannot overflow the count.
        const int64_t reached =
            periods ? r.toBeInterviewedPersonCount + *periods : _faceTestMaxCount;
        if (reached >= _faceTestMaxCount) {
            r.toBeInterviewedPersonCount = _faceTestMaxCount;
            StopFaceTestCountdown();
        } else {
            r.toBeInterviewedPersonCount = static_cast<int>(reached);
            // With 2 waiting, a maximum of 10, a cooling time of 60, a stamp of 1000 and now 1130,
            // two whole periods raise the count to 4 and this call adds the due candidate for 5.
            // The remainder of 10 sets the next stamp to 1130 + 60 - 10 = 1180, still on the old
            // rhythm of 1000, 1060, 1120.
            ChangeFaceTestCount(1, static_cast<int>((now - due) % _faceTestCoolingTime));
        }
    }
    FlashFaceTestRedPoint();
    RedPointControl::OnRefresh();
    RedrawFor(kRedrawTime);
}

void RecruitmentWindow_new::WriteFaceTestTime(int seconds) {
    engine::Text* text = _faceTestTime.Get();
    if (!text) return;
    const LocalizedTexts t = DynamicTexts({kFaceTimeText, kFaceTimeUnitText});
    text->SetText(
        FormatArgs("{0} {1}{2}{3}", {HallTimeService::GetTimeForSencend_M(seconds), t.texts[0],
                                     std::to_string(_faceTestPerCount), t.texts[1]}));
    SetFont(text, t.font);
}

// ---- renewals ----------------------------------------------------------------

void RecruitmentWindow_new::CheckRenewIsOver() {
    // The saved flag decides, not the stamp. The other branch also runs when no cooldown was set,
    // and then just restores the idle state: flag and stamp cleared, text hidden, button usable.
    if (Recruit()->renewTimeStampIsCooling) {
        ShowCountdownText(t_renewTime.Get(), true);
        StartRenewCooldown();
    } else {
        EndRenewCooldown();
    }
}

void RecruitmentWindow_new::StartRenewCooldown() {
    RecuitmentDataAsset_New& r = *Recruit();
    const int64_t now = NowStamp();
    // Only a new cooldown gets a stamp. With a cooling time of 300 begun at 1000 it ends at 1300,
    // and opening the window again at 1100 leaves 200 seconds rather than a fresh 300.
    if (r.renewTimeStamp == -1) r.renewTimeStamp = now + _renewCoolingTime;
    if (now >= r.renewTimeStamp) {
        EndRenewCooldown();
        return;
    }
    r.renewTimeStampIsCooling = true;
    _renewTimeTween.Start(this, r.renewTimeStamp,
                          engine::Guard(this, [this](int left) { WriteRenewTime(left); }),
                          engine::Guard(this, [this] { EndRenewCooldown(); }));
}

// Also gives the renew button back and hides the countdown, so a cooldown
// that ends while the window is open leaves nothing stale behind.
void RecruitmentWindow_new::EndRenewCooldown() {
    _renewTimeTween.Kill();
    RecuitmentDataAsset_New& r = *Recruit();
    r.renewTimeStampIsCooling = false;
    r.renewTimeStamp = -1;
    ShowCountdownText(t_renewTime.Get(), false);
    if (engine::Button* renew = _btn_Renew.Get()) renew->SetInteractable(true);
}

void RecruitmentWindow_new::WriteRenewTime(int seconds) {
    engine::Text* text = t_renewTime.Get();
    if (!text) return;
    const LocalizedText t = DynamicText(kRenewTimeText);
    text->SetText(t.text + " " + HallTimeService::GetTimeForSencend_M(seconds));
    SetFont(text, t.font);
}

void RecruitmentWindow_new::CheckRenewDayInfo() {
    RecuitmentDataAsset_New& r = *Recruit();
    const int64_t today = Today();
    if (r.renewFirstTimeStamp != -1) {
        // The count that came with an old stamp is kept and treated as today's, so the conversion
        // alone grants nothing.
        if (r.renewFirstTimeStamp >= kOldStampFormat) r.renewFirstTimeStamp = today;
        // Only a later day clears the grant. If the clock is set back, the stamp lies ahead of
        // today and the remaining count stays as it is.
        if (today > r.renewFirstTimeStamp) {
            r.renewFirstTimeStamp = -1;
            r.remainingRenewCount = 0;
        }
    }
    // Both conditions matter: renewals used up today leave the count at 0 but the stamp at today,
    // so opening the window again does not refill them.
    if (r.remainingRenewCount == 0 && r.renewFirstTimeStamp == -1) {
        r.remainingRenewCount = _renewMaxCount;
        r.renewFirstTimeStamp = today;
    }
}

// ---- display -----------------------------------------------------------------

void RecruitmentWindow_new::FlashData() {
    const RecuitmentDataAsset_New* r = Recruit();
    if (!r) return;
    // Follows the saved flag at every drawing, which is how the button goes dead right after Renew
    // starts a cooldown.
    if (engine::Button* renew = _btn_Renew.Get())
        renew->SetInteractable(!r->renewTimeStampIsCooling);
    const int staff = r->GetAlreadyRecruitedCount();
    const int cap = StaffCap();
    if (engine::Image* bar = _dataSlider.Get()) {
        // RedrawFor calls this on each of its updates, so the previous fill has to stop before a
        // new one takes over the same bar from where it stands.
        if (sliderTween_.IsActive()) sliderTween_.Kill();
        // 30 staff under a cap of 40 fill 0.75 of the bar. A cap of 0 or less shows a full bar and
        // avoids the division by zero.
        const float fill = cap > 0 ? static_cast<float>(staff) / static_cast<float>(cap) : 1.f;
        sliderTween_ = engine::tween::FillTo(bar, fill, kSliderTime);
    }
    if (engine::Text* text = _dataSliderText.Get())
        text->SetText(std::to_string(staff) + "/" + std::to_string(cap));
    const LocalizedTexts t = DynamicTexts({kFaceCountText, kRenewCountText});
    // Writes the normal label again, which also replaces the hired message that Btn_FaceTest puts
    // on this line.
    WriteFaceTestCount(t.texts[0], t.font);
    if (engine::Text* text = t_renewCount.Get()) {
        text->SetText(FormatArgs(
            "{0} <color=#{1}>{2}</color>",
            {t.texts[1], HexRGB(_faceCountTextColor), std::to_string(r->remainingRenewCount)}));
        SetFont(text, t.font);
    }
}

void RecruitmentWindow_new::WriteFaceTestCount(const std::string& label, const std::string& font) {
    engine::Text* text = _faceTestCount.Get();
    if (!text) return;
    text->SetText(FormatArgs(
        "{0} <color=#{1}>{2}/{3}</color>",
        {label, HexRGB(_faceCountTextColor), std::to_string(Recruit()->toBeInterviewedPersonCount),
         std::to_string(_faceTestMaxCount)}));
    SetFont(text, font);
}

void RecruitmentWindow_new::RedrawFor(float seconds) {
    // A new request replaces the running one, so overlapping landings extend the redrawing instead
    // of stacking it.
    if (redrawTween_.IsActive()) redrawTween_.Kill();
    // The value only gives the tween something to move; the work is done in OnUpdate. It is shared
    // because both lambdas use it after this function has returned.
    auto step = std::make_shared<float>(0);
    redrawTween_ =
        engine::tween::To([step] { return *step; }, [step](float v) { *step = v; }, 1.f, seconds)
            .SetTarget(this)
            .OnUpdate(engine::Guard(this, [this] { FlashData(); }));
}

void RecruitmentWindow_new::ShowCountdownText(engine::Text* text, bool show) {
    if (!text) return;
    engine::Node* node = text->GetNode();
    // Without this, a hide still running would keep squashing the text while a new show scales it
    // up. Hiding flattens only the height, and showing brings all axes back to 1.
    engine::tween::KillTweens(node);
    if (show)
        engine::tween::ScaleTo(node, 1, kCountdownTextTime).SetEase(engine::Ease::OutBack);
    else
        engine::tween::ScaleY(node, 0, kCountdownTextTime).SetEase(engine::Ease::InBack);
}

void RecruitmentWindow_new::LaunchFigure(const engine::Handle<engine::Node>& from) {
    RecruitmentWindow_New_EffectPool* pool = _Pool.Get();
    engine::Node* start = from.Get();
    engine::Node* end = _goldTempTran.Get();
    // Landing does the sound and the redraw, so the drawn figures catch up when the flight ends.
    auto landed = engine::Guard(this, [this] {
        if (AudioSourceManager* audio = Audio()) audio->PlayAudioFindAchievementItemClick();
        RedrawFor(kRedrawTime);
    });
    if (!pool || !start || !end) {
        engine::Log::Warning("RecruitmentWindow_new: 缺少飞行小人的对象池或锚点");
        // Without a pool or an anchor the flight is skipped but its end still runs, so sound and
        // redraw are not lost.
        landed();
        return;
    }
    pool->GetOneEffect(start->LocalPosition(), end->LocalPosition(), std::move(landed));
}

// ---- buttons -----------------------------------------------------------------

void RecruitmentWindow_new::Btn_FaceTest() {
    PlayClick();
    RecuitmentDataAsset_New* r = Recruit();
    if (!r) return;
    // The checks run from cap to pool to luck, and none of them has changed the record when it
    // turns the player away.
    if (StaffIsFull()) {
        engine::Log::Info("拥有的人太多了");
        HallRoomWindowFactory::ShowTips(kStaffFullTip);
        return;
    }
    if (r->toBeInterviewedPersonCount == 0) {
        engine::Log::Info("面试小人太少了");
        HallRoomWindowFactory::ShowTips(kNoCandidateTip);
        return;
    }
    // Outcome 0 is the hire. A success rate of 0.7 gives the weights 0.7 and 0.3, and the 0.3
    // outcome leaves without costing a candidate.
    _probilityLits = {_faceTesSuccessRate, 1 - _faceTesSuccessRate};
    if (ExpandCommon::RadomForProbability(_probilityLits) != 0) {
        engine::Log::Info("添加面试者失败");
        return;
    }
    // Taking the candidates is the last hurdle. It refuses when fewer wait than one interview
    // costs, which the test for 0 above does not cover.
    if (!ChangeFaceTestCount(-_faceTestPerCount, 0)) {
        engine::Log::Info("不足");
        engine::Log::Info("面试者不足");
        return;
    }
    ShowCountdownText(_faceTestTime.Get(), true);
    if (AudioSourceManager* audio = Audio()) audio->PlayAudioRecuitmentShow();
    const LocalizedText hired = DynamicText(kFaceTestHiredText);
    // Puts the hired message in place of the count's usual label, with the count already lowered,
    // until the next FlashData.
    WriteFaceTestCount(hired.text, hired.font);
    LaunchFigure(_faceTestTempTrna);
    EconomyUi::Event("zhaopin_ms");
    // The hire is recorded now and does not wait for the figure; the redraw on landing then shows
    // the new staff number.
    r->AddPersonIntoMainTable();
    TaskProxy::TriggerTask(TaskType::Recruitment, 1);
}

void RecruitmentWindow_new::Btn_GoonWork() {
    PlayClick();
    RecuitmentDataAsset_New* r = Recruit();
    if (!r) return;
    if (r->remainingRenewCount < 1) {
        engine::Log::Info("续签次数不足");
        HallRoomWindowFactory::ShowTips(kNoRenewTip);
        return;
    }
    if (StaffIsFull()) {
        engine::Log::Info("小人太多了");
        HallRoomWindowFactory::ShowTips(kStaffFullTip);
        return;
    }
    // A press during the cooldown is dropped without a tip, after the click sound.
    if (r->renewTimeStampIsCooling) return;
    EconomyUi::Event("zhaopin_ygxq");
    // The free renewal is used up before Renew runs and needs no ad, so it also works without an
    // ad manager. Later renewals all go through the ad.
    if (r->firstRennewFree) {
        r->firstRennewFree = false;
        Renew();
        return;
    }
    ADMgr* ads = ADMgr::Instance();
    if (!ads) {
        engine::Log::Error("RecruitmentWindow_new: 没有广告管理器，无法续签");
        return;
    }
    ads->PlayAD(engine::Guard(this,
                              [this](bool ok) {
                                  // Only a successful ad renews. Otherwise the day's count, the
                                  // cooldown and the staff stay untouched.
                                  if (ok) Renew();
                              }),
                kRenewAdType, kRenewAdID);
}

void RecruitmentWindow_new::Renew() {
    RecuitmentDataAsset_New& r = *Recruit();
    // Shown before the cooldown starts, so that a cooling time of 0, which ends it at once, can
    // hide the text again.
    ShowCountdownText(t_renewTime.Get(), true);
    StartRenewCooldown();
    r.remainingRenewCount -= 1;
    // The whole batch is recorded before the first figure flies, so the routine below is only for
    // show and the staff do not depend on it finishing.
    for (int i = 0; i < _renewMaxNumberCount; ++i) r.AddPersonIntoMainTable();
    FlashData();
    TaskProxy::TriggerTask(TaskType::Recruitment, _renewMaxNumberCount);
    StartRoutine(LaunchRenewFigures(_renewMaxNumberCount));
}

engine::Routine RecruitmentWindow_new::LaunchRenewFigures(int count) {
    for (int i = 0; i < count; ++i) {
        if (AudioSourceManager* audio = Audio()) audio->PlayAudioRecuitmentShow();
        LaunchFigure(_renewTempTrna);
        // The gap keeps the figures from leaving on top of each other: with 5 of them the last
        // starts at least 4 × 0.08 = 0.32 seconds after the first.
        co_await engine::WaitSeconds{kFigureGap};
        co_await engine::WaitEndOfFrame{};
    }
}

void RecruitmentWindow_new::Btn_GotoWork() {
    PlayClick();
    EconomyUi::Event("zpdj_qap");
    // This window closes before the purchasing window is looked up, so it is closed even when
    // there is none to open.
    CloseWindow();
    HallRoomWindowFactory* factory = HallRoomWindowFactory::Instance();
    HallWindowBase* purchasing = factory ? factory->GetPurchasingWindow() : nullptr;
    if (!purchasing) {
        engine::Log::Error("RecruitmentWindow_new: 没有代购窗口");
        return;
    }
    purchasing->OpenWindow();
}

QV_COMPONENT(RecruitmentWindow_new);
