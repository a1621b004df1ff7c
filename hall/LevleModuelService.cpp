/*
 * Fills a city tile in two steps: ModuleStart stores the city id and puts up the picture, then
 * InitCityModule looks up the name by that stored id.
 */
#include "hall/LevleModuelService.h"

#include "data/CFGMananger.h"
#include "data/MapCFG.h"
#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "hall/HallRoomSpriteFactory.h"

void LevleModuelService::ModuleStart(int cityid, ChooseLevelSvrollViewHelper* helper) {
    _cityID = cityid;
    _Helper = helper;
    if (engine::Image* bg = _mainBg.Get()) {
        HallRoomSpriteFactory* sprites = HallRoomSpriteFactory::Instance();
        if (sprites) {
            bg->SetSprite(sprites->GetCityBg(cityid));
            bg->SetNativeSize();
        }
    }
}

void LevleModuelService::InitCityModule() {
    const int cityid = _cityID;
    CFGMananger* cfg = CFGMananger::Instance();
    const MapCFGDataAsset* maps = cfg ? cfg->GetGameCFG<MapCFGDataAsset>() : nullptr;
    // The id indexes _mapCfgs directly: with 5 rows, 0 to 4 pass and 5 is logged. Negatives are
    // tested before the cast, which would make -1 a huge size_t.
    if (!maps || cityid < 0 || static_cast<size_t>(cityid) >= maps->_mapCfgs.size()) {
        engine::Log::Error("LevleModuelService: 地图配置中没有城市 " + std::to_string(cityid));
        return;
    }
    if (engine::Text* name = _titleCityName.Get()) name->SetText(maps->_mapCfgs[cityid]._mapName);
}

QV_COMPONENT(LevleModuelService);
