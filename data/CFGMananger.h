#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/WCFGDataAsset.h"
#include "data/WLocalLizationAsset.h"
#include "engine/json/Fields.h"
#include "foundation/MonoSingleton.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

// Holds the configuration and language assets from the end of start-up on,
// answers table and text lookups, and switches the language at run time.
// Both assets are set once; the language asset must come first.
class CFGMananger : public MonoSingleton<CFGMananger>, public LocalizedTextSource {
public:
    // Authored in the scene: the start language and one font per language.
    static void Describe(engine::Fields<CFGMananger>& f);

    // Registers, and becomes the source of the localization components' texts.
    void OnCreate() override;

    // First call only; later calls are ignored.
    void SetWLocalizationDataAsset(std::shared_ptr<WLocalLizationAsset> asset);
    // First call only; later calls are ignored. Writes the current
    // language's display texts into the rows.
    void SetWCFGDataAsset(std::shared_ptr<WCFGDataAsset> asset);

    WCFGDataAsset* CFG() const { return cfg.get(); }
    WLocalLizationAsset* LocalizationData() const { return localLizationData.get(); }

    // The table of type T; nullptr before the asset is set or for a type
    // that is not a table of the asset.
    template <class T>
    T* GetGameCFG() const {
        return cfg ? cfg->GetSaveCFGInfo<T>() : nullptr;
    }

    // The level row of a scene's short name; nullptr, after an error log,
    // when there is none.
    LevelInfoCFG* GetLevelInfo(std::string_view levelName);

    // Static UI text; a missing id answers the id itself.
    LocalizedText GetText(std::string_view textID, engine::Node* trans = nullptr) override;
    // Dynamic texts; a missing id answers "".
    LocalizedText GetDynamicText(int index) override;
    LocalizedTexts GetDynamicText(std::span<const int> indexs);
    // The |endIndex − startIndex| + 1 ids counted upwards from startIndex,
    // also when endIndex is below it.
    LocalizedTexts GetDynamicTextFT(int startIndex, int endIndex);
    // Puts the dynamic text and the language's font on a UI text.
    void SetDynamicText(engine::Text* txt, int index);

    std::string GetCurrentLanguageFont() const override;
    int GetNowLanguageID() const override { return nowLanguage; }
    LanguageDefine* GetLanguageDefine();

    // Switches the language (the settings window).
    void ChangeLanguage(int index);
    // Writes the current language's display texts into the configuration rows
    // and hands the guide the language's guide texts.
    void ChangeLanguage();

    // Who receives the guide texts at start-up and on every language change
    // (the guide sits above this floor); empty to remove.
    using GuideTextsSink = std::function<void(const NewGuideDictionary&)>;
    static void SetGuideTextsSink(GuideTextsSink sink) { guideTextsSink_ = std::move(sink); }

    std::shared_ptr<WCFGDataAsset> cfg;
    std::shared_ptr<WLocalLizationAsset> localLizationData;
    // 0 simplified Chinese, 1 traditional Chinese. The scene's value is the
    // start language; the language is not saved.
    int nowLanguage = 0;
    std::string currentFont;
    std::vector<std::string> fonts{std::string()};  // by language id
    std::vector<int> tempDynamicText;               // reused by GetDynamicTextFT

private:
    static inline GuideTextsSink guideTextsSink_;
    // The font of a language id; entry 0, after an error log, when the list
    // has no entry for it.
    std::string FontFor(int languageID) const;
};
