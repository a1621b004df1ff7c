#pragma once

#include "economy/orders/OrderGoToGameWindow.h"
#include "economy/orders/OrderGotoGameFlagAni.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/StampCountdown.h"

class OrderDataAsset;

// The praise counter of the incentive game: praise collected within a
// time window, kept with the order state, and the flag that shows it. The
// window's end is a saved stamp, so a window that ran out while the hall
// was closed is over at the next Init.
class OrderGotoGameService : public engine::Behaviour {
public:
    static void Describe(engine::Fields<OrderGotoGameService>& f);

    static constexpr float kFillTime = 0.3f;
    static constexpr const char* kNoTime = "00:00";

    void Init();
    // After the counter changed: starts a window if none runs, redraws, and
    // ends the window once the target is reached.
    void FlashGameData_StartGame();
    bool CheckCountIsFull() const;
    void Btn_Click();
    void FLashData();
    void CheckTimeCooling();
    void FlashGameData_Over();

    bool IsShow() const { return _isShow; }
    bool IsCanClick() const { return _isCanClick; }

    engine::Handle<OrderGotoGameFlagAni> _gotoGameAni;
    engine::Handle<engine::Button> _clickButton;
    engine::Handle<engine::Text> _timeVlaue;
    engine::Handle<engine::Text> _sliderRotio;
    engine::Handle<engine::Image> _sliderVlaue;
    int _flashGameTime = 0;   // seconds
    int _allPraiseCount = 0;  // the target
    engine::Handle<OrderGoToGameWindow> _orderGoToGameWindow;

private:
    void FillSlider(float to);
    void PlatGetPariseAni();

    bool _isShow = false;
    bool _isCanClick = true;
    OrderDataAsset* _orderDataAsset = nullptr;
    StampCountdown _timetween;
    engine::Tween fill_;
};
