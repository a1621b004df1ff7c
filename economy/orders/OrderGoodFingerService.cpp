/*
 * Turns delivered orders into thumbs, thumbs into levels and levels into extra order slots.
 * TriggerUpgrad is the main path: it draws once per order, refreshes the bar and, when the next
 * row's need is met, has the order window add slots and then raises the level. Level and count are
 * changed directly in the saved board, while needs and rewards come from the config table. The
 * level is the index of the last row reached, so -1 means none and level + 1 is the row being
 * worked towards. Init must run first to fetch both sources.
 */
#include "economy/orders/OrderGoodFingerService.h"

#include <algorithm>
#include <string>

#include "data/CFGMananger.h"
#include "data/DataManager.h"
#include "data/OrderDataAsset.h"
#include "economy/common/EconomyUi.h"
#include "economy/orders/OrderGoodFingerAni.h"
#include "economy/orders/OrderWindow.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/ui/UiTweens.h"
#include "foundation/ExpandCommon.h"

void OrderGoodFingerService::Describe(engine::Fields<OrderGoodFingerService>& f) {
    using F = OrderGoodFingerService;
    f.Field("_slider", &F::_slider);
    f.Field("_ratio", &F::_ratio);
    f.Field("_clickFingerButton", &F::_clickFingerButton);
    f.Field("_goodFingerAni", &F::_goodFingerAni);
    f.Field("_isClickFinger", &F::_isClickFinger);
    f.Field("_isShowFingerInfo", &F::_isShowFingerInfo);
}

void OrderGoodFingerService::Init(OrderWindow* order) {
    if (engine::Button* b = _clickFingerButton.Get())
        b->Clicked().Replace(engine::Guard(this, [this] { Btn_CLickFinger(); }));
    // Points into the save data instead of copying it, so later changes to level and count land
    // there directly.
    if (!_OrderDataAsset)
        if (DataManager* data = DataManager::Instance())
            _OrderDataAsset = &data->localSaveStruct.OrderDataAsset;
    CFGMananger* cfg = CFGMananger::Instance();
    _fingerCfgDataAsset = cfg ? cfg->GetGameCFG<GoodFingerCFGDataAsset>() : nullptr;
    if (!_fingerCfgDataAsset) engine::Log::Error("OrderGoodFingerService: 没有好评配置");
    // Reads the config fetched just above; without one the list becomes {0, 1}, which leaves no
    // chance of a thumb.
    ProblityListInit();
    _orderWindow = order;
    FlashData();
    _isClickFinger = true;
    _isShowFingerInfo = false;
}

void OrderGoodFingerService::ProblityListInit() {
    // Index 0 is the thumb and index 1 the miss: a probability of 0.3 gives {0.3, 0.7}.
    const float p = _fingerCfgDataAsset ? _fingerCfgDataAsset->_goodFingerProbability : 0;
    _problitys = {p, 1 - p};
    _addType = _fingerCfgDataAsset ? _fingerCfgDataAsset->_goodFingerAddType
                                   : GoodFingerAddType::Accumulate;
}

int OrderGoodFingerService::Rows() const {
    return _fingerCfgDataAsset ? static_cast<int>(_fingerCfgDataAsset->_fingerCfgs.size()) : 0;
}

const GoodFingerCountCFG* OrderGoodFingerService::Row(int k) const {
    if (k < 0 || k >= Rows()) return nullptr;
    return &_fingerCfgDataAsset->_fingerCfgs[static_cast<size_t>(k)];
}

// With three rows, level 2 is full. An empty table puts the limit at -1, so even level -1 counts
// as full.
bool OrderGoodFingerService::CheckCurLevleIsFull() const {
    return _OrderDataAsset && _OrderDataAsset->getCurFingerCountLevle >= Rows() - 1;
}

// At the last level there is no next row, so the answer is false whatever the count.
bool OrderGoodFingerService::BoolIsFingerCountFull() const {
    if (!_OrderDataAsset) return false;
    const GoodFingerCountCFG* next = Row(_OrderDataAsset->getCurFingerCountLevle + 1);
    return next && _OrderDataAsset->curGetGoodFingerCount >= next->_goodFingerCount;
}

int OrderGoodFingerService::GetCurLevelAddCount() const {
    const GoodFingerCountCFG* next =
        _OrderDataAsset ? Row(_OrderDataAsset->getCurFingerCountLevle + 1) : nullptr;
    return next ? next->_addOrderCount : 0;
}

void OrderGoodFingerService::FillTo(float value) {
    engine::Image* slider = _slider.Get();
    if (!slider) return;
    // Stops a fill still running, so two tweens do not drive the same image.
    fill_.Kill();
    fill_ = engine::tween::FillTo(slider, value, kSliderSeconds).SetTarget(this);
}

void OrderGoodFingerService::FlashData() {
    if (!_OrderDataAsset) return;
    const int level = _OrderDataAsset->getCurFingerCountLevle;
    // At the last level the need stands on both sides, such as 20/20, whatever the real count is.
    if (CheckCurLevleIsFull()) {
        // A table without rows has no last level to show.
        const GoodFingerCountCFG* last = Row(std::max(level, 0));
        const std::string need = last ? std::to_string(last->_goodFingerCount) : "0";
        EconomyUi::SetText(_ratio.Get(), need + "/" + need);
        FillTo(1);
        return;
    }
    const GoodFingerCountCFG* next = Row(level + 1);
    const int count = _OrderDataAsset->curGetGoodFingerCount;
    const int need = next ? next->_goodFingerCount : 0;
    EconomyUi::SetText(_ratio.Get(), std::to_string(count) + "/" + std::to_string(need));
    // The cast keeps the fraction: 2 of 5 fills 0.4, where integer division would give 0. A need
    // of 0 shows a full bar.
    FillTo(need > 0 ? static_cast<float>(count) / need : 1);
}

void OrderGoodFingerService::AddOneGoodFinger() {
    if (ExpandCommon::RadomForProbability(_problitys) != 0) return;
    if (OrderGoodFingerAni* ani = _goodFingerAni.Get()) ani->PlayPraiseAni();
    if (_OrderDataAsset) ++_OrderDataAsset->curGetGoodFingerCount;
}

void OrderGoodFingerService::AddOneOrderCount(int count) {
    if (_orderWindow) _orderWindow->SatrtAddOrder(count);
}

void OrderGoodFingerService::TriggerUpgrad(int count) {
    if (!_OrderDataAsset || CheckCurLevleIsFull()) return;
    for (int i = 0; i < count; ++i) AddOneGoodFinger();
    FlashData();
    if (!BoolIsFingerCountFull()) return;
    // One level at most per delivery, however many thumbs came.
    AddOneOrderCount(GetCurLevelAddCount());
    // Has to follow the reward above: GetCurLevelAddCount reads row level + 1, so after the
    // upgrade it would return the slots of the row beyond.
    UpgradeGoodFingerLevle();
}

void OrderGoodFingerService::UpgradeGoodFingerLevle() {
    if (!_OrderDataAsset) return;
    // Total starts each level from zero and drops any surplus. Accumulate keeps the count, so 5
    // thumbs after a need of 3 show as 5/8 when the next need is 8.
    if (_addType == GoodFingerAddType::Total) _OrderDataAsset->curGetGoodFingerCount = 0;
    int& level = _OrderDataAsset->getCurFingerCountLevle;
    if (level < Rows() - 1) {
        ++level;
        EconomyUi::Event("dd_dzdj", std::to_string(level));
    } else {
        // Pulls a level beyond the table back to its last row.
        level = Rows() - 1;
    }
    FlashData();
}

int OrderGoodFingerService::GetGoodFingerFullOrderCount() const {
    const int level = _OrderDataAsset ? _OrderDataAsset->getCurFingerCountLevle : -1;
    int count = kBaseOrderCount;
    // Sums the rows already reached: at level 1, with rows adding 2 and 3, the result is 10 + 2 +
    // 3 = 15; at level -1 it stays 10.
    for (int k = 0; k <= level; ++k)
        if (const GoodFingerCountCFG* row = Row(k)) count += row->_addOrderCount;
    return count;
}

void OrderGoodFingerService::FlashGoodFingerCount() {
    if (_addType == GoodFingerAddType::Total && _OrderDataAsset)
        _OrderDataAsset->curGetGoodFingerCount = 0;
}

void OrderGoodFingerService::Btn_CLickFinger() {
    engine::Log::Info("点击");
    if (!_isClickFinger) return;
    // Blocks further clicks until one of the callbacks below sets it back, so a half-open panel is
    // not restarted.
    _isClickFinger = false;
    OrderGoodFingerAni* ani = _goodFingerAni.Get();
    const auto hidden = engine::Guard(this, [this] {
        _isClickFinger = true;
        _isShowFingerInfo = false;
    });
    // With no animation nothing would call back later, so the flags are reset here; otherwise the
    // button would stay blocked.
    if (!ani) {
        hidden();
        return;
    }
    if (_isShowFingerInfo) {
        ani->PlayBack(hidden);
    } else {
        // Passing hidden as the second action means that a panel folding by itself after the hold
        // clears _isShowFingerInfo too.
        ani->PlayShow(engine::Guard(this,
                                    [this] {
                                        _isClickFinger = true;
                                        _isShowFingerInfo = true;
                                    }),
                      hidden);
    }
}

QV_COMPONENT(OrderGoodFingerService);
