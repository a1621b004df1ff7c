#pragma once

#include <vector>

#include "economy/purchasing/InsufficientBackpackWindow.h"
#include "economy/purchasing/OneClickReceiptWindow.h"
#include "economy/purchasing/PurchasingCityScrollViewHelper.h"
#include "economy/purchasing/PurchasingPageService.h"
#include "economy/purchasing/PuschasingStaffService.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/windows/HallWindowBase.h"

class HallDataAsset;
class MapCFGDataAsset;
class PurchasingCFGDataAsset;
class PurchasingDataAsset;
class WareHourseDataAsset;

// City purchasing: a row per unlocked city to send staff, speed up and
// receive, the receipt of every finished city at once, and the warehouse's
// fill. Its child windows are the staff, receipt and overflow windows.
class PurchasingWindow : public HallWindowBase {
public:
    static constexpr int kNothingToReceiveTip = 20004;

    static void Describe(engine::Fields<PurchasingWindow>& f);

    void InitWindow() override;
    void ReleaseWindow() override;
    void CaptureWindow() override;

    void SingleGetWoods(int _cityID);
    void OneClickGetAllWoods();
    // Every row the receipt took goes back to UnLock.
    void ChnageAllCompleteCity();
    void FlahsWareInfo();
    // Units one staff member brings in the city after `_allcount` purchases.
    static int GetBaseCount(int _allcount, int _cityID);

    engine::Handle<PurchasingCityScrollViewHelper> _helper;
    std::vector<engine::Handle<PurchasingPageService>> _pages;
    engine::Handle<engine::Button> _oneClickButton;
    engine::Handle<OneClickReceiptWindow> _oneClickReceiptWindow;
    engine::Handle<InsufficientBackpackWindow> _insufficientBackpackWindow;
    engine::Handle<PuschasingStaffService> _puschasingStaffService;
    engine::Handle<engine::Image> _slider;
    engine::Handle<engine::Text> _sliderinfo;
    engine::Handle<engine::Text> _levleInfo;
    engine::Handle<engine::Node> _fullSlider;
    engine::Handle<engine::Node> _openObj;
    engine::Handle<engine::Node> _closeObj;

    PurchasingDataAsset* _purchasingData = nullptr;
    std::vector<engine::Handle<PurchasingCityModule>> _allConpleteModule;
    WareHourseDataAsset* _hourseDataAsset = nullptr;
    const MapCFGDataAsset* _MapCfgDataAsset = nullptr;
    HallDataAsset* _HallDataAsset = nullptr;
    const PurchasingCFGDataAsset* _purchasingCfgData = nullptr;

private:
    // Takes the live save parts and tables (also before a first opening).
    bool TakeData();
    void CloseChildren(bool staffToo);

    engine::Tween sliderTween_;
};
