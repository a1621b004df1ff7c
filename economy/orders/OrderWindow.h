#pragma once

#include <memory>
#include <vector>

#include "economy/orders/OrderGetGoldWindow.h"
#include "economy/orders/OrderGoldEffectPool.h"
#include "economy/orders/OrderGoodFingerService.h"
#include "economy/orders/OrderWareHourseShow.h"
#include "economy/orders/OrderWindowItemData.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/scroll/ScrollViewResue.h"
#include "level/windows/HallWindowBase.h"

class HallDataAsset;
class MapCFGDataAsset;
class OrderFlashProbabilityCFGDataAsset;
class OrderWindowItem;
class SpecialtyCFGDataAsset;
class WareHourseDataAsset;

// The order board: one cell per slot in a recycling list, the gauge of the
// orders the warehouse can deliver now, delivery of one order or of all,
// the refill of empty slots with new draws, more slots from the good finger
// or from outside, and the replacement of every order (after an ad, or
// after a city unlock). The board's saved lists (kinds, heads, states) and
// `_ordersInProgress` stay parallel, top of the board first.
class OrderWindow : public HallWindowBase {
public:
    using Action = std::function<void()>;
    using OrderPtr = std::shared_ptr<OrderWindowItemData>;

    static void Describe(engine::Fields<OrderWindow>& f);

    static constexpr float kWait1 = 0.0214f;
    static constexpr float kWait2 = 0.35f;
    static constexpr float kSliderSeconds = 0.35f;
    static constexpr float kCoinSeconds = 0.8f;

    void InitWindow() override;
    void ReleaseWindow() override;
    void CaptureWindow() override;

    // More slots at once, filled at once (the daily sign-in's orders).
    void AddOrderCountOutSide(int addCount1);
    // Every order replaced without animation (after a city unlock).
    void FlashAllOrdes_Public();
    // Slots the next refill offers to add (the good finger's level-up).
    void SatrtAddOrder(int count);
    // The order at `delitemdataindex` was delivered from its cell.
    void DeleteFingerOneOrder(int delitembaseid, int delitemdataindex);
    void SetGoldValue();
    void PlayGoldEffecf(engine::Vec3 start, engine::Vec3 end);
    void PlayOneEffect(int index);
    void PlayAllCompleteOrderGoldEffect();
    OrderDataAsset* GetOrderDataAsset() const { return _orderDataAsset; }
    HallDataAsset* GetHallData() const { return _hallData; }
    void InsertFingerOneOrder(int insertIndex, std::shared_ptr<IScrollViewItemDataBase> item);
    void OrderSameCountBalance() {}
    void RandomIDDetail() {}
    void TriggerPraise(int count) { (void)count; }

    // ---- board flows ------------------------------------------------------------
    void SortOrder(Action action);
    void FlashSlider();
    void FlashBtnRedPoint();
    void ChangenRedPoint(bool show);
    void CheckOrderCount();
    void AddOrderCountOut(int n);
    void AddOrderCount(int n);
    void GenerateOrders(bool isdic);
    // Deliver all: the orders the warehouse covers, top first; answers
    // their total fee.
    int Btn_GetAllOrders();
    void BtnOneCLick();
    void DeleteAllCompletedOrders(int beishu);
    void Btn_AddOrders();
    void Enter_AD();
    void IsAdCompleted(bool ok);
    int completeOrdercount() const { return static_cast<int>(_collectedCompletedOrders.size()); }
    // The full-window blocker: on while a board animation runs.
    void SetBlocker(bool on);

    // ---- drawing new orders ------------------------------------------------------
    // A batch of draws starts from the kinds on the board.
    void StartBuildList();
    void ResetBuildList();
    // A new order for an empty slot, avoiding the kinds in `removeids`
    // (may be null); null when nothing could be drawn.
    std::shared_ptr<OrderWindowItemData> BuilDOneOrder(const std::vector<int>& nowIDs,
                                                       const std::vector<int>* removeids);
    // A kind id, or -1; `level` gets the city-level roll (0 next, 1 current,
    // 2 previous; -1 before the roll).
    int GetOneOrderID(int& level, const std::vector<int>& nowIDs,
                      const std::vector<int>* removeIDs);
    // A uniform pick from one level's single (0) or mixed (1) kinds; -1 for
    // another type or when every kind is excluded.
    void RandomID(int level, int& orderId, const std::vector<int>* removeIDs, int ordertype);
    // Level `level`'s orders among `nowIDs` reach their share `probility` of
    // the board; the second counts only orders of type `type`.
    bool GetNextLevleOrderCountIsFull(int level, float probility,
                                      const std::vector<int>& nowIDs) const;
    bool GetLevelOrderTypeCountIsFull(int levle, int type, float probility,
                                      const std::vector<int>& nowIDs) const;
    // Occurrences of the kind among the board and the batch.
    int GetOrderCountForID(int orderID) const;
    int GetHeadId() const;

    engine::Handle<ScrollViewResue> _scrollViewResue;
    engine::Handle<engine::Node> _orderItemObj;
    engine::Handle<engine::Button> _btnGetAllOrders;
    engine::Handle<engine::Button> _btnAddOrders;
    engine::Handle<engine::Node> _CanvasGroup;
    engine::Handle<engine::Text> _sliderInfo;
    engine::Handle<engine::Image> _fakeSlider;
    engine::Handle<engine::Text> _goldValue;
    engine::Handle<OrderGoldEffectPool> _GoldEffectPool;
    engine::Handle<OrderGetGoldWindow> _GetGoldWindow;
    engine::Handle<engine::Node> _redpoint;
    engine::Handle<OrderGoodFingerService> _GoodFingerService;
    engine::Handle<OrderWareHourseShow> _WareHourseShow;

    std::vector<OrderPtr> _ordersInProgress;
    ScrollViewResue::DataList _tempDataList;
    std::vector<engine::Handle<OrderWindowItem>> _orderWindowItems;
    std::vector<int> _newAddItemIDs;
    std::vector<int> _collectedCompletedOrders;
    int _allOrderCost = 0;
    int _maxOrderCount = 50;
    int _balanceCount = 5;
    bool _isCanAddOrder = false;
    int _addCount = 0;
    OrderDataAsset* _orderDataAsset = nullptr;
    WareHourseDataAsset* _wareHourseData = nullptr;
    HallDataAsset* _hallData = nullptr;
    const MapCFGDataAsset* _mapCfg = nullptr;
    const OrderFlashProbabilityCFGDataAsset* _flashProbability = nullptr;
    const OrderCFGDataAsset* _orderCfg = nullptr;
    const SpecialtyCFGDataAsset* _specialtyCfg = nullptr;
    std::vector<int> _tempIntList;

    int _singleMaxCount = 2;  // most orders of one kind at once; at least 1
    float _pariseProbability = 0;
    std::vector<int> _buildTempList;
    std::vector<float> _pronility;
    std::vector<float> _pronility_curCityChoose;

private:
    bool TakeData();
    // What every opening does once the window shows.
    void OnOpened();
    // Position `index` out of the saved lists and the records; false past
    // their end.
    bool RemoveAt(int index);
    // The new order `order` at the top of the saved lists.
    void PushSaved(const OrderWindowItemData& order, bool front);
    // Marks the order at position 0 as new, moving every earlier mark down.
    void MarkNewAtTop();
    // The toast that announces `count` new orders.
    void ShowNewOrdersToast(int count);
    // Slots and cells for `n` more orders, then their draw.
    void GrowBoard(int n);
    void FlashGauges();
    // `n` new orders for empty slots, fewer when the draw runs dry.
    std::vector<OrderPtr> DrawOrders(int n);
    // A draw avoiding `exclude`, else one without it (the board keeps its size).
    OrderPtr DrawReplacing(const std::vector<int>* exclude);
    engine::Routine ContinuouslyIncreaseOrders(std::vector<OrderPtr> orders, bool isdic);
    engine::Routine RemoveAllOrders();
    // The saved board and the records become `orders`, in that order;
    // false (logged, nothing changed) when there are none.
    bool ReplaceBoard(const std::vector<OrderPtr>& orders);
    // Each list row's content, top first.
    std::vector<engine::Node*> RowContents() const;

    engine::Tween slider_;
    engine::WaitSeconds _wait1{kWait1};
    engine::WaitSeconds _wait2{kWait2};
    engine::WaitEndOfFrame endOfFrame_;
};
