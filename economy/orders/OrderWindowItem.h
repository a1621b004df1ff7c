#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/OrderDataAsset.h"
#include "economy/orders/OrderWantItem.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/scroll/ScrollViewItemBase.h"

class OrderWindow;
class OrderWindowItemData;

// One slot of the order board: the customer, the fee, the goods asked for
// (held/asked each) and either the deliver button or the way to the city of
// the first missing good. Every refill writes the order's state into the
// saved board at the cell's position.
class OrderWindowItem : public ScrollViewItemBase {
public:
    static void Describe(engine::Fields<OrderWindowItem>& f);

    void OnCreate() override;
    void Init() override;
    void UpdateSetDataToItem(const std::shared_ptr<IScrollViewItemDataBase>& data) override;

    void FlashItemState();
    void ChangeItemState(OrderItemState state);
    void OrderInfoTextInit();
    void SetOederInfoText(const std::string& cityName);
    void SetOrderCityBg(int cityID);
    // The city of the first good still missing (slot 0's when none is).
    int GetFirstTimeGoCityID() const;
    void WantItemInit();
    void WantItemSetData(const OrderWindowItemData& item);
    int GetCompletedWantItemCount() const;
    void Btn_Complete();
    void Btn_Uncompleted();
    void CallOrder(int beishu);
    void CloseIsNew();
    void OpenIsNew();
    engine::Node* _childTran() const;

    int _curItemID = 0;
    int _curItemIndex = 0;
    OrderItemState _orderItemState = OrderItemState::UnComplete;
    std::vector<engine::Handle<OrderWantItem>> _WantItems;
    engine::Handle<engine::Text> _rewardValue;
    engine::Handle<engine::Image> _redPoint;
    engine::Handle<engine::Image> _isNew;
    engine::Handle<engine::Node> _uncompletedBg;
    engine::Handle<engine::Node> _completedBg;
    engine::Handle<engine::Node> _nuCompleteObj;
    engine::Handle<engine::Node> _completeObj;
    engine::Handle<engine::Button> _completeButton;
    engine::Handle<engine::Button> _unCompleteButton;
    engine::Handle<OrderWindow> _orderWindow;
    engine::Handle<OrderWantItem> _tempItem;
    std::shared_ptr<OrderWindowItemData> _tempWindowItemData;
    engine::Handle<engine::Image> _headImage;
    engine::Handle<engine::Text> _orderInfoSingle;
    engine::Handle<engine::Node> _orderInfoMix;
    engine::Handle<engine::Image> _orderTypeCityBg;
    std::vector<std::string> _itemProgressStr;

private:
    void FindWindow();
    OrderWindow* Window();
    // The record shown: the board's order at the cell's position.
    std::shared_ptr<OrderWindowItemData> Record() const;
};
