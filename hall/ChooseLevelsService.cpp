/*
 * Keeps the list of city tiles in step with the number of cities to show. Init trims surplus tiles
 * from the back, adds missing ones, starts each tile again and then sets up the scroll view, so it
 * can be called repeatedly.
 */
#include "hall/ChooseLevelsService.h"

#include "engine/content/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "foundation/TemplateSpawn.h"
#include "platform/GameSelfDataCFG.h"
#include "platform/SDKMananger.h"

namespace {

// Falls back to the maximum count when the SDK or its game data is absent, so the map still has
// tiles.
int ShownCityCount() {
    SDKMananger* sdk = SDKMananger::Instance();
    const GameSelfDataCFG* game = sdk ? sdk->GetGameSelfData().get() : nullptr;
    return game ? game->GetShowLevelCount() : GameSelfDataCFG::kMaxShowLevelCount;
}

}  // namespace

LevleModuelService* ChooseLevelsService::MakeTile() {
    engine::UiRect* parent = _moudleParentTrna.Get();
    return SpawnTemplate<LevleModuelService>("ChooseLevelsService", _cityModuleObj,
                                             parent ? parent->GetNode() : GetNode(), "城市模块");
}

void ChooseLevelsService::Init() {
    const int count = ShownCityCount();
    // Tiles beyond the shown count (a smaller count from the server) go.
    while (static_cast<int>(_levleModuels.size()) > count) {
        LevleModuelService* last = _levleModuels.back().Get();
        // The first module is dropped from the list but not destroyed, so a later Init can put it
        // back at index 0.
        if (last && last != _firstModule.Get()) engine::DestroyImmediate(last->GetNode());
        _levleModuels.pop_back();
    }
    for (int city = 0; city < count; ++city) {
        // With 3 tiles and a count of 5, cities 0 to 2 keep their tiles and 3 and 4 get new ones.
        if (static_cast<size_t>(city) == _levleModuels.size()) {
            LevleModuelService* tile =
                city == 0 && _firstModule.Get() ? _firstModule.Get() : MakeTile();
            if (!tile) break;  // logged; a broken template makes no more tiles
            _levleModuels.emplace_back(tile);
        }
        if (LevleModuelService* tile = _levleModuels[city].Get()) {
            tile->ModuleStart(city, _LevelSvrollViewHelper.Get());
            tile->InitCityModule();
        }
    }
    if (ChooseLevelSvrollViewHelper* scroll = _LevelSvrollViewHelper.Get())
        scroll->ChooseScrollViewInit(count);
}

void ChooseLevelsService::FlashCityUnlockButton() {
    for (const engine::Handle<LevleModuelService>& handle : _levleModuels) {
        if (LevleModuelService* tile = handle.Get()) {
            tile->CheckUnlockButtonShow();
            tile->FlashBtnState();
        }
    }
}

QV_COMPONENT(ChooseLevelsService);
