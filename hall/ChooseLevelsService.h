#pragma once

#include <string>
#include <vector>

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/UiRect.h"
#include "hall/ChooseLevelSvrollViewHelper.h"
#include "hall/LevleModuelService.h"

// The city map page, least form: one tile per city the server shows, made
// from the tile template under the tiles' parent (the map's scroll content)
// and laid out by the scroll view; the first city's tile may be part of the
// scene. Unlocking and the map's notices come with the full map.
class ChooseLevelsService : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ChooseLevelsService>& f) {
        using F = ChooseLevelsService;
        f.Field("_firstModule", &F::_firstModule);
        f.Field("_cityModuleObj", &F::_cityModuleObj);
        f.Field("_moudleParentTrna", &F::_moudleParentTrna);
        f.Field("_LevelSvrollViewHelper", &F::_LevelSvrollViewHelper);
    }

    // (Re)builds the tiles: the hall calls it at its start and whenever the
    // map becomes the current page.
    virtual void Init();
    const std::vector<engine::Handle<LevleModuelService>>& GetLevelMoudleServices() const {
        return _levleModuels;
    }
    // Every tile refreshes its unlock button and affordability.
    void FlashCityUnlockButton();

    engine::Handle<LevleModuelService> _firstModule;
    std::string _cityModuleObj;  // content key of the tile template
    engine::Handle<engine::UiRect> _moudleParentTrna;
    engine::Handle<ChooseLevelSvrollViewHelper> _LevelSvrollViewHelper;
    std::vector<engine::Handle<LevleModuelService>> _levleModuels;  // index = city id

private:
    LevleModuelService* MakeTile();
};
