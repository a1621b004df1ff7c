#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UiRect.h"
#include "hall/map/ChooseLevelSvrollViewHelper.h"
#include "hall/map/LevleModuelService.h"

// The city map page: one tile per city the server shows (and one not-open
// tile after them when the building flag is set), refreshed on every Init,
// and two one-time notices about the city just played: its purchasing has
// opened, or it has been fully explored.
class ChooseLevelsService : public engine::Behaviour {
public:
    static constexpr int kPurchasingNoticeText = 30000;
    static constexpr int kExploredNoticeText = 30001;

    static void Describe(engine::Fields<ChooseLevelsService>& f);

    // How many cities the map shows: the game's setting from the SDK, or
    // every city it can show before the SDK has answered.
    static int ShownCityCount();

    // (Re)builds and refreshes the map: the hall calls it at its start and
    // whenever the map becomes the current page; settings after a language
    // change. The notices are looked at on the first call of a hall visit.
    virtual void Init();
    const std::vector<engine::Handle<LevleModuelService>>& GetLevelMoudleServices() const {
        return _levleModuels;
    }
    // Every tile refreshes its unlock button and affordability.
    void FlashCityUnlockButton();

    // Debug entries without a control: load a city's scene; unlock every
    // remaining tile for 0 gold; unlock in order until `count` cities (one
    // fewer with the building flag) are unlocked.
    void EnterOtherCity(int id);
    void OneClickUnlockAllCity();
    void OnLockSetCity(int count);

    // The notices' checks, on the city's saved flags; each sets its flag when
    // it lets the notice through (or, for purchasing, when the city was
    // explored whole at once, so that notice never comes).
    static bool CheckPurchasingNotice(int cityID);
    static bool CheckExplorationNotice(int cityID);
    // The guide is about to introduce purchasing: the sign-in keeps closed.
    bool PurchasingNewGuideInit();

    bool isBuildBuildingFlag = false;
    engine::Handle<LevleModuelService> _firstModule;
    std::string _cityModuleObj;  // content key of the tile template
    engine::Handle<engine::UiRect> _moudleParentTrna;
    engine::Handle<ChooseLevelSvrollViewHelper> _LevelSvrollViewHelper;
    std::vector<engine::Handle<LevleModuelService>> _levleModuels;  // index = city id
    bool _isFirstEnterHall = true;

private:
    void BuildTiles(int count);
    void UnlockInOrder(int unlockedWanted);
    LevleModuelService* MakeTile(int city);
    void ShowPurchasingNotice(int cityID);
    void ShowExplorationNotice(int cityID);
    static void ShowNotice(int textID, std::function<void()> confirmed);
};
