#pragma once

#include <vector>

#include "data/LevelDataAsset.h"
#include "data/PurchasingDataAsset.h"
#include "economy/purchasing/PuschasingShowItem.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/StampCountdown.h"

class MapCFG;
class PurchasingCFGDataAsset;
class PurchasingWindow;

// One city's row of the purchasing window: start a purchase with staff,
// speed a running one up, receive a finished one. The row draws the state
// of the city's record and drives its countdown.
class PurchasingCityModule : public engine::Behaviour {
public:
    static constexpr int kNoGoodsTip = 20010;
    static constexpr int kStateTextFirst = 30024;  // 30024..30028
    static constexpr int kStart = 0, kSpeedUp = 1, kReceive = 2;

    static void Describe(engine::Fields<PurchasingCityModule>& f);

    void InitCity(int cityID, PurchasingWindow* window);
    void ChangeState(PurchasingCityState _changestate);
    void FlashState();
    // Sets the stamp if none runs, then completes or counts down.
    void Puschasing();
    void SetPurchasingPersonCount(int _count, int _getcount);
    void AddPurchasingCount();

    void Btn_StartPurchasing();
    void Btn_AddSpeed();
    void Btn_Receive();

    // The city's record; null while the row is hidden.
    CityPurchasingData* ModuleData() const;
    int CityID() const { return _cityID; }
    PurchasingCityState State() const { return _purchasingCityState; }
    const StampCountdown& Countdown() const { return _timeTween; }

    engine::Handle<engine::Text> _titleName;
    engine::Handle<engine::Image> _purchasingCityBg;
    engine::Handle<engine::Text> _infomationText;
    engine::Handle<engine::Text> _timeTex;
    std::vector<engine::Handle<engine::Button>> _clickButtons;  // start, speed up, receive
    engine::Handle<engine::Node> _redPoint;
    engine::Handle<engine::Node> _adTvImage;
    engine::Handle<engine::Node> _unCompletedBg;
    engine::Handle<engine::Node> _completedBg;
    engine::Handle<engine::Image> _NicerOutline;  // its colour follows the state
    std::vector<engine::Color> _colors;           // UnLock, Speeding, Completed
    std::vector<engine::Handle<PuschasingShowItem>> _showItems;
    engine::Handle<engine::Node> _cityBg;
    engine::Handle<engine::Node> _lockObj;
    engine::Handle<engine::Node> _unLockObj;

    int _cityID = -1;
    PurchasingCityState _purchasingCityState = PurchasingCityState::Lock;
    int _dataIndex = -1;
    LevelDataPtr _levelData;
    const MapCFG* _mapCfg = nullptr;
    const PurchasingCFGDataAsset* _purchasingCfgData = nullptr;
    PurchasingDataAsset* _purchasingData = nullptr;
    engine::Handle<PurchasingWindow> _purchasingWindow;

private:
    void ShowGoods();
    void SetButtons(bool start, bool speedUp, bool receive);
    void SetOutline(size_t colour);
    // The speed-up itself: the stamp lowered by one purchase time.
    void AddSpeed();
    int PurchasingTime() const;

    StampCountdown _timeTween;
};
