#pragma once

#include <vector>

#include "data/GoodFingerCFG.h"
#include "economy/orders/OrderGoodFingerAni.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class OrderDataAsset;
class OrderWindow;

// The thumbs-up counter of the order board: a delivered order may earn a
// thumb, enough thumbs raise the level, and each level adds order slots.
// Level and count live in the saved board.
class OrderGoodFingerService : public engine::Behaviour {
public:
    static void Describe(engine::Fields<OrderGoodFingerService>& f);

    // Slots a board has before any good-finger level.
    static constexpr int kBaseOrderCount = 10;
    static constexpr float kSliderSeconds = 0.3f;

    void Init(OrderWindow* order);
    // `count` orders were just delivered.
    void TriggerUpgrad(int count);
    int GetGoodFingerFullOrderCount() const;
    void FlashData();
    // The level is the last row's.
    bool CheckCurLevleIsFull() const;
    // The thumbs reach the next level's need.
    bool BoolIsFingerCountFull() const;
    int GetCurLevelAddCount() const;
    void AddOneGoodFinger();
    void AddOneOrderCount(int count);
    void UpgradeGoodFingerLevle();
    void ProblityListInit();
    void Btn_CLickFinger();
    void FlashGoodFingerCount();

    engine::Handle<engine::Image> _slider;
    engine::Handle<engine::Text> _ratio;
    engine::Handle<engine::Button> _clickFingerButton;
    engine::Handle<OrderGoodFingerAni> _goodFingerAni;
    bool _isClickFinger = true;
    bool _isShowFingerInfo = false;
    std::vector<float> _problitys;
    OrderDataAsset* _OrderDataAsset = nullptr;
    OrderWindow* _orderWindow = nullptr;
    const GoodFingerCFGDataAsset* _fingerCfgDataAsset = nullptr;
    GoodFingerAddType _addType = GoodFingerAddType::Accumulate;

private:
    int Rows() const;
    // Row `k`, or null past the table.
    const GoodFingerCountCFG* Row(int k) const;
    void FillTo(float value);

    engine::Tween fill_;
};
