/*
 * Serves localized texts, fonts and level settings from two assets that are handed in once each.
 * Text requests pass through to the localization asset; until it is set they log an error and
 * return a placeholder with currentFont. A language switch goes through the asset first, then the
 * font, the configuration tables and the guide texts, and last the listeners. nowLanguage and
 * currentFont mirror the asset's state and must be kept in step with it.
 */
#include "data/CFGMananger.h"

#include <cstdint>
#include <cstdlib>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/LevelNameDic.h"
#include "foundation/localization/LocalizationController.h"

void CFGMananger::Describe(engine::Fields<CFGMananger>& f) {
    f.Field("nowLanguage", &CFGMananger::nowLanguage);
    f.Field("fonts", &CFGMananger::fonts);
}

namespace {

// Ids of one GetDynamicTextFT call at most: ranges are code constants of a
// few ids, so a wider one is a mistake and must not allocate without bound.
constexpr int64_t kMaxTextRange = 1 << 16;

}  // namespace

void CFGMananger::OnCreate() {
    MonoSingleton::OnCreate();
    // Installs a function rather than a pointer, so the instance is looked up each time the
    // function is called.
    LocalizedTextSource::Install([]() -> LocalizedTextSource* { return Instance(); });
}

void CFGMananger::SetWLocalizationDataAsset(std::shared_ptr<WLocalLizationAsset> asset) {
    // The first asset stays; later calls are ignored without an error.
    if (localLizationData) return;
    if (!asset) {
        engine::Log::Error("CFGMananger: 语言配置为空，无法设置");
        return;
    }
    int startLanguage = nowLanguage;
    localLizationData = std::move(asset);
    currentFont = FontFor(startLanguage);
    localLizationData->InitAndSetLanguage(startLanguage, currentFont);
    // An unknown start language falls back to 0 in the asset.
    localLizationData->GetCurrentLanguage();
    nowLanguage = localLizationData->nowLanguage;
}

void CFGMananger::SetWCFGDataAsset(std::shared_ptr<WCFGDataAsset> asset) {
    if (cfg) return;
    if (!asset) {
        engine::Log::Error("CFGMananger: 配置表为空，无法设置");
        return;
    }
    cfg = std::move(asset);
    // Fills the tables' texts only if the localization asset is already there, so that asset has
    // to be set first.
    ChangeLanguage();
}

// The pointer leads into the levels held by cfg: the caller does not own it, and it is valid only
// while that list stands unchanged. Null if no table is set or no name matches.
LevelInfoCFG* CFGMananger::GetLevelInfo(std::string_view levelName) {
    std::string cfgName = LevelNameDic::GetNowCityCFGName(levelName);
    if (cfg) {
        for (LevelInfoCFG& level : cfg->levelInfo.levels) {
            if (level.levelName == cfgName) return &level;
        }
    }
    engine::Log::Error("为找到关卡配置，关卡ID为：" + std::string(levelName));
    return nullptr;
}

LocalizedText CFGMananger::GetText(std::string_view textID, engine::Node* trans) {
    if (!localLizationData) {
        engine::Log::Error("CFGMananger: 语言配置未设置，文本ID:" + std::string(textID));
        return {std::string(textID), currentFont};
    }
    return localLizationData->GetTextInfo(textID, trans);
}

LocalizedText CFGMananger::GetDynamicText(int index) {
    if (!localLizationData) {
        engine::Log::Error("CFGMananger: 语言配置未设置，动态文本ID:" + std::to_string(index));
        return {std::string(), currentFont};
    }
    return localLizationData->GetDynamicText(index);
}

LocalizedTexts CFGMananger::GetDynamicText(std::span<const int> indexs) {
    if (!localLizationData) {
        engine::Log::Error("CFGMananger: 语言配置未设置，动态文本数量:" +
                           std::to_string(indexs.size()));
        // One empty text per requested id, so a caller can still index the result by position.
        return {std::vector<std::string>(indexs.size()), currentFont};
    }
    return localLizationData->GetDynamicText(indexs);
}

LocalizedTexts CFGMananger::GetDynamicTextFT(int startIndex, int endIndex) {
    // Both ends count: 2400 to 2403 gives 4 ids. The 64-bit arithmetic keeps the difference from
    // overflowing for extreme ints.
    int64_t count = std::llabs(static_cast<int64_t>(endIndex) - startIndex) + 1;
    // The second test refuses a range whose last id would no longer fit an int.
    if (count > kMaxTextRange || static_cast<int64_t>(startIndex) + count - 1 > INT32_MAX) {
        engine::Log::Error("CFGMananger: 动态文本范围过大，起始ID:" + std::to_string(startIndex) +
                           " 结束ID:" + std::to_string(endIndex));
        return {{}, GetCurrentLanguageFont()};
    }
    // The buffer is a member reused by each call, and GetDynamicText gets a view of it, not a
    // copy.
    tempDynamicText.clear();
    for (int64_t i = 0; i < count; ++i) tempDynamicText.push_back(static_cast<int>(startIndex + i));
    return GetDynamicText(tempDynamicText);
}

void CFGMananger::SetDynamicText(engine::Text* txt, int index) {
    if (!txt) {
        engine::Log::Error("CFGMananger: 文本组件为空，动态文本ID:" + std::to_string(index));
        return;
    }
    LocalizedText t = GetDynamicText(index);
    txt->SetText(std::move(t.text));
    txt->SetFontName(std::move(t.font));
}

std::string CFGMananger::GetCurrentLanguageFont() const {
    return localLizationData ? localLizationData->GetCurrentFont() : currentFont;
}

LanguageDefine* CFGMananger::GetLanguageDefine() {
    return localLizationData ? localLizationData->GetCurrentLanguage() : nullptr;
}

void CFGMananger::ChangeLanguage(int index) {
    if (!localLizationData) {
        engine::Log::Error("CFGMananger: 语言配置未设置，无法切换语言 ID:" + std::to_string(index));
        return;
    }
    // Compares with the asset's language, so choosing the current one again reloads nothing and
    // notifies nobody.
    if (index == localLizationData->nowLanguage) {
        engine::Log::Info("语言相同，语言ID:" + std::to_string(index) + "不做切换！");
        return;
    }
    localLizationData->ChangeLanguage(index);
    currentFont = FontFor(index);
    localLizationData->nowFont = currentFont;
    // Read back from the asset rather than taken from index, because the asset decides which
    // language is in force.
    nowLanguage = localLizationData->nowLanguage;
    ChangeLanguage();
    // Comes last, so that listeners asking for texts or the font already get the new language.
    LocalizationController::Notificate();
}

void CFGMananger::ChangeLanguage() {
    if (cfg && localLizationData) cfg->ChangeLanguageInfo(*localLizationData);
    // The guide sink is optional, and it is also left alone when no current language is found.
    if (!guideTextsSink_) return;
    if (LanguageDefine* language = GetLanguageDefine()) guideTextsSink_(language->newGuideInfo);
}

std::string CFGMananger::FontFor(int languageID) const {
    // The sign is tested before the cast, since a negative id would turn into a huge size_t. With
    // 3 fonts, id 2 gives fonts[2], while id 3 logs an error and falls back to fonts[0].
    if (languageID >= 0 && static_cast<size_t>(languageID) < fonts.size()) return fonts[languageID];
    engine::Log::Error("没有找到对应语言的字体设置请配置 语言ID:" + std::to_string(languageID));
    return fonts.empty() ? std::string() : fonts[0];
}

QV_COMPONENT(CFGMananger);
