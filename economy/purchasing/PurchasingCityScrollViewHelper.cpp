/*
 * Slides the scroll content sideways to the chosen page and lights the matching mark. OnCreate has
 * to find the content first; without it only the marks change.
 */
#include "economy/purchasing/PurchasingCityScrollViewHelper.h"

#include "engine/content/ComponentTypes.h"
#include "engine/ui/UiTweens.h"

void PurchasingCityScrollViewHelper::Describe(engine::Fields<PurchasingCityScrollViewHelper>& f) {
    using H = PurchasingCityScrollViewHelper;
    f.Field("_scrollbar", &H::_scrollbar);
    f.Field("_tips", &H::_tips);
    f.Field("_screenWidth", &H::_screenWidth);
}

void PurchasingCityScrollViewHelper::OnCreate() {
    if (engine::ScrollView* scroll = _scrollbar.Get()) _scrollRec = scroll->Content();
}

void PurchasingCityScrollViewHelper::FlashCurIndex(int _indexTo) {
    _curIndex = _indexTo;
    if (engine::UiRect* content = _scrollRec.Get()) {
        move_.Kill();
        // Pages lie side by side, so page 2 at width 1080 puts the content at x = -2160. A slide
        // still running is stopped first, so that two never pull at once.
        move_ = engine::tween::AnchoredXTo(content, -(_screenWidth * static_cast<float>(_indexTo)),
                                           0.2f);
    }
    for (size_t i = 0; i < _tips.size(); ++i) {
        engine::Node* mark = _tips[i].Get();
        if (mark && mark->ChildCount() > 0)
            mark->GetChild(0)->SetActive(static_cast<int>(i) == _curIndex);
    }
}

QV_COMPONENT(PurchasingCityScrollViewHelper);
