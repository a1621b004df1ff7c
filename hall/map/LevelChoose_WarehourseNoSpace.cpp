/*
 * Warns about low warehouse space before a city is entered, unless the player has muted the
 * warning for the day. Init keeps the caller's action, lets an old mute expire, then either runs
 * the action at once or opens the window. The mute is a flag and a day stamp in the hall save,
 * written together by OnToggle and reset together in Init.
 */
#include "hall/map/LevelChoose_WarehourseNoSpace.h"

#include <utility>

#include "data/DataManager.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/HallTimeService.h"
#include "level/windows/HallRoomWindowFactory.h"

void LevelChoose_WarehourseNoSpace::Describe(engine::Fields<LevelChoose_WarehourseNoSpace>& f) {
    using W = LevelChoose_WarehourseNoSpace;
    f.Base<HallWindowBase>();
    f.Field("_selectToggle", &W::_selectToggle);
    f.Field("_buttonComfirm", &W::_buttonComfirm);
    f.Field("_buttonGotoLevel", &W::_buttonGotoLevel);
    f.Method("Btn_EnterRoom", &W::Btn_EnterRoom);
    f.Method("Btn_GotoLevle", &W::Btn_GotoLevle);
}

namespace {

constexpr int64_t kNoStamp = -1;
constexpr int64_t kLargestDate = 99'999'999;

}  // namespace

// Gives 0 without a clock; no stored day is then earlier than today, so a mute stays in force.
int LevelChoose_WarehourseNoSpace::Today() {
    HallTimeService* clock = HallTimeService::Instance();
    return clock ? HallTimeService::DayKey(clock->GetCurDataTime()) : 0;
}

// Needs day keys that grow from day to day: stamp 500 with today 501 gives true, stamp 501 gives
// false. No stamp counts as earlier.
bool LevelChoose_WarehourseNoSpace::IsEarlierDay(HallDataAsset& hall, int today) {
    if (hall.noSHowWareStamp == kNoStamp) {
        engine::Log::Info("没有第一次的信息");
        return true;
    }
    // A stamp above the limit would never be earlier than today and the mute would not end.
    // Rewritten as today, it runs out on the next day.
    if (hall.noSHowWareStamp > kLargestDate) hall.noSHowWareStamp = today;
    return hall.noSHowWareStamp < today;
}

void LevelChoose_WarehourseNoSpace::Init(std::function<void()> action) {
    if (DataManager* data = DataManager::Instance()) {
        if (!_hallDataAsset) _hallDataAsset = &data->localSaveStruct.HallDataAsset;
        if (!_wareHourseDataAsset)
            _wareHourseDataAsset = &data->localSaveStruct.WareHourseDataAsset;
    }
    // Stored before the mute is looked at, since both the immediate path and the button use it.
    _enertAction = std::move(action);
    if (_hallDataAsset && IsEarlierDay(*_hallDataAsset, Today())) {
        _hallDataAsset->isChooseNoShowWareHourseTip = false;
        _hallDataAsset->noSHowWareStamp = kNoStamp;
    }
    if (_hallDataAsset && _hallDataAsset->isChooseNoShowWareHourseTip) {
        if (_enertAction) _enertAction();
        return;
    }
    OpenWindow();
}

void LevelChoose_WarehourseNoSpace::CaptureWindow() {
    HallWindowBase::CaptureWindow();
    if (engine::Toggle* t = _selectToggle.Get()) {
        // Set without notifying, so showing the saved state does not count as a choice and rewrite
        // the stamp.
        t->SetIsOnWithoutNotify(_hallDataAsset && _hallDataAsset->isChooseNoShowWareHourseTip);
        t->ValueChanged().Add(engine::Guard(this, [this](bool on) { OnToggle(on); }));
    }
    if (engine::Button* b = _buttonComfirm.Get())
        b->Clicked().Add(engine::Guard(this, [this] { Btn_EnterRoom(); }));
    if (engine::Button* b = _buttonGotoLevel.Get())
        b->Clicked().Add(engine::Guard(this, [this] { Btn_GotoLevle(); }));
}

// Counterpart of CaptureWindow: the listeners added there are removed, so another opening does not
// double them, and the action is dropped with whatever it captured.
void LevelChoose_WarehourseNoSpace::ReleaseWindow() {
    HallWindowBase::ReleaseWindow();
    if (engine::Toggle* t = _selectToggle.Get()) t->ValueChanged().RemoveAll();
    if (engine::Button* b = _buttonComfirm.Get()) b->Clicked().RemoveAll();
    if (engine::Button* b = _buttonGotoLevel.Get()) b->Clicked().RemoveAll();
    _enertAction = nullptr;
}

void LevelChoose_WarehourseNoSpace::OnToggle(bool on) {
    if (!_hallDataAsset) return;
    _hallDataAsset->isChooseNoShowWareHourseTip = on;
    // Turning the toggle off clears the day too, so flag and stamp stay in step.
    _hallDataAsset->noSHowWareStamp = on ? Today() : kNoStamp;
}

// Does not close this window; what follows is up to the action.
void LevelChoose_WarehourseNoSpace::Btn_EnterRoom() {
    if (_enertAction) _enertAction();
}

// Leads to the warehouse window, not into a city: the stored action is not run, and the level
// choice is closed before the warehouse opens.
void LevelChoose_WarehourseNoSpace::Btn_GotoLevle() {
    CloseWindow();
    HallRoomWindowFactory* factory = HallRoomWindowFactory::Instance();
    if (!factory) return;
    if (HallWindowBase* choose = factory->GetLevelChooseWindow()) choose->CloseWindow();
    if (HallWindowBase* warehouse = factory->GetWareHourseWindow()) warehouse->OpenWindow();
}

QV_COMPONENT(LevelChoose_WarehourseNoSpace);
