#pragma once

#include "engine/content/FieldKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One city's tile on the city map, least form: the city's picture and name.
// Unlocking, the reward box and entering the city come with the full tile.
class LevleModuelService : public engine::Behaviour {
public:
    static void Describe(engine::Fields<LevleModuelService>& f) {
        f.Field("_cityID", &LevleModuelService::_cityID);
        f.Field("_mainBg", &LevleModuelService::_mainBg);
        f.Field("_titleCityName", &LevleModuelService::_titleCityName);
    }

    // Draws the tile of this city: the hall's picture of it and its map name.
    void ModuleStart(int cityid);

    int _cityID = 0;
    engine::Handle<engine::Image> _mainBg;
    engine::Handle<engine::Text> _titleCityName;
};
