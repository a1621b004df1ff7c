#pragma once

#include "economy/warehouse/WareHourseDeleteButton.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "level/windows/HallWindowBase.h"

class SpecialtyCFGDataAsset;
class WareHourseDataAsset;
class WareHourseWindow;
class WareWoodModule;

// The warehouse's sell window, a child of the warehouse window: sells a
// chosen number of units of one good for gold. The count stays within 0 and
// the units stored.
class WareHourseDeleteWindow : public HallWindowBase {
public:
    static void Describe(engine::Fields<WareHourseDeleteWindow>& f);

    void InitWindow() override;
    void ReleaseWindow() override;
    void CaptureWindow() override;

    // Opens for a cell; with none, tip 20014 and stays closed.
    void ShowModuleInfo(WareWoodModule* _module);
    void FlashInfo();
    void Btn_Add();
    void Btn_Slow();
    // The entry's text as a count within 0 and the units of the cell.
    void OnInputEnd(const std::string& text);
    void Btn_Delete();
    // The coin hidden at its start point.
    void ResetGoldEffect();
    // The coin shown, flown to its parent's origin in 0.6 s, then hidden.
    void FlyGoldEffect();
    int SellPrice() const;

    engine::Handle<engine::Image> _sourcesImg;
    engine::Handle<engine::Text> _itemCount;
    engine::Handle<engine::TextField> _InputField;
    engine::Handle<WareHourseDeleteButton> _addButton;
    engine::Handle<WareHourseDeleteButton> _slowButton;
    engine::Handle<engine::Node> _addUnclick;
    engine::Handle<engine::Node> _slowUnclick;
    engine::Handle<engine::Button> _deleteButton;
    engine::Handle<engine::Text> _rewardCount;
    engine::Handle<engine::Text> _goldText;
    engine::Handle<engine::Node> _goldEffect;
    engine::Handle<engine::Node> _goldTrna;

    engine::Handle<WareWoodModule> _tempMoudle;
    int _deleteCount = 0;
    WareHourseDataAsset* _WareHourseDataAsset = nullptr;
    SpecialtyCFGDataAsset* _specialtyCfgData = nullptr;
    // The warehouse window this one belongs to (its parent).
    engine::Handle<WareHourseWindow> _hourseWindow;

private:
    int CellCount() const;
    engine::Tween coinFly_;
};
