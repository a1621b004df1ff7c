#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class ChooseLevelSvrollViewHelper;

// One city's tile on the city map, least form: the city's picture and name.
// Unlocking, the reward box and entering the city come with the full tile.
class LevleModuelService : public engine::Behaviour {
public:
    static void Describe(engine::Fields<LevleModuelService>& f) {
        f.Field("_cityID", &LevleModuelService::_cityID);
        f.Field("_mainBg", &LevleModuelService::_mainBg);
        f.Field("_titleCityName", &LevleModuelService::_titleCityName);
    }

    // Sets up a tile made from the template: its city and the map's scroll
    // view (which the unlock scrolls).
    void ModuleStart(int cityid, ChooseLevelSvrollViewHelper* helper);
    // (Re)draws the tile from the save.
    void InitCityModule();
    // The unlock buttons and the affordability, after a gold change.
    void CheckUnlockButtonShow() {}
    void FlashBtnState() {}

    int _cityID = 0;
    engine::Handle<engine::Image> _mainBg;
    engine::Handle<engine::Text> _titleCityName;
    ChooseLevelSvrollViewHelper* _Helper = nullptr;
};
