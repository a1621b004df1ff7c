/*
 * Shows one wanted good of an order cell and opens a timed bubble about it when tapped. Init
 * resets the slot to empty and hidden, and SetData fills it and makes it clickable. A tap goes
 * through Btn_Click, which closes the bubble the cell opened last before PlayShow opens this one.
 * _is_show and _is_close guard against opening twice, and both ways of closing end in Closed,
 * which resets them.
 */
#include "economy/orders/OrderWantItem.h"

#include "data/CFGMananger.h"
#include "data/DynamicTexts.h"
#include "data/SpecialtyCFG.h"
#include "economy/common/EconomyUi.h"
#include "economy/orders/OrderWindowItem.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Guard.h"
#include "engine/tween/NodeTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/SrpiteLoadAsyncExtension.h"

void OrderWantItem::Describe(engine::Fields<OrderWantItem>& f) {
    using F = OrderWantItem;
    f.Field("_sourceImg", &F::_sourceImg);
    f.Field("_selectImg", &F::_selectImg);
    f.Field("_schedule", &F::_schedule);
    f.Field("_NicerOutline", &F::_NicerOutline);
    f.Field("_clickButton", &F::_clickButton);
    f.Field("_introductionInfo", &F::_introductionInfo);
    f.Field("_introductionTrna", &F::_introductionTrna);
    f.Field("_Horizontal", &F::_Horizontal);
    f.Field("_woodID", &F::_woodID);
    f.Field("_isCompleted", &F::_isCompleted);
}

namespace {

constexpr int kNameText = 30017;
constexpr int kCityText = 30018;
const engine::Color kHeldOutline{13 / 255.0f, 89 / 255.0f, 0, 1};
const engine::Color kMissingOutline{193 / 255.0f, 13 / 255.0f, 0, 1};

}  // namespace

void OrderWantItem::Init(OrderWindowItem* item) {
    _woodID = -1;
    _isCompleted = false;
    _iscnaShow = false;
    _WindowItem = item;
    // The handler is replaced rather than added, so running Init again does not make one tap count
    // twice.
    if (engine::Button* b = _clickButton.Get())
        b->Clicked().Replace(engine::Guard(this, [this] { Btn_Click(); }));
    _orderWindow = item ? item->_orderWindow : engine::Handle<OrderWindow>();
    HideItem();
    HideSelectImg();
    _is_show = false;
    _is_close = true;
    if (engine::Node* bubble = _introductionTrna.Get()) bubble->SetLocalScale({0, 0, 0});
}

void OrderWantItem::SetData(int wantitemid, const std::string& sche, bool complete) {
    ShowItem();
    _woodID = wantitemid;
    SrpiteLoadAsyncExtension::SetSpecialtySpriteAsync(_sourceImg.Get(), wantitemid);
    EconomyUi::SetText(_schedule.Get(), sche);
    _iscnaShow = true;
    if (engine::Text* label = _NicerOutline.Get()) {
        label->SetOutline(true);
        label->SetOutlineColor(complete ? kHeldOutline : kMissingOutline);
    }
    _isCompleted = complete;
}

void OrderWantItem::ShowItem() {
    EconomyUi::SetScale(_sourceImg, 1);
    EconomyUi::SetScale(_schedule, 1);
}

void OrderWantItem::HideItem() {
    EconomyUi::SetScale(_sourceImg, 0);
    EconomyUi::SetScale(_schedule, 0);
}

void OrderWantItem::ShowSelectImg() {
    EconomyUi::SetScale(_selectImg, 1);
}

void OrderWantItem::HideSelectImg() {
    EconomyUi::SetScale(_selectImg, 0);
}

void OrderWantItem::Btn_Click() {
    engine::Image* picture = _sourceImg.Get();
    // Taps are ignored until SetData has filled the slot, and while the picture is not active in
    // the scene.
    if (!_iscnaShow || _woodID == -1 || !picture || !picture->GetNode()->ActiveInHierarchy())
        return;
    CFGMananger* cfg = CFGMananger::Instance();
    SpecialtyCFGDataAsset* goods = cfg ? cfg->GetGameCFG<SpecialtyCFGDataAsset>() : nullptr;
    const SpecialtyCFG* good = goods ? goods->GetSpeicialtyInfo(_woodID) : nullptr;
    if (!good) return;
    const LocalizedTexts t = DynamicTexts({kNameText, kCityText});
    EconomyUi::SetText(_introductionInfo.Get(),
                       EconomyUi::TextAt(t, 0) + good->specialtyName + "\n" +
                           EconomyUi::TextAt(t, 1) + CityDisplayName(good->cityBelongSpecialty),
                       t.font);
    OrderWindowItem* cell = _WindowItem.Get();
    if (!cell) {
        PlayShow();
        return;
    }
    // The cell keeps one open bubble at a time. The remembered good can be this one: its bubble is
    // then sent back and opened again.
    if (OrderWantItem* shown = cell->_tempItem.Get()) shown->PlayBack(0);
    cell->_tempItem = this;
    PlayShow();
}

void OrderWantItem::Closed() {
    _is_show = false;
    _is_close = true;
    HideSelectImg();
}

void OrderWantItem::PlayShow() {
    // The pending hide is finished, not just dropped, so that Closed can reset the flags tested
    // next; otherwise a repeated tap would return here with the bubble still marked as shown.
    if (_hideTween.IsActive()) _hideTween.Kill(true);
    if (_is_show || !_is_close) return;
    engine::Node* bubble = _introductionTrna.Get();
    // Checked before the flags change, so a slot without a bubble node is not left marked as
    // shown.
    if (!bubble) return;
    ShowSelectImg();
    _is_show = true;
    _is_close = false;
    // The bubble grows for 0.25 s, holds for 3 s and shrinks for 0.25 s, so it closes by itself
    // after 3.5 s.
    _showTween =
        engine::tween::NewSequence()
            .Append(
                engine::tween::ScaleTo(bubble, 1, kBubbleSeconds).SetEase(engine::Ease::OutBack))
            .AppendInterval(kBubbleHold)
            .Append(engine::tween::ScaleTo(bubble, 0, kBubbleSeconds).SetEase(engine::Ease::InBack))
            .OnComplete([this] { Closed(); })
            .SetTarget(this);
}

void OrderWantItem::PlayBack(float delayTime) {
    // The show sequence is dropped without completing, or its own shrink would compete with the
    // hide below. Closed then runs from the hide, after delayTime plus the shrink.
    if (_showTween.IsActive()) _showTween.Kill();
    engine::Node* bubble = _introductionTrna.Get();
    if (!bubble) return;
    _hideTween = engine::tween::ScaleTo(bubble, 0, kBubbleSeconds)
                     .SetEase(engine::Ease::InBack)
                     .SetDelay(delayTime)
                     .OnComplete([this] { Closed(); })
                     .SetTarget(this);
}

void OrderWantItem::FlashHorizontal() {
    if (engine::RowLayout* row = _Horizontal.Get()) {
        // The row's values stay as they are; switching it off and on is meant to make it arrange
        // its children anew.
        row->SetEnabled(false);
        row->SetEnabled(true);
    }
}

QV_COMPONENT(OrderWantItem);
