/*
 * Runs a timed round in which a saved count has to reach _allPraiseCount. FlashGameData_StartGame
 * begins the round if needed, refreshes the display and ends the round once the target is met;
 * CheckTimeCooling ends it when the deadline passes. Both ways lead to FlashGameData_Over, which
 * clears the saved round. The start flag, deadline and count live in the saved board, so Init can
 * pick up a round already running. Separately, the button opens and folds the flag.
 */
#include "economy/orders/OrderGotoGameService.h"

#include <string>

#include "data/DataManager.h"
#include "data/OrderDataAsset.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTweens.h"
#include "foundation/HallTimeService.h"

void OrderGotoGameService::Describe(engine::Fields<OrderGotoGameService>& f) {
    using S = OrderGotoGameService;
    f.Field("_gotoGameAni", &S::_gotoGameAni);
    f.Field("_clickButton", &S::_clickButton);
    f.Field("_timeVlaue", &S::_timeVlaue);
    f.Field("_sliderRotio", &S::_sliderRotio);
    f.Field("_sliderVlaue", &S::_sliderVlaue);
    f.Field("_flashGameTime", &S::_flashGameTime, engine::Count());
    f.Field("_allPraiseCount", &S::_allPraiseCount, engine::Count());
    f.Field("_orderGoToGameWindow", &S::_orderGoToGameWindow);
    f.Method("Btn_Click", &S::Btn_Click);
}

void OrderGotoGameService::Init() {
    DataManager* data = DataManager::Instance();
    _orderDataAsset = data ? &data->localSaveStruct.OrderDataAsset : nullptr;
    if (!_orderDataAsset) engine::Log::Error("OrderGotoGameService: 没有存档");
    if (OrderGotoGameFlagAni* flag = _gotoGameAni.Get()) flag->Bron();
    // A round saved as started goes on with its stored deadline, or ends here if the timer does
    // not start.
    if (_orderDataAsset && _orderDataAsset->gameIsStart) CheckTimeCooling();
    if (engine::Button* b = _clickButton.Get())
        b->ReplaceClickListeners(engine::Guard(this, [this] { Btn_Click(); }));
    _isShow = false;
    _isCanClick = true;
    if (engine::Text* time = _timeVlaue.Get()) time->SetText(kNoTime);
    FillSlider(0);
}

void OrderGotoGameService::FillSlider(float to) {
    if (fill_.IsActive()) fill_.Kill();
    if (engine::Image* slider = _sliderVlaue.Get())
        fill_ = engine::tween::FillTo(slider, to, kFillTime);
}

// The count is only read here, so it must be up to date before the call. With a target of 4, a
// call that finds 3 just updates the display, and one that finds 4 also ends the round.
void OrderGotoGameService::FlashGameData_StartGame() {
    if (!_orderDataAsset) return;
    if (!_orderDataAsset->gameIsStart) {
        _orderDataAsset->gameIsStart = true;
        CheckTimeCooling();
    }
    // Comes before the target check, because FlashGameData_Over sets the count back to 0.
    FLashData();
    PlatGetPariseAni();
    if (_orderDataAsset->curGetGoodCount >= _allPraiseCount) {
        engine::Log::Info("足够");
        FlashGameData_Over();
    }
}

bool OrderGotoGameService::CheckCountIsFull() const {
    return _orderDataAsset && _orderDataAsset->curGetGoodCount < _allPraiseCount;
}

void OrderGotoGameService::PlatGetPariseAni() {
    if (OrderGotoGameFlagAni* flag = _gotoGameAni.Get()) flag->PlayPraiseAni();
}

void OrderGotoGameService::Btn_Click() {
    if (!_isCanClick) return;
    engine::Log::Info("点击");
    // Stays false until opened or closed runs, so clicks while the flag is opening are ignored.
    _isCanClick = false;
    OrderGotoGameFlagAni* flag = _gotoGameAni.Get();
    auto closed = engine::Guard(this, [this] {
        _isShow = false;
        _isCanClick = true;
    });
    // PlayBack stops the show sequence, so the automatic fold does not follow a fold by hand.
    if (_isShow) {
        if (flag)
            flag->PlayBack(closed);
        else
            closed();
        return;
    }
    FLashData();
    auto opened = engine::Guard(this, [this] {
        _isShow = true;
        _isCanClick = true;
    });
    if (flag) {
        // closed runs after the automatic fold, so _isShow becomes false even without a second
        // click.
        flag->PlayShow(opened, closed);
    } else {
        opened();
    }
}

void OrderGotoGameService::FLashData() {
    if (!_orderDataAsset) return;
    const int have = _orderDataAsset->curGetGoodCount;
    if (engine::Text* ratio = _sliderRotio.Get())
        ratio->SetText(std::to_string(have) + "/" + std::to_string(_allPraiseCount));
    // A target of 0 counts as reached.
    FillSlider(_allPraiseCount > 0 ? static_cast<float>(have) / _allPraiseCount : 1.f);
}

void OrderGotoGameService::CheckTimeCooling() {
    if (!_orderDataAsset) return;
    const int64_t now = HallTimeService::Instance()->GetCurTimeStamp();
    int64_t& stamp = _orderDataAsset->incentiveGameTimeStamp;
    // A stamp of -1 means no deadline yet. Starting at 1000 with a _flashGameTime of 600 stores
    // 1600 in the saved board; a later call at 1200 keeps 1600 instead of extending the round.
    if (stamp == -1) stamp = now + _flashGameTime;
    // The time text is left at "00:00" while the window runs.
    if (!_timetween.Start(this, stamp, nullptr,
                          engine::Guard(this, [this] { FlashGameData_Over(); })))
        FlashGameData_Over();
}

void OrderGotoGameService::FlashGameData_Over() {
    // Stopped first, so a round that ended by count is not ended again by its deadline.
    _timetween.Kill();
    if (_orderDataAsset) {
        _orderDataAsset->gameIsStart = false;
        // Has to return to -1, or the next round would inherit this one's deadline.
        _orderDataAsset->incentiveGameTimeStamp = -1;
        _orderDataAsset->curGetGoodCount = 0;
    }
    if (engine::Text* time = _timeVlaue.Get()) time->SetText(kNoTime);
    FillSlider(0);
}

QV_COMPONENT(OrderGotoGameService);
