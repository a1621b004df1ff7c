#pragma once

#include <functional>
#include <string>

#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/windows/HallWindowBase.h"

class OrderDataAsset;

// One claim of the gold claim window, made by the caller: the two labels
// and what each claim pays.
struct OrderGetGoldWindowItem {
    using Action = std::function<void()>;

    OrderGetGoldWindowItem() = default;
    OrderGetGoldWindowItem(std::string value1, std::string value2, Action action1, Action action2)
        : _value1(std::move(value1)),
          _value2(std::move(value2)),
          _Action1(std::move(action1)),
          _Action2(std::move(action2)) {}

    std::string _value1;  // label of the normal claim
    std::string _value2;  // label of the double claim
    Action _Action1;
    Action _Action2;
};

// The claim before every delivery: the fee once, or twice after a rewarded
// ad (the first double claim is free unless the guide was skipped).
// Closing it without a claim pays and delivers nothing.
class OrderGetGoldWindow : public HallWindowBase {
public:
    static void Describe(engine::Fields<OrderGetGoldWindow>& f);

    static constexpr int kDoubleAdType = 0;
    static constexpr int kDoubleAdID = 0;

    void Init(OrderGetGoldWindowItem data, OrderDataAsset* dataAsset, int orderCount);
    void SetFont(const std::string& font);
    void FlashData(OrderGetGoldWindowItem data);
    void ReleaseWindow() override;
    void CaptureWindow() override;

    void Btn_CLickNormal();
    void Btn_CLickDouble();
    void Enter_AD();
    void IsCompleted(bool f);

    engine::Handle<engine::Text> _normalGoldValue;
    engine::Handle<engine::Text> _doubleGoldVlaue;
    engine::Handle<engine::Button> _normalButton;
    engine::Handle<engine::Button> _doubleButton;
    engine::Handle<engine::Node> _adTvImage;
    engine::Handle<engine::Text> _ordercountText;
    int _orderCount = 0;
    OrderDataAsset* _orderDataAsset = nullptr;
    OrderGetGoldWindowItem _tempData;

private:
    void TriggerTask() const;
    // The claim's action once, then the window closes.
    void Pay(const OrderGetGoldWindowItem::Action& action);
};
