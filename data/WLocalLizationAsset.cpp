/*
 * Binds the language asset's nested types to their stored field names and answers text lookups
 * from them. Static, dynamic and batch lookups start at GetCurrentLanguage, which turns
 * nowLanguage into a record, then search that record's dictionaries and pair the result with
 * nowFont. Level names and chat lines take another path: GetNowLevelConfig finds the level record,
 * and GetChatStr searches it. A miss is logged and answered with a fallback, so a gap in the data
 * does not stop the caller.
 */
#include "data/WLocalLizationAsset.h"

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "foundation/PXUtils.h"

// The string names the field to the Fields visitor independently of the C++ member, so renaming a
// member does not mean changing its string.
void ATInfo::Describe(engine::Fields<ATInfo>& f) {
    f.Field("taskId", &ATInfo::taskId);
    f.Field("taskName", &ATInfo::taskName);
    f.Field("triggerStr", &ATInfo::triggerStr);
    f.Field("triggerRewardWords", &ATInfo::triggerRewardWords);
    f.Field("triggerFailWords", &ATInfo::triggerFailWords);
}

void ATLanguageInfo::Describe(engine::Fields<ATLanguageInfo>& f) {
    f.Field("ATinfos", &ATLanguageInfo::ATinfos);
}

void ChatLanguageInfo::Describe(engine::Fields<ChatLanguageInfo>& f) {
    f.Field("idChatDic", &ChatLanguageInfo::idChatDic);
}

void PassLevelLanguage::Describe(engine::Fields<PassLevelLanguage>& f) {
    f.Field("levelID", &PassLevelLanguage::levelID);
    f.Field("levelName", &PassLevelLanguage::levelName);
    f.Field("atLanguageInfo", &PassLevelLanguage::atLanguageInfo);
    f.Field("chatLanguageInfo", &PassLevelLanguage::chatLanguageInfo);
}

void CFGLocalizationInfo::Describe(engine::Fields<CFGLocalizationInfo>& f) {
    using C = CFGLocalizationInfo;
    f.Field("mapNameInfo", &C::mapNameInfo);
    f.Field("provinceNameInfo", &C::provinceNameInfo);
    f.Field("specialNameInfo", &C::specialNameInfo);
    f.Field("specialDesInfo", &C::specialDesInfo);
    f.Field("souNameInfo", &C::souNameInfo);
    f.Field("souDesInfo", &C::souDesInfo);
    f.Field("souFinishTipsInfo", &C::souFinishTipsInfo);
    f.Field("souTriggerTipsInfo", &C::souTriggerTipsInfo);
    f.Field("taskInfo", &C::taskInfo);
    f.Field("theaterNameInfo", &C::theaterNameInfo);
}

void NewGuideNdoeInfo::Describe(engine::Fields<NewGuideNdoeInfo>& f) {
    f.Field("id", &NewGuideNdoeInfo::id);
    f.Field("nodeName", &NewGuideNdoeInfo::nodeName);
    f.Field("nodesContentInfo", &NewGuideNdoeInfo::nodesContentInfo);
}

void LanguageDefine::Describe(engine::Fields<LanguageDefine>& f) {
    f.Field("languageName", &LanguageDefine::languageName);
    f.Field("passLevelLanguage", &LanguageDefine::passLevelLanguage);
    f.Field("cfgInfo", &LanguageDefine::cfgInfo);
    f.Field("strDic", &LanguageDefine::strDic);
    f.Field("dynamicTextDic", &LanguageDefine::dynamicTextDic);
    f.Field("newGuideInfo", &LanguageDefine::newGuideInfo);
}

void WLocalLizationAsset::Describe(engine::Fields<WLocalLizationAsset>& f) {
    f.Field("nowLanguage", &WLocalLizationAsset::nowLanguage);
    f.Field("nowFont", &WLocalLizationAsset::nowFont);
    f.Field("languages", &WLocalLizationAsset::languages);
    f.Field("tempStr", &WLocalLizationAsset::tempStr);
}

// Only a missing entry falls back to chatStr. An entry that exists but is empty is returned as it
// is, unlike in GetTextInfo.
std::string PassLevelLanguage::GetChatStr(std::string chatStr, int elementID) const {
    if (const std::string* line = chatLanguageInfo.idChatDic.Find(elementID)) return *line;
    engine::Log::Error("未找到本地化配置 ID:" + std::to_string(elementID));
    return chatStr;
}

// The pointer leads into passLevelLanguage, so it must not be kept across a change to that vector.
PassLevelLanguage* LanguageDefine::GetNowLevelConfig(int levelID) {
    for (PassLevelLanguage& level : passLevelLanguage) {
        if (level.levelID == levelID) return &level;
    }
    engine::Log::Error("获取关卡本地化信息失败，未找到关卡配置信息，关卡ID：" +
                       std::to_string(levelID));
    return nullptr;
}

// The fallback is written back to nowLanguage, which is why this is not const. With two languages,
// id 3 is logged once and becomes 0, and later calls pass the test quietly.
LanguageDefine* WLocalLizationAsset::GetCurrentLanguage() {
    if (nowLanguage < 0 || static_cast<size_t>(nowLanguage) >= languages.size()) {
        engine::Log::Error("没有找到对应的语言配置 请检查！语言ID:" + std::to_string(nowLanguage) +
                           "  使用默认语言 ID:0 ！");
        nowLanguage = 0;
    }
    // With no languages even index 0 is out of range, so the empty case has to be caught after the
    // reset.
    return languages.empty() ? nullptr : &languages[nowLanguage];
}

// The id is stored unchecked; the range test comes with the next GetCurrentLanguage. This can
// therefore run before languages is filled.
void WLocalLizationAsset::InitAndSetLanguage(int languageID, std::string_view dFont) {
    if (!dFont.empty()) nowFont = std::string(dFont);
    nowLanguage = languageID;
}

// Checks at once, unlike InitAndSetLanguage, and leaves the font alone. While languages is empty
// every id is refused, 0 included.
bool WLocalLizationAsset::ChangeLanguage(int languageID) {
    if (languageID < 0 || static_cast<size_t>(languageID) >= languages.size()) {
        engine::Log::Error("没有找到对应的语言ID:" + std::to_string(languageID) + "使用默认语言");
        nowLanguage = 0;
        return false;
    }
    nowLanguage = languageID;
    return true;
}

LocalizedText WLocalLizationAsset::GetTextInfo(std::string_view textID, engine::Node* trans) {
    LanguageDefine* language = GetCurrentLanguage();
    if (language) {
        auto it = language->strDic.find(std::string(textID));
        // An empty translation counts as missing, so the screen shows the text id instead of a
        // blank.
        if (it != language->strDic.end() && !it->second.empty()) return {it->second, nowFont};
    }
    std::string name = language ? language->languageName : std::string();
    engine::Log::Error("没有找到此文本ID,ID:" + std::string(textID) + ",语言名称:" + name +
                       ",请检查！");
    if (trans) engine::Log::Error("位置：" + PXUtils::GetPath(trans));
    return {std::string(textID), nowFont};
}

// Takes the language as a parameter so that a batch resolves it once. It may be null, in which
// case the error line carries an empty language name.
std::string WLocalLizationAsset::DynamicText(LanguageDefine* language, int index) {
    if (language) {
        const std::string* text = language->dynamicTextDic.Find(index);
        if (text && !text->empty()) return *text;
    }
    std::string name = language ? language->languageName : std::string();
    engine::Log::Error("没有找到此动态文本ID,ID:" + std::to_string(index) + ",语言名称:" + name +
                       ",请检查！");
    return {};
}

LocalizedText WLocalLizationAsset::GetDynamicText(int index) {
    return {DynamicText(GetCurrentLanguage(), index), nowFont};
}

// Text i answers indexs[i]. A missing number still fills its place with "", so for {4, 9, 2}
// without an entry 9 the text of 2 stays at position 2.
LocalizedTexts WLocalLizationAsset::GetDynamicText(std::span<const int> indexs) {
    LanguageDefine* language = GetCurrentLanguage();
    LocalizedTexts out;
    out.texts.reserve(indexs.size());
    for (int index : indexs) out.texts.push_back(DynamicText(language, index));
    out.font = nowFont;
    return out;
}
