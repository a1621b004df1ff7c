/*
 * Binds the configuration tables to their field names, finds level rows by name and overwrites the
 * rows' display texts with those of the current language. Texts and rows are matched by position
 * alone, so a text list has to keep the order of its table. The rows must already be loaded when
 * the language is applied, because no row is ever added here. The texts are replaced in place, so
 * going back to an earlier language takes another call with that language current.
 */
#include "data/WCFGDataAsset.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/WLocalLizationAsset.h"
#include "engine/core/Log.h"

void WCFGDataAsset::Describe(engine::Fields<WCFGDataAsset>& f) {
    using W = WCFGDataAsset;
    // The quoted names, odd spellings included, are the keys the tables are bound under; changing
    // one breaks the match with data that uses the old name.
    f.Field("levelInfo", &W::levelInfo);
    f.Field("cityCfgDataAsset", &W::cityCfgDataAsset);
    f.Field("mapCfgDataAsset", &W::mapCfgDataAsset);
    f.Field("recruitCfgDataAssetNew", &W::recruitCfgDataAssetNew);
    f.Field("orderCfgDataAsset", &W::orderCfgDataAsset);
    f.Field("purchasingCfgDataAsset", &W::purchasingCfgDataAsset);
    f.Field("hourseCfgDataAsset", &W::hourseCfgDataAsset);
    f.Field("specialtyCfgDataAsset", &W::specialtyCfgDataAsset);
    f.Field("souvenirCfgDataAsset", &W::souvenirCfgDataAsset);
    f.Field("_orderProbabilityCfgDataAsset", &W::_orderProbabilityCfgDataAsset);
    f.Field("_orderFlashProbabilityCfgDataAsset", &W::_orderFlashProbabilityCfgDataAsset);
    f.Field("signInCfgDataAsset", &W::signInCfgDataAsset);
    f.Field("goodFingerCfgDataAsset", &W::goodFingerCfgDataAsset);
    f.Field("_taskCfgDataAssset", &W::_taskCfgDataAssset);
    f.Field("theaterDataAssset", &W::theaterDataAssset);
    f.Field("delegetDataAssset", &W::delegetDataAssset);
}

namespace {

// Copies entry i of `texts` into row i through `apply`; rows beyond a short
// list keep their texts.
template <class Row, class Apply>
void ApplyTexts(std::vector<Row>& rows, const std::vector<std::string>& texts,
                std::string_view listName, Apply apply) {
    // With 5 rows and 3 texts, n is 3: rows 0 to 2 change, rows 3 and 4 do not, and the shortage
    // is logged. With 3 rows and 5 texts, the last two texts are ignored without a log entry.
    size_t n = std::min(rows.size(), texts.size());
    for (size_t i = 0; i < n; ++i) apply(rows[i], texts[i]);
    if (texts.size() < rows.size()) {
        engine::Log::Error("本地化配置数量不足，列表:" + std::string(listName) +
                           " 数量:" + std::to_string(texts.size()) +
                           " 配置行数:" + std::to_string(rows.size()));
    }
}

}  // namespace

// The result is an index into levelInfo.levels, so it is valid only while that list keeps its
// order. Test for -1 before indexing with it.
int WCFGDataAsset::JudgeIsExitLevelInfo(std::string_view levelName) const {
    for (size_t i = 0; i < levelInfo.levels.size(); ++i) {
        if (levelInfo.levels[i].levelName == levelName) return static_cast<int>(i);
    }
    return -1;
}

void WCFGDataAsset::ChangeLanguageInfo(WLocalLizationAsset& asset) {
    // Without a current language every row stays as it was, and nothing is logged here.
    LanguageDefine* language = asset.GetCurrentLanguage();
    if (!language) return;
    const CFGLocalizationInfo& info = language->cfgInfo;

    // Each list gets its own pass and length check, so a short list of names does not hold back
    // the provinces.
    auto& maps = mapCfgDataAsset._mapCfgs;
    ApplyTexts(maps, info.mapNameInfo, "mapNameInfo",
               [](MapCFG& r, const std::string& t) { r._mapName = t; });
    ApplyTexts(maps, info.provinceNameInfo, "provinceNameInfo",
               [](MapCFG& r, const std::string& t) { r._mapProvinceName = t; });

    auto& specialties = specialtyCfgDataAsset._SpecialtyCfgs;
    ApplyTexts(specialties, info.specialNameInfo, "specialNameInfo",
               [](SpecialtyCFG& r, const std::string& t) { r.specialtyName = t; });
    ApplyTexts(specialties, info.specialDesInfo, "specialDesInfo",
               [](SpecialtyCFG& r, const std::string& t) { r.specialtyDescription = t; });

    auto& souvenirs = souvenirCfgDataAsset._SouvenirCfgs;
    ApplyTexts(souvenirs, info.souNameInfo, "souNameInfo",
               [](SouvenirCFG& r, const std::string& t) { r.souvenirName = t; });
    ApplyTexts(souvenirs, info.souDesInfo, "souDesInfo",
               [](SouvenirCFG& r, const std::string& t) { r.souvenirDescription = t; });
    ApplyTexts(souvenirs, info.souFinishTipsInfo, "souFinishTipsInfo",
               [](SouvenirCFG& r, const std::string& t) { r.souvenirTips = t; });
    ApplyTexts(souvenirs, info.souTriggerTipsInfo, "souTriggerTipsInfo",
               [](SouvenirCFG& r, const std::string& t) { r.triggerInfo = t; });

    // Daily tasks through the table's own count and row access.
    TaskCFGDataAssset& tasks = _taskCfgDataAssset;
    int taskCount = tasks.GetTaskCount();
    int taskTexts = static_cast<int>(info.taskInfo.size());
    for (int i = 0; i < taskCount && i < taskTexts; ++i) {
        // A null row is skipped and its text goes unused; later rows still take the text of their
        // own index.
        if (TaskCFG* row = tasks.GetTaskCFG(i)) row->SetTaskDiscription(info.taskInfo[i]);
    }
    if (taskTexts < taskCount) {
        engine::Log::Error("本地化配置数量不足，列表:taskInfo 数量:" + std::to_string(taskTexts) +
                           " 配置行数:" + std::to_string(taskCount));
    }

    ApplyTexts(theaterDataAssset.theaterCFGs, info.theaterNameInfo, "theaterNameInfo",
               [](TheaterCFG& r, const std::string& t) { r.theaterName = t; });
}
