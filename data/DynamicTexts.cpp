/*
 * Looks up texts in the current language through the configuration singleton, for callers that
 * hold no configuration object. Each function fetches the holder anew through one helper, which
 * logs when there is none, and then falls back to an empty result.
 */
#include "data/DynamicTexts.h"

#include <vector>

#include "data/CFGMananger.h"
#include "data/MapCFG.h"
#include "engine/core/Log.h"

namespace {

// The "no province" text a municipality's row carries.
constexpr int kNoProvince = 30073;

CFGMananger* Holder() {
    CFGMananger* cfg = CFGMananger::Instance();
    if (!cfg) engine::Log::Error("DynamicTexts: 没有配置管理器，文本为空");
    return cfg;
}

}  // namespace

LocalizedText DynamicText(int id) {
    CFGMananger* cfg = Holder();
    return cfg ? cfg->GetDynamicText(id) : LocalizedText{};
}

LocalizedTexts DynamicTexts(std::initializer_list<int> ids) {
    CFGMananger* cfg = Holder();
    // One empty string per requested id, so a caller that indexes the result by position stays in
    // range without a configuration.
    if (!cfg) return LocalizedTexts{std::vector<std::string>(ids.size()), {}};
    const std::vector<int> list(ids);
    return cfg->GetDynamicText(list);
}

std::string CurrentLanguageFont() {
    CFGMananger* cfg = Holder();
    return cfg ? cfg->GetCurrentLanguageFont() : std::string();
}

std::string CityDisplayName(int cityID) {
    CFGMananger* cfg = Holder();
    const MapCFGDataAsset* maps = cfg ? cfg->GetGameCFG<MapCFGDataAsset>() : nullptr;
    if (!maps || cityID < 0 || static_cast<size_t>(cityID) >= maps->_mapCfgs.size()) {
        engine::Log::Error("CityDisplayName: 地图配置中没有城市 " + std::to_string(cityID));
        return {};
    }
    const MapCFG& row = maps->_mapCfgs[static_cast<size_t>(cityID)];
    // The marker is looked up in the current language because the row's names are in that language
    // too; a fixed string would stop matching after a language change.
    return row._mapProvinceName == cfg->GetDynamicText(kNoProvince).text ? row._mapName
                                                                         : row._mapProvinceName;
}
