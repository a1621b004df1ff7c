/*
 * Redraws the warehouse gauge from the saved stock: the used and total figures, the bar and the
 * marker for a full store. FlashInfo does nothing until save data is available.
 */
#include "economy/orders/OrderWareHourseShow.h"

#include "data/DataManager.h"
#include "data/DynamicTexts.h"
#include "data/WareHourseDataAsset.h"
#include "economy/common/EconomyUi.h"
#include "engine/content/ComponentTypes.h"
#include "engine/ui/UiTweens.h"
#include "foundation/PXUtils.h"

void OrderWareHourseShow::Describe(engine::Fields<OrderWareHourseShow>& f) {
    using F = OrderWareHourseShow;
    f.Field("_slider", &F::_slider);
    f.Field("_sliderinfo", &F::_sliderinfo);
    f.Field("_fullSlider", &F::_fullSlider);
}

void OrderWareHourseShow::FlashInfo() {
    if (!_hourseDataAsset)
        if (DataManager* data = DataManager::Instance())
            _hourseDataAsset = &data->localSaveStruct.WareHourseDataAsset;
    if (!_hourseDataAsset) return;
    const int used = _hourseDataAsset->WarehourseUseCount();
    const int capacity = _hourseDataAsset->WarehourseCount();
    const LocalizedText head = DynamicText(EconomyUi::kCapacityText);
    EconomyUi::SetText(
        _sliderinfo.Get(),
        head.text + PXUtils::ConventUnits_K_1(used) + "/" + PXUtils::ConventUnits_K_1(capacity),
        head.font);
    if (engine::Image* fill = _slider.Get()) {
        // The previous fill is stopped first, so that two quick refreshes do not both drive the
        // bar.
        fill_.Kill();
        // With 30 of 120 units the bar runs to 0.25. A capacity of zero counts as full, which
        // avoids the division and agrees with the marker below.
        fill_ = engine::tween::FillTo(fill, capacity > 0 ? static_cast<float>(used) / capacity : 1,
                                      kFillSeconds)
                    .SetTarget(this);
    }
    if (engine::Node* full = _fullSlider.Get()) full->SetActive(used >= capacity);
}

QV_COMPONENT(OrderWareHourseShow);
