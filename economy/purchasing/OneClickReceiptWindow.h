#pragma once

#include <string>
#include <vector>

#include "economy/purchasing/CityWoodsItem.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/windows/HallWindowBase.h"

class PurchasingDataAsset;
class PurchasingWindow;
class WareHourseDataAsset;

// The goods of the finished purchases being received, one row per city.
// Confirming stores what fits and hands the rest to the overflow window.
class OneClickReceiptWindow : public HallWindowBase {
public:
    static constexpr int kStoredTip = 20016;

    static void Describe(engine::Fields<OneClickReceiptWindow>& f);

    void InitData(const std::vector<int>& _completedcity, PurchasingDataAsset* _data,
                  PurchasingWindow* _window);
    void ReleaseWindow() override;
    void CaptureWindow() override;
    // Acts once per opening.
    void Btn_ReceiptInspection();

    engine::Handle<engine::Button> _confirmButton;
    std::string _completedCityObj;  // row template
    engine::Handle<engine::Node> _objParentTransform;
    std::vector<engine::Handle<CityWoodsItem>> _completedCityWoodsItems;
    std::vector<int> _tempList;
    std::vector<int> _ids;
    std::vector<int> _counts;
    WareHourseDataAsset* _wareHourseData = nullptr;
    PurchasingDataAsset* _purchasingData = nullptr;
    engine::Handle<PurchasingWindow> _purchasingWindow;

private:
    bool confirmed_ = false;
};
