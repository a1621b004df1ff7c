#pragma once

#include <vector>

#include "data/LevelData.h"
#include "data/LevelDataAsset.h"
#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Node.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "hall/map/LevleAssetDownLoader.h"
#include "hall/map/LevleModuleState.h"

class ChooseLevelSvrollViewHelper;
class CityCFGDataAsset;
class HallDataAsset;
class MapCFG;
class MapCFGDataAsset;
class PlayerDataAsset;

// One city on the hall's city map, with three faces: not open (beyond the
// server's shown count), locked (unlocked for gold once the previous city
// is) and unlocked (exploration, the purchasing marker, the reward box and
// the way into the city). City 0's tile is part of the scene and is
// unlocked in every save; the others are made from a template by the map.
class LevleModuelService : public engine::Behaviour {
public:
    static void Describe(engine::Fields<LevleModuelService>& f);

    // Sets up a tile made from the template: its city, its pictures and the
    // map's scroll view (which the unlock scrolls).
    void ModuleStart(int cityid, ChooseLevelSvrollViewHelper* helper);
    // (Re)draws the tile from the save.
    void InitCityModule();
    // The unlock buttons: usable on the next city to unlock and on every
    // unlocked one.
    void CheckUnlockButtonShow();
    // The cost texts and whether the gold suffices.
    void FlashBtnState();

    // Opens the city: its content first when missing, then the level choice.
    void Btn_Click();
    // Asks before unlocking for gold.
    void Btn_UnlodkCity();
    void UnlockCity(int cost);
    void ChangeState(LevleModuleState state);

    // The reward box: moved on by the souvenirs got, redrawn from the save.
    void CheckState();
    void ChangeRewardState(RewardBoxState state);
    // Only a full, unclaimed box pays: a claimed one never pays again.
    bool IsCanGetReward() const { return _curboxState == RewardBoxState::Unaccalimed; }
    void GetReward();

    int _cityID = 0;
    LevleModuleState _levleModuleState = LevleModuleState::Lock;
    RewardBoxState _curboxState = RewardBoxState::ConditionsNotMet;
    engine::Handle<engine::Node> _lockObj, _unLockObj, _noOpenObj;
    engine::Handle<engine::Button> _clickButton;
    engine::Handle<engine::Button> _unlockButton, _unlockButton1;
    engine::Handle<engine::Text> _unlockConst;
    engine::Handle<engine::Node> _unlockImg;
    engine::Handle<engine::Text> _unlockImageValue;
    engine::Handle<engine::Node> _zhehzao;
    engine::Handle<engine::Image> _explorVlaue;
    engine::Handle<engine::Text> _explorratio;
    engine::Handle<engine::UiRect> _openTrna;
    int _minValueOpenPurchasing = 0;  // marker X on the empty bar
    int _maxValueOpenPurchasing = 0;  // and on the full bar
    engine::Handle<engine::Text> _purchsingTioajian;
    // By index: 0 purchasing not open, 1 open.
    std::vector<engine::Handle<engine::Node>> _openPurchasingState;
    // Box look and caption by index: 0 not full, 1 claimable, 2 taken.
    std::vector<engine::Handle<engine::Node>> _boxSatate, _boxInfoState;
    engine::Handle<engine::Button> _getRewardButton, _getRewardButtonclose;
    engine::Handle<engine::Text> _titleName, _titleCityName;
    engine::Handle<engine::Text> _unlockTitleName, _unlocktitleCityName;
    engine::Handle<engine::Image> _mainBg, _mainBgLock, _downloadBg;
    engine::Handle<LevleAssetDownLoader> _DownLoader;
    // Unset on city 0's tile, which never unlocks.
    engine::Handle<ChooseLevelSvrollViewHelper> _Helper;

    HallDataAsset* _hallData = nullptr;
    LevelDataPtr _levelData;
    PlayerDataAsset* _playerDataAsset = nullptr;
    CityCFGDataAsset* _cityCfgData = nullptr;
    MapCFGDataAsset* _mapCfg = nullptr;

private:
    bool TakeData();
    const MapCFG* MapRow() const;
    int UnlockCost() const;
    int Gold() const;
    int CityRowCount() const;
    bool IsUnlocked(int cityID) const;
    void FlashState();
    void SetTitle();
    void FlasgExplorValue();
    void FlashOpenPurchsingValue();
    void ShowFlashAllOrders();
    void OpenLevelChoose();

    engine::Tween unlockButtonTween_;
    engine::Tween explorTween_;
    engine::Tween markerTween_;
};
