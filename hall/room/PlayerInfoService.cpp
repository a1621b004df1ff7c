/*
 * Shows gold and stamina from the save model and runs the countdown that gives stamina back.
 * Changes go to the save first, and tweens then move the numbers on screen towards it.
 * Regeneration hangs on one saved timestamp, where -1 means that no point is scheduled:
 * ShowTimeInfo counts down to it, or settles the time away once it has passed, and both ways lead
 * to ChangePhysicalStrengthCount, which starts the next countdown while the bar is not full.
 * OnStart must fill the window hooks and find the model before InitPlayerData builds the bar,
 * which also happens on return to the foreground and after AddPS.
 */
#include "hall/room/PlayerInfoService.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/PlayerDataAsset.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/ValueTween.h"
#include "foundation/HallTimeService.h"
#include "foundation/PXUtils.h"
#include "foundation/audio/AudioSourceManager.h"
#include "hall/room/HallRoomService.h"
#include "level/windows/HallRoomWindowFactory.h"
#include "level/windows/TipsPopUpsWindow.h"
#include "level/windows/TipsWindow.h"
#include "platform/ADMgr.h"
#include "platform/StatisticsMgr.h"
#include "platform/TaskProxy.h"

void PlayerInfoService::Describe(engine::Fields<PlayerInfoService>& f) {
    using P = PlayerInfoService;
    f.Field("_maxPSCount", &P::_maxPSCount);
    f.Field("_redundantTime", &P::_redundantTime);
    f.Field("_psRareThreshold", &P::_psRareThreshold);
    f.Field("_isOnlineTime", &P::_isOnlineTime);
    f.Field("_btnEnterSettingWindow", &P::_btnEnterSettingWindow);
    f.Field("_goldCount", &P::_goldCount);
    f.Field("_physicalStrengthCount", &P::_physicalStrengthCount);
    f.Field("_physicalStrengthTrna", &P::_physicalStrengthTrna);
    f.Field("_physicalStrengthTime", &P::_physicalStrengthTime);
    f.Field("_addPhysicalStrength", &P::_addPhysicalStrength);
    f.Field("_spEffect", &P::_spEffect);
    f.Field("_spEffectFly", &P::_spEffectFly);
    f.Field("_goldEffect", &P::_goldEffect);
}

namespace {

// Held in 64 bits so that sums are clamped or compared before they are narrowed to int.
constexpr int64_t kIntMax = std::numeric_limits<int>::max();

int64_t AbsoluteOf(int v) {
    // Widening comes first because the absolute value of INT_MIN, 2147483648, does not fit in an
    // int.
    return std::llabs(static_cast<int64_t>(v));
}

AudioSourceManager* Audio() {
    return AudioSourceManager::Instance();
}

}  // namespace

// Points into the data manager's save structure, not at a copy, so writes through it change the
// save. The pointer is cached on the first success; until then each call tries again.
PlayerDataAsset* PlayerInfoService::Data() {
    if (!_playerDataAsset)
        if (DataManager* data = DataManager::Instance())
            _playerDataAsset = &data->localSaveStruct.PlayerDataAsset;
    return _playerDataAsset;
}

// Seconds per stamina point. ShowTimeInfo also divides by this value, so it must not be 0.
int PlayerInfoService::Interval() const {
    // An authored 0 would make every point due at once.
    return std::max(1, _redundantTime);
}

int PlayerInfoService::Stamina() {
    PlayerDataAsset* d = Data();
    return d ? d->physicalStrengthCount : 0;
}

// Takes 64 bits so that callers can add or subtract first without overflow. A negative result
// becomes 0, but there is no cap at _maxPSCount: stamina may stand above it.
void PlayerInfoService::SetStamina(int64_t count) {
    if (PlayerDataAsset* d = Data())
        d->physicalStrengthCount = static_cast<int>(std::clamp<int64_t>(count, 0, kIntMax));
}

// Fills just the hooks that are still empty, so one set beforehand is kept. The window hooks ask
// for the factory at each call instead of holding its pointer, since it may not exist yet when the
// bar starts.
void PlayerInfoService::UseHallWindows() {
    auto factory = [] { return HallRoomWindowFactory::Instance(); };
    if (!windows.showTip)
        windows.showTip = [](int textID) { HallRoomWindowFactory::ShowTips(textID); };
    if (!windows.openRefillOffer)
        windows.openRefillOffer = [factory](const std::string& content, const std::string& button,
                                            const std::string& font,
                                            std::function<void()> onButton) {
            TipsWindow* tips = factory() ? factory()->GetTipsWindow() : nullptr;
            if (!tips) return;
            tips->SetFont(font);
            // Only the cancel-side button, with the TV picture and the back button.
            tips->OpenTipsWindow(content, true, false, button, "", {}, std::move(onButton), false,
                                 true, true);
        };
    if (!windows.refillOfferButtonPosition)
        windows.refillOfferButtonPosition = [factory] {
            // With no window or button this gives the origin, which ViewADCompleted then uses as
            // the start of the flight.
            TipsWindow* tips = factory() ? factory()->GetTipsWindow() : nullptr;
            return tips && tips->_btnCancel ? tips->_btnCancel->GetNode()->Position()
                                            : engine::Vec3{};
        };
    if (!windows.closeRefillOffer)
        windows.closeRefillOffer = [factory] {
            if (TipsWindow* tips = factory() ? factory()->GetTipsWindow() : nullptr)
                tips->CloseWindow();
        };
    if (!windows.openSettingWindow)
        windows.openSettingWindow = [factory] {
            if (HallWindowBase* settings = factory() ? factory()->GetSettingWindow() : nullptr)
                settings->OpenWindow();
        };
    if (!windows.flashTheaterTime)
        windows.flashTheaterTime = [] {
            if (HallRoomService* hall = HallRoomService::Instance()) hall->FlashTheaterTime();
        };
}

void PlayerInfoService::OnStart() {
    UseHallWindows();
    if (_btnEnterSettingWindow)
        _btnEnterSettingWindow->Clicked().Add(
            engine::Guard(this, [this] { BtnClick_EnterSettingWindow(); }));
    // Dropping the cached pointer makes Data() fetch it again from the data manager.
    _playerDataAsset = nullptr;
    if (!Data()) {
        // The hooks and the settings button are already connected here, so settings can be opened
        // even without a save model.
        engine::Log::Error("PlayerInfoService: no save model; the top bar stays empty");
        return;
    }
    InitPlayerData();
}

void PlayerInfoService::OnDestroy() {
    KillBill();
}

void PlayerInfoService::OnApplicationPause(bool paused) {
    // Just the return needs work: InitPlayerData reaches ShowTimeInfo, which compares the clock
    // with the saved timestamp and so settles the time spent in the background.
    if (paused) return;
    try {
        engine::Log::Error("前台");
        InitPlayerData();
        InitTheraterTime();
    } catch (...) {
        // Returning to the foreground must never fail because of the bar.
    }
}

void PlayerInfoService::ShowGoldText(int value) {
    if (_goldCount) _goldCount->SetText(PXUtils::ConventUnits_K(value));
}

// shortForm shortens the count alone, not the maximum. Stamina above the maximum is shown as it
// is: 45 points with a maximum of 30 read "45/30".
void PlayerInfoService::ShowPsText(int value, bool shortForm) {
    if (!_physicalStrengthCount) return;
    const std::string count = shortForm ? PXUtils::ConventUnits_K(value) : std::to_string(value);
    _physicalStrengthCount->SetText(count + "/" + std::to_string(_maxPSCount));
}

// The getter and setter share an int on the heap because they run after this method has returned.
// Killing the earlier count first keeps two tweens from writing the same text. _curshowPsCount is
// not touched here; CountShown is the one that moves it.
void PlayerInfoService::CountPsText(int from, int to) {
    psTextTween_.Kill();
    ShowPsText(from);
    auto shown = std::make_shared<int>(from);
    psTextTween_ = engine::tween::To([shown] { return *shown; },
                                     [shown, h = engine::Handle<PlayerInfoService>(this)](int v) {
                                         *shown = v;
                                         if (h) h->ShowPsText(v);
                                     },
                                     to, kCountSeconds)
                       .SetTarget(this);
}

void PlayerInfoService::InitPlayerData() {
    PlayerDataAsset* d = Data();
    if (!d) return;
    engine::Log::Info("数据运行");
    // Must run before _spEffectFly is parked at the end of this method, which uses the position
    // stored here.
    SetEffectEndPostionDefault();
    ShowGoldText(d->goldCount);
    _curshowGoldCount = d->goldCount;
    psTextTween_.Kill();
    ShowPsText(d->physicalStrengthCount);
    // CountShown starts from this field, so it is set to the number just drawn.
    _curshowPsCount = d->physicalStrengthCount;
    CheckPSIsRare();
    // A rebuild sets the panel's scale directly instead of tweening it: full height while points
    // are still due, flattened on y once the bar is full.
    if (d->physicalStrengthCount < _maxPSCount) {
        panelTween_.Kill();
        if (_physicalStrengthTrna) _physicalStrengthTrna->SetLocalScale({1, 1, 1});
        // May add points for the time away, so the stamina drawn above can be out of date after
        // this call; the text count started on that path redraws it.
        ShowTimeInfo(0);
    } else {
        panelTween_.Kill();
        if (_physicalStrengthTrna) _physicalStrengthTrna->SetLocalScale({1, 0, 1});
    }
    // Comes after ShowTimeInfo, which may have just started this effect through
    // ChangePhysicalStrengthCount; a rebuild ends with it stopped.
    if (_spEffect) _spEffect->Stop();
    // The flights are killed before their nodes are parked, or a running one would go on moving
    // them.
    goldFly_.Kill();
    psFly_.Kill();
    if (_goldEffect) {
        _goldEffect->SetActive(false);
        _goldEffect->SetPosition(GoldAreaPostion());
    }
    if (_spEffectFly) {
        _spEffectFly->SetActive(false);
        _spEffectFly->SetPosition(_pseffectEndPostion);
    }
}

// Schedules the next point if none is waiting: now plus one interval, less the `office` seconds
// already counted towards it. With an interval of 300, a clock at 10000 and an office of 120, the
// point falls due at 10180. A timestamp already set is kept, and office then has no effect.
int PlayerInfoService::Checktime(int64_t& curtimestamp, int64_t& pointtimestamp, int office) {
    curtimestamp = HallTimeService::Instance()->GetCurTimeStamp();
    PlayerDataAsset* d = Data();
    if (d && d->nextTimephysicalStrengthTimeStamp == -1)
        d->nextTimephysicalStrengthTimeStamp = curtimestamp + Interval() - office;
    pointtimestamp = d ? d->nextTimephysicalStrengthTimeStamp : curtimestamp;
    return Interval();
}

// Callers come here with stamina below the maximum. The full-bar branch further down relies on
// that, since it sets the count to _maxPSCount and would cut a surplus.
void PlayerInfoService::ShowTimeInfo(int outoftime) {
    PlayerDataAsset* d = Data();
    if (!d) return;
    KillBill();
    int64_t cur = 0, point = 0;
    Checktime(cur, point, outoftime);
    if (cur < point) {
        d->physicalStrengthIsCooling = true;
        // Capped before the narrowing, so a timestamp far ahead of the clock cannot overflow the
        // int.
        const int seconds = static_cast<int>(std::min<int64_t>(point - cur, kIntMax));
        auto left = std::make_shared<int>(seconds);
        auto show = [h = engine::Handle<PlayerInfoService>(this)](int v) {
            if (h && h->_physicalStrengthTime)
                h->_physicalStrengthTime->SetText(HallTimeService::GetTimeForSencend_H(v));
        };
        show(seconds);
        // The duration equals the number of seconds and the easing is linear, so the value falls
        // by one per second: 90 runs to 0 in 90 seconds.
        _physicalStrengthTimeTween = engine::tween::To([left] { return *left; },
                                                       [left, show](int v) {
                                                           *left = v;
                                                           show(v);
                                                       },
                                                       0, static_cast<float>(seconds))
                                         .SetEase(engine::Ease::Linear)
                                         .SetTarget(this)
                                         .OnComplete([h = engine::Handle<PlayerInfoService>(this)] {
                                             if (!h || !h->Data()) return;
                                             // Cleared before the point is added, because
                                             // ChangePhysicalStrengthCount can lead back to
                                             // ShowTimeInfo, which would take the old timestamp
                                             // for an overdue one and add a further point.
                                             h->Data()->nextTimephysicalStrengthTimeStamp = -1;
                                             h->Data()->physicalStrengthIsCooling = false;
                                             h->ChangePhysicalStrengthCount(1, 0, false);
                                         });
        return;
    }
    // The point fell due while no countdown ran (closed, or in the background).
    engine::Log::Error("前台时间冷却超过一个体力的时间");
    int carry = 0;
    d->physicalStrengthIsCooling = false;
    d->nextTimephysicalStrengthTimeStamp = -1;
    // With _isOnlineTime set, the time past the due point is dropped: one point is added and a
    // whole interval starts afresh.
    if (!_isOnlineTime) {
        const int64_t away = cur - point;
        // Say the interval is 300, the maximum 30, stamina 5, and the point fell due 700 seconds
        // ago. 700 / 300 adds 2, which makes 7, and 100 seconds are carried. The call at the end
        // adds the due point itself, giving 8, with the next one 200 seconds away.
        const int64_t total = static_cast<int64_t>(d->physicalStrengthCount) + away / Interval();
        // True when the bar is full even without the point due at `point`; anything beyond the
        // maximum is dropped. A total one short of it goes on, and the last call fills the bar.
        if (total >= _maxPSCount) {
            const int old = d->physicalStrengthCount;
            d->physicalStrengthCount = _maxPSCount;
            _curshowPsCount = _maxPSCount;
            ClosePhysicalStrengthInfo();
            CountPsText(old, _maxPSCount);
            return;
        }
        d->physicalStrengthCount = static_cast<int>(total);
        carry = static_cast<int>(away % Interval());
    }
    // The point due at `point` itself; the rest of the time away counts
    // towards the next one.
    ChangePhysicalStrengthCount(1, carry, false);
}

// A changecount below 1, 0 included, is a spend of its absolute value; a positive one is a gain.
// outoftime is the time already counted towards the next point. isflay marks a gain shown by a
// flying effect: it selects the long sound and skips the burst and the text count.
void PlayerInfoService::ChangePhysicalStrengthCount(int changecount, int outoftime, bool isflay) {
    PlayerDataAsset* d = Data();
    if (!d) return;
    if (changecount < 1) {
        const int64_t cost = AbsoluteOf(changecount);
        // A spend the player cannot afford changes nothing in the save; the refill offer opens
        // instead.
        if (d->physicalStrengthCount < cost) {
            ShowTip(kStaminaShortTip);
            Btn_AddPhysicalStrength();
            CheckPSIsRare();
            return;
        }
        const int old = d->physicalStrengthCount;
        SetStamina(old - cost);
        _curshowPsCount = d->physicalStrengthCount;
        TaskProxy::TriggerTask(TaskType::ReducePS, static_cast<int>(cost));
        // Falling below the maximum schedules a point if none is waiting, while one already
        // scheduled keeps its time. The cooling flag is set here because no countdown is started
        // on this path.
        if (d->physicalStrengthCount < _maxPSCount) {
            int64_t cur = 0, point = 0;
            Checktime(cur, point, 0);
            if (cur < point - outoftime) d->physicalStrengthIsCooling = true;
        } else {
            // Reached when a surplus covers the spend: 40 points with a maximum of 30, less 5,
            // still leave a full bar.
            ClosePhysicalStrengthInfo();
        }
        // The spend does not restart the countdown: a scene change follows
        // the game's spends, and the next rebuild shows the new one.
        KillBill();
        CountPsText(old, d->physicalStrengthCount);
        CheckPSIsRare();
        return;
    }
    const int old = d->physicalStrengthCount;
    // A gain may pass the maximum but must start below it: with a maximum of 30, 28 plus 5 gives
    // 33, while at 30 nothing is added.
    if (old < _maxPSCount) {
        if (AudioSourceManager* audio = Audio())
            isflay ? audio->PlayPsLongAudioClip() : audio->PlayPsAudionClip();
        SetStamina(static_cast<int64_t>(old) + changecount);
        _curshowPsCount = d->physicalStrengthCount;
        if (d->physicalStrengthCount < _maxPSCount) {
            ShowPhysicalStrengthInfo();
            ShowTimeInfo(outoftime);
        } else {
            ClosePhysicalStrengthInfo();
        }
    } else {
        ClosePhysicalStrengthInfo();
    }
    // With isflay the text is left to the landing step in FlashPSVlaue.
    if (!isflay) {
        if (_spEffect) _spEffect->Play();
        CountPsText(old, d->physicalStrengthCount);
    }
    CheckPSIsRare();
}

void PlayerInfoService::ChangeGoldCount(int changecount, std::function<void()> updateAction,
                                        bool isPlayAudio) {
    PlayerDataAsset* d = Data();
    if (!d) return;
    // A refused spend leaves the save alone, plays no sound and does not call updateAction.
    if (changecount < 1 && d->goldCount < AbsoluteOf(changecount)) {
        ShowTip(kGoldShortTip);
        return;
    }
    if (isPlayAudio)
        if (AudioSourceManager* audio = Audio()) audio->PlayCoinAudioClip();
    // Read before the save changes, because the count on screen starts here. The save holds the
    // final value at once, so later cost checks do not wait for the animation.
    const int old = d->goldCount;
    d->AddGoldCount(changecount);  // held to 0..INT_MAX
    _curshowGoldCount = d->goldCount;
    goldTextTween_.Kill();
    auto shown = std::make_shared<int>(old);
    goldTextTween_ = engine::tween::To(
                         [shown] { return *shown; },
                         [shown, updateAction, h = engine::Handle<PlayerInfoService>(this)](int v) {
                             *shown = v;
                             if (!h) return;
                             h->ShowGoldText(v);
                             // Runs at each step of the count, not once at its end, so it has to
                             // be cheap and repeatable.
                             if (updateAction) updateAction();
                         },
                         d->goldCount, kCountSeconds)
                         .SetTarget(this);
}

// Unlike a gain through ChangePhysicalStrengthCount, this adds to a full bar too, and a negative
// count takes points away without a refusal, stopping at 0. The bar is then rebuilt from the save.
void PlayerInfoService::AddPS(int count) {
    PlayerDataAsset* d = Data();
    if (!d) return;
    SetStamina(static_cast<int64_t>(d->physicalStrengthCount) + count);
    InitPlayerData();
}

// Reads the cached pointer without fetching it, so the answer is false until Data() has succeeded
// once. The sign of cost is ignored: -50 asks the same as 50.
bool PlayerInfoService::DetermineGoldsIsEnough(int cost) const {
    return _playerDataAsset && _playerDataAsset->goldCount >= AbsoluteOf(cost);
}

bool PlayerInfoService::DeterminePhysicalStrengthIsEnough(int cost) const {
    return _playerDataAsset && _playerDataAsset->physicalStrengthCount >= AbsoluteOf(cost);
}

bool PlayerInfoService::CheckPhysicalStrengthIsFull() const {
    return _playerDataAsset && _playerDataAsset->physicalStrengthCount >= _maxPSCount;
}

// Without a save model both this and CheckPhysicalStrengthIsFull answer false, so neither can
// replace the negation of the other.
bool PlayerInfoService::CheckPsIsRareThreshold() const {
    return _playerDataAsset && _playerDataAsset->physicalStrengthCount < _maxPSCount;
}

// If the label is missing, the end position stored earlier stays in use.
void PlayerInfoService::SetEffectEndPostionDefault() {
    if (_physicalStrengthCount) _pseffectEndPostion = _physicalStrengthCount->GetNode()->Position();
}

engine::Vec3 PlayerInfoService::GoldAreaPostion() const {
    return _goldCount ? _goldCount->GetNode()->Position() : engine::Vec3{};
}

// Opening and closing share panelTween_, so a new move replaces the running one instead of pulling
// against it.
void PlayerInfoService::ShowPhysicalStrengthInfo() {
    panelTween_.Kill();
    panelTween_ =
        engine::tween::ScaleY(_physicalStrengthTrna.Get(), 1, 0.35f).SetEase(engine::Ease::OutBack);
}

void PlayerInfoService::ClosePhysicalStrengthInfo() {
    if (PlayerDataAsset* d = Data()) {
        // With the schedule cleared, the next drop below the maximum starts a whole interval from
        // that moment.
        d->nextTimephysicalStrengthTimeStamp = -1;
        d->physicalStrengthIsCooling = false;
    }
    panelTween_.Kill();
    panelTween_ =
        engine::tween::ScaleY(_physicalStrengthTrna.Get(), 0, 0.35f).SetEase(engine::Ease::InBack);
}

// Closes first so that the click listener is removed before it may be added again; otherwise
// repeated calls would stack listeners and one press would open several offers. The threshold
// itself counts as rare: at 5, stamina 5 opens the button and 6 leaves it closed.
void PlayerInfoService::CheckPSIsRare() {
    CloseADDoor();
    if (Stamina() <= _psRareThreshold) OpenADDoor();
}

void PlayerInfoService::OpenADDoor() {
    if (!_addPhysicalStrength) return;
    _addPhysicalStrength->Clicked().Add(engine::Guard(this, [this] { Btn_AddPhysicalStrength(); }));
    doorTween_.Kill();
    doorTween_ = engine::tween::ScaleTo(_addPhysicalStrength->GetNode(), 1, 0.3f)
                     .SetEase(engine::Ease::OutBack);
}

void PlayerInfoService::CloseADDoor() {
    if (!_addPhysicalStrength) return;
    // Removes the listeners that other code put on this button as well, not just the one from
    // OpenADDoor.
    _addPhysicalStrength->Clicked().RemoveAll();
    doorTween_.Kill();
    doorTween_ = engine::tween::ScaleTo(_addPhysicalStrength->GetNode(), 0, 0.3f)
                     .SetEase(engine::Ease::InBack);
}

void PlayerInfoService::Btn_ViewAD() {
    ADMgr* ad = ADMgr::Instance();
    if (!ad) {
        engine::Log::Warning("PlayerInfoService: no ad manager; the refill ad cannot play");
        return;
    }
    // The bar may be gone by the time the ad ends, so the result goes through a handle instead of
    // a bare `this`.
    ad->PlayAD(
        [h = engine::Handle<PlayerInfoService>(this)](bool ok) {
            if (h) h->ViewADCompleted(ok);
        },
        0, 5);
}

// `fly` is the caller's own slot for this effect, so a new flight replaces the one still in it.
// Without an effect node, land runs at once, and the number is brought up to date even when there
// is nothing to animate.
void PlayerInfoService::Fly(engine::Node* effect, engine::Tween& fly, engine::Vec3 from,
                            engine::Vec3 to, std::function<void()> land) {
    fly.Kill();
    if (!effect) {
        land();
        return;
    }
    effect->SetPosition(from);
    effect->SetActive(true);
    fly = engine::tween::MoveTo(effect, to, kFlySeconds)
              .OnComplete([h = engine::Handle<engine::Node>(effect), land = std::move(land)] {
                  if (h) h->SetActive(false);
                  land();
              });
}

// The member pointers let gold and stamina share one count. It works on the field itself, so it
// starts from the value held there, and a count cut short leaves the field at the step it reached.
engine::Tween PlayerInfoService::CountShown(int PlayerInfoService::*shown, int to,
                                            void (PlayerInfoService::*draw)(int)) {
    return engine::tween::To(
        this, [shown](PlayerInfoService& p) { return p.*shown; },
        [shown, draw](PlayerInfoService& p, int v) {
            p.*shown = v;
            (p.*draw)(v);
        },
        to, kCountSeconds);
}

// Does not add gold: the caller must have changed the save already, and the flight just brings the
// shown number to it.
void PlayerInfoService::FlashGoldValue(engine::Vec3 from) {
    if (_curshowGoldCount < 0) {
        engine::Log::Error("数据不合法");
        return;
    }
    if (AudioSourceManager* audio = Audio()) audio->PlayCoinAudioClip();
    Fly(_goldEffect.Get(), goldFly_, from, GoldAreaPostion(),
        [self = engine::Handle<PlayerInfoService>(this)] {
            if (!self || !self->Data()) return;
            self->goldTextTween_.Kill();
            // The target is read on landing, not at take-off, so gold gained or spent during the
            // flight is included.
            self->goldTextTween_ =
                self->CountShown(&PlayerInfoService::_curshowGoldCount, self->Data()->goldCount,
                                 &PlayerInfoService::ShowGoldText);
        });
}

void PlayerInfoService::FlashPSVlaue(engine::Vec3 from) {
    if (_curshowPsCount < 0) {
        engine::Log::Error("数据不合法");
        return;
    }
    if (AudioSourceManager* audio = Audio()) audio->PlayPsLongAudioClip();
    CheckPSIsRare();
    // The panel and countdown follow the save at take-off; the landing step below deals with the
    // number.
    if (Stamina() < _maxPSCount) {
        ShowPhysicalStrengthInfo();
        ShowTimeInfo(0);
    } else {
        ClosePhysicalStrengthInfo();
    }
    Fly(_spEffectFly.Get(), psFly_, from, _pseffectEndPostion,
        [self = engine::Handle<PlayerInfoService>(this)] {
            if (!self || !self->Data()) return;
            self->psTextTween_.Kill();
            self->psTextTween_ = self->CountShown(&PlayerInfoService::_curshowPsCount,
                                                  self->Data()->physicalStrengthCount,
                                                  &PlayerInfoService::ShowPsShort);
        });
}

void PlayerInfoService::ShowTip(int textID) {
    if (windows.showTip) windows.showTip(textID);
}

void PlayerInfoService::Btn_AddPhysicalStrength() {
    if (Stamina() >= _maxPSCount) {
        ShowTip(kStaminaFullTip);
        return;
    }
    CFGMananger* cfg = CFGMananger::Instance();
    // Without a config manager the offer still opens, with empty texts.
    LocalizedText offer = cfg ? cfg->GetDynamicText(kRefillOfferText) : LocalizedText{};
    LocalizedText button = cfg ? cfg->GetDynamicText(kRefillButtonText) : LocalizedText{};
    if (!windows.openRefillOffer) return;
    windows.openRefillOffer(offer.text, button.text, offer.font,
                            [h = engine::Handle<PlayerInfoService>(this)] {
                                // The event is recorded even if the bar is gone by then; the ad,
                                // in contrast, needs the bar.
                                if (StatisticsMgr* stats = StatisticsMgr::Instance())
                                    stats->SetEvent("zjtl_anniu");
                                if (h) h->Btn_ViewAD();
                            });
}

void PlayerInfoService::ViewADCompleted(bool ok) {
    // After a failed ad the offer stays open, since the close call below is not reached.
    if (!ok || !Data()) return;
    // The ad fills the bar: 12 of 30 gives 18. Without the floor at 0, a surplus such as 33 of 30
    // would give -3 and be spent.
    const int missing = std::max(0, _maxPSCount - Stamina());
    // At a full bar this is the spend path with nothing to spend.
    ChangePhysicalStrengthCount(missing, 0, true);
    // The start position is taken from the offer's button, so this has to come before the offer is
    // closed.
    FlashPSVlaue(windows.refillOfferButtonPosition ? windows.refillOfferButtonPosition()
                                                   : PSAreaPostion());
    CheckPSIsRare();
    if (windows.closeRefillOffer) windows.closeRefillOffer();
    // Listeners are told last, when the save already holds the refill and the offer has been asked
    // to close.
    OnViewAddPSAD.Invoke();
}

void PlayerInfoService::BtnClick_EnterSettingWindow() {
    if (windows.openSettingWindow) windows.openSettingWindow();
}

void PlayerInfoService::InitTheraterTime() {
    if (windows.flashTheaterTime) windows.flashTheaterTime();
}

QV_COMPONENT(PlayerInfoService);
