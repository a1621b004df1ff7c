#pragma once

#include "economy/warehouse/WareHourseDeleteWindow.h"
#include "economy/warehouse/WareHoursePagesHelper.h"
#include "economy/warehouse/WareHourseWoodInfoService.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "level/windows/HallWindowBase.h"

class MapCFGDataAsset;
class SpecialtyCFGDataAsset;
class WareHourseCFGDataAsset;
class WareHourseDataAsset;
class WareWoodModule;

// The warehouse: the stored goods page by page, the selected good's info,
// selling one good, the clearance sale of every good no order needs (after
// a rewarded ad) and the level upgrade for gold.
class WareHourseWindow : public HallWindowBase {
public:
    static void Describe(engine::Fields<WareHourseWindow>& f);

    void InitWindow() override;
    void ReleaseWindow() override;
    void CaptureWindow() override;

    // After a sale: the info cleared, the pages refilled (the first good
    // selected again), the level and fill shown anew.
    void FlashWareHourse();
    void SetWoodInfo(int _woodId, WareWoodModule* _module);
    void ClearWoodInfo();
    void SetGoldVaule();
    // Counts the window's gold up by `_changecount` in 0.3 s.
    void ShowWareHourseGoldValue(int _changecount);
    void FlashLevelAndCount();

    // The upgrade prompt and its confirmation.
    void Btn_LevelUp();
    void ConfirmLevelUp();
    // The clearance sale: its prompt, and the sale once the ad paid out.
    void Btn_OneKeySell();
    void OneKeySellAfterAd(bool success);
    // The info panel's sell button.
    void OpenDeleteWindow();

    WareHourseDataAsset* WareHourseData() const { return _wareHourseData; }

    engine::Handle<WareHoursePagesHelper> _helper;
    engine::Handle<engine::Text> _titleLevel;
    engine::Handle<engine::Text> _nextLevelInfo;
    engine::Handle<engine::Text> _nextLevelCost;
    engine::Handle<engine::Text> _countRatio;
    engine::Handle<engine::Image> _countRatioVisualization;
    engine::Handle<engine::Node> _fullSlider;
    engine::Handle<WareHourseWoodInfoService> _WoodInfo;
    engine::Handle<engine::Button> _levelButton;
    engine::Handle<engine::Button> _oneKeySellButton;
    engine::Handle<WareHourseDeleteWindow> _HourseDeleteWindow;
    engine::Handle<engine::Text> _goldValue;

    WareHourseDataAsset* _wareHourseData = nullptr;
    WareHourseCFGDataAsset* _hourseCfgData = nullptr;
    SpecialtyCFGDataAsset* _specialtyCfgData = nullptr;
    MapCFGDataAsset* _mapCfgData = nullptr;
    engine::Handle<WareWoodModule> _tempModule;
    int _curGoldVlaue = 0;

private:
    void TakeData();
    engine::Tween fill_;
    engine::Tween goldCount_;
};
