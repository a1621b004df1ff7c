#pragma once

#include <string>
#include <vector>

#include "economy/purchasing/StaffItem.h"
#include "economy/purchasing/StaffItemDragin.h"
#include "economy/purchasing/StaffShowItem.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "level/windows/HallWindowBase.h"

class MapCFGDataAsset;
class PurchasingCFGDataAsset;
class PurchasingCityModule;
class PurchasingDataAsset;
class PurchasingWindow;
class RecuitmentDataAsset_New;

// The staff window of a city's purchase: the recruited staff in a list,
// the slots they are sent in, and the promise they make. Confirming starts
// the purchase and uses the staff sent up for good.
class PuschasingStaffService : public HallWindowBase {
public:
    static constexpr int kSlotsFullTip = 20006;
    static constexpr int kNoStaffPlacedTip = 20007;
    static constexpr int kNoStaffTip = 20023;
    static constexpr int kCityText = 30022;
    static constexpr int kTimeText = 30023;
    static constexpr int kPromiseBeforeText = 30020;
    static constexpr int kPromiseAfterText = 30021;

    static void Describe(engine::Fields<PuschasingStaffService>& f);

    void SetCityModule(PurchasingCityModule* _cityModule);
    void Init(int _id, PurchasingWindow* _window);
    void ReleaseWindow() override;
    void CaptureWindow() override;

    void AddStaff(StaffItem* _item);
    void OverDothing(StaffItemDragin* _staffItem);
    void FLashInfo();
    int GetShowStaffCount() const;
    int GetBaseCount() const;

    void Btn_OneClickAdd();
    // Sends the staff in the slots; acts once per opening.
    void PurchasingCity();
    void Btn_GotoRecutitment();

    engine::Handle<engine::Text> _titleName;
    engine::Handle<engine::Text> _purchasingInfo;
    std::vector<engine::Handle<StaffShowItem>> _showStaffs;
    std::string _staffObj;  // template of a staff entry
    engine::Handle<engine::Node> _staffTransform;
    std::vector<engine::SpritePtr> _sps_Staff;  // by look id
    std::vector<std::string> _Dragins;          // figure templates, by look id
    engine::Handle<engine::Node> _iedlTran;
    engine::Handle<engine::Button> _comfirmButton;
    engine::Handle<engine::Button> _oneClickAdd;
    engine::Handle<engine::Node> _gotoRecuritment;
    engine::Handle<engine::Button> _gotoRecuritButton;
    int _maxStaffCount = 3;

    std::vector<engine::Handle<StaffItem>> _havedStaffs;
    engine::Handle<PurchasingCityModule> _tempModule;
    std::vector<engine::Handle<StaffItemDragin>> _unUseItems;
    std::vector<engine::Handle<StaffItemDragin>> _usingItems;
    std::string _purchasingCityName;
    std::string _purchasingTime;
    std::string _purchasingEffectiveness;
    RecuitmentDataAsset_New* _recruitmentData = nullptr;
    const PurchasingCFGDataAsset* _purchasingCfgData = nullptr;
    PurchasingDataAsset* _purchasingData = nullptr;
    const MapCFGDataAsset* _mapCfgData = nullptr;
    engine::Handle<PurchasingWindow> _purchasingWindow;

private:
    StaffItemDragin* BuildStaffDragin(int look);

    int cityID_ = -1;
    bool confirmed_ = false;
};
