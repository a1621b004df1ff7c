#pragma once

#include <string>
#include <vector>

#include "economy/purchasing/RemainingItem.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "level/windows/HallWindowBase.h"

class PurchasingDataAsset;
class PurchasingWindow;
class WareHourseCFGDataAsset;
class WareHourseDataAsset;

// The received goods that did not fit: stuffed in past the capacity after
// an ad (or a free use), or given up by closing. The purchases are
// finished either way.
class InsufficientBackpackWindow : public HallWindowBase {
public:
    static constexpr int kStoredTip = 20016;

    static void Describe(engine::Fields<InsufficientBackpackWindow>& f);

    void InitData(const std::vector<int>& _iids, const std::vector<int>& _ccounts,
                  PurchasingWindow* _window, WareHourseDataAsset* _data);
    void CloseWindow() override;
    void InitWindow() override;
    void ReleaseWindow() override;
    void CaptureWindow() override;
    void Btn_ForciblyStuffIn();

    bool IsOpenWindow() const { return _isOpenWindow; }
    void SetIsOpenWindow(bool v) { _isOpenWindow = v; }

    engine::Handle<engine::Button> _confirmButton;
    std::string _remainingObj;  // row template
    engine::Handle<engine::Node> _parentItem;
    engine::Handle<engine::Node> _adTvImage;
    std::vector<engine::Handle<RemainingItem>> _Items;
    engine::Handle<PurchasingWindow> _purchasingWindow;
    WareHourseDataAsset* _wareHourseData = nullptr;
    const WareHourseCFGDataAsset* _hourseCfgData = nullptr;
    PurchasingDataAsset* _purchasingData = nullptr;
    bool _isViewAD = false;
    bool _isOpenWindow = false;
    std::vector<int> _ids;
    std::vector<int> _counts;

private:
    void StuffIn();
    // The receipt window behind this one closes with it.
    void CloseReceiptWindow();

    // One stuff-in per opening, and no second ad while one plays.
    bool stuffed_ = false;
    bool adPending_ = false;
};
