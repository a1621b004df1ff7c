#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/DynamicTextDictionary.h"
#include "engine/content/Asset.h"
#include "engine/json/Fields.h"
#include "foundation/localization/LocalizedTextSource.h"

namespace engine {
class Node;
}

// Several texts sharing one font.
struct LocalizedTexts {
    std::vector<std::string> texts;
    std::string font;
};

// Texts of one task slot of a level.
class ATInfo {
public:
    static void Describe(engine::Fields<ATInfo>& f);

    int taskId = 0;
    std::string taskName;
    std::string triggerStr;          // the giver's request
    std::string triggerRewardWords;  // the giver's reward line
    std::string triggerFailWords;    // the giver's failure line
};

class ATLanguageInfo {
public:
    static void Describe(engine::Fields<ATLanguageInfo>& f);

    std::vector<ATInfo> ATinfos;  // position = task slot
};

class ChatLanguageInfo {
public:
    static void Describe(engine::Fields<ChatLanguageInfo>& f);

    IntStringDictionary idChatDic;  // element id → chat line
};

// Texts of one level in one language.
class PassLevelLanguage {
public:
    static void Describe(engine::Fields<PassLevelLanguage>& f);

    // The chat line of the element; chatStr unchanged, after an error log,
    // when there is none.
    std::string GetChatStr(std::string chatStr, int elementID) const;

    int levelID = 0;  // city id
    std::string levelName;
    ATLanguageInfo atLanguageInfo;
    ChatLanguageInfo chatLanguageInfo;
};

// Display texts of configuration rows; entry i belongs to row i.
class CFGLocalizationInfo {
public:
    static void Describe(engine::Fields<CFGLocalizationInfo>& f);

    std::vector<std::string> mapNameInfo;
    std::vector<std::string> provinceNameInfo;
    std::vector<std::string> specialNameInfo;
    std::vector<std::string> specialDesInfo;
    std::vector<std::string> souNameInfo;
    std::vector<std::string> souDesInfo;
    std::vector<std::string> souFinishTipsInfo;
    std::vector<std::string> souTriggerTipsInfo;
    std::vector<std::string> taskInfo;
    std::vector<std::string> theaterNameInfo;
};

// One step of the new-player guide's texts.
class NewGuideNdoeInfo {
public:
    static void Describe(engine::Fields<NewGuideNdoeInfo>& f);

    int id = 0;
    std::string nodeName;
    std::vector<std::string> nodesContentInfo;
};

using NewGuideDictionary = IntKeyDictionary<NewGuideNdoeInfo>;

// Every text of one language.
class LanguageDefine {
public:
    static void Describe(engine::Fields<LanguageDefine>& f);

    // The first level record of that city; nullptr, after an error log, when
    // there is none.
    PassLevelLanguage* GetNowLevelConfig(int levelID);

    std::string languageName;  // for error lines
    std::vector<PassLevelLanguage> passLevelLanguage;
    CFGLocalizationInfo cfgInfo;
    std::map<std::string, std::string> strDic;  // static UI texts by text id
    IntStringDictionary dynamicTextDic;         // dynamic texts by number
    NewGuideDictionary newGuideInfo;
};

// The language asset (content "LocalLizationData"): every language's texts,
// position = language id (0 simplified Chinese, 1 traditional Chinese).
class WLocalLizationAsset : public engine::Asset {
public:
    static void Describe(engine::Fields<WLocalLizationAsset>& f);

    // The language of nowLanguage; an id beyond the languages falls back to
    // 0 after an error log. nullptr only when there are no languages.
    LanguageDefine* GetCurrentLanguage();
    // dFont replaces the current font when it is not empty.
    void InitAndSetLanguage(int languageID, std::string_view dFont);
    // False, with language 0 taken after an error log, for an unknown id.
    bool ChangeLanguage(int languageID);
    // A missing or empty static text answers the id itself, after an error
    // log (and one naming trans's path when it is given).
    LocalizedText GetTextInfo(std::string_view textID, engine::Node* trans);
    // A missing or empty dynamic text answers "", after an error log.
    LocalizedText GetDynamicText(int index);
    LocalizedTexts GetDynamicText(std::span<const int> indexs);
    const std::string& GetCurrentFont() const { return nowFont; }

    int nowLanguage = 0;  // the authored value is the default language
    std::string nowFont;
    std::vector<LanguageDefine> languages;
    std::string tempStr;  // scratch of the lookups

private:
    // The text of one number, without the font.
    std::string DynamicText(LanguageDefine* language, int index);
};
