#pragma once

#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "hall/map/CollectInfoTC_Hall.h"
#include "hall/map/LevelChoose_SouvenirItem.h"
#include "hall/map/LevelChoose_SpecialCollectItem.h"
#include "hall/map/LevelChoose_WarehourseNoSpace.h"
#include "hall/map/SouInfoTC_Hall.h"
#include "level/windows/HallWindowBase.h"

class HallDataAsset;
class MapCFGDataAsset;
class WareHourseDataAsset;

// A city's level choice: its name, its 8 special products and its
// souvenirs (got, or dark and behind), a line about its purchasing, and the
// enter button: warehouse warning, then one stamina point and the city's
// scene.
class LevelChooseWindow : public HallWindowBase {
public:
    static constexpr int kSpecialCount = 8;
    static constexpr int kSouvenirsPerCity = 15;
    static constexpr int kFootBeforeText = 30047;
    static constexpr int kFootAfterText = 30048;
    static constexpr int kFootTipText = 30049;

    static void Describe(engine::Fields<LevelChooseWindow>& f);

    // Shows the window for a city (the city tile, the order board).
    void OpenWinow(int levelID);
    void InitWindow() override;
    // The enter button: the warehouse warning when few slots are free.
    void BtnClick_EnterGame();
    // One stamina point, then the city's scene; acts once until the scene
    // changes, however often it is tapped.
    void EnterCheckWindow();
    void FlashFootInfo();

    int nowShowLevelID = -1;
    std::vector<engine::Handle<LevelChoose_SpecialCollectItem>> specialItem;
    std::vector<engine::Handle<LevelChoose_SouvenirItem>> souvenirItem;
    engine::Handle<CollectInfoTC_Hall> infoWindow;
    engine::Handle<SouInfoTC_Hall> souWindow;
    engine::Handle<engine::Text> _footInfo;
    engine::Handle<engine::Text> _titleName;
    engine::Handle<LevelChoose_WarehourseNoSpace> _levelChooseWarehourseNoSpace;
    int _wareHourseThreshold = 5;
    HallDataAsset* _hallData = nullptr;
    WareHourseDataAsset* _wareHourseDataAsset = nullptr;
    const MapCFGDataAsset* _mapCfg = nullptr;

private:
    void InitItems();

    bool entering_ = false;
};
