/*
 * Turns JSON into shared records for the configuration tests, either from a file under
 * content/config or from the two literal fixtures below. Both ways run engine::FromJson on a
 * default-constructed record. Read and parse failures are recorded as non-fatal test failures and
 * the record is returned all the same, so a caller never gets null but may go on with a partly
 * filled one. The fixtures belong together: the name lists under cfgInfo are matched by position
 * with the table rows of the configuration, so a row added to one needs an entry in the other.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/json/Fields.h"
#include "tests/support/RepoRoot.h"

namespace cfgtest {

using qvtest::RepoRoot;

// A file that cannot be opened gives an empty string, the same as an empty file, so the caller has
// to check for that. Binary mode keeps the bytes as stored, without line-ending translation.
inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A content file of content/config read through the record serializer.
template <class T>
std::shared_ptr<T> LoadConfig(const std::string& name) {
    // The name comes without folder or extension: "abc" reads content/config/abc.json below the
    // repository root.
    std::filesystem::path path = RepoRoot() / "content" / "config" / (name + ".json");
    std::string text = ReadText(path);
    // Checked before parsing so that a missing file is reported with its path. The check does not
    // stop the function, and the parse below still runs on the empty text.
    EXPECT_FALSE(text.empty()) << "cannot read " << path;
    auto asset = std::make_shared<T>();
    engine::JsonStatus st = engine::FromJson(text, *asset);
    EXPECT_TRUE(st.ok) << name << ": " << st.error;
    return asset;
}

}  // namespace cfgtest

namespace cfgtest {

// Two small languages whose texts differ, for exact lookups.
inline constexpr const char* kFixtureTexts = R"({
  "nowLanguage": 0,
  "languages": [
    {"languageName": "简体中文",
     "passLevelLanguage": [{"levelID": 0, "levelName": "敦煌",
                            "chatLanguageInfo": {"idChatDic": {"3": "你好"}}}],
     "cfgInfo": {"mapNameInfo": ["敦煌", "三亚"], "provinceNameInfo": ["甘肃", "海南"],
                 "specialNameInfo": ["李广杏"], "specialDesInfo": ["酸甜"],
                 "souNameInfo": ["明信片"], "souDesInfo": ["纸"],
                 "souFinishTipsInfo": ["完成"], "souTriggerTipsInfo": ["0"],
                 "taskInfo": ["完成订单"], "theaterNameInfo": ["剧场"]},
     "strDic": {"btn_ok": "确定", "blank": ""},
     "dynamicTextDic": {"5": "五", "6": "六", "7": "七", "9": "",
                        "30064": "甲", "30065": "乙", "30066": "丙", "30067": "丁"}},
    {"languageName": "繁體中文",
     "passLevelLanguage": [{"levelID": 0, "levelName": "敦煌"}],
     "cfgInfo": {"mapNameInfo": ["敦煌", "三亞"], "provinceNameInfo": ["甘肅", "海南"],
                 "specialNameInfo": ["李廣杏"], "specialDesInfo": ["酸甜"],
                 "souNameInfo": ["明信片"], "souDesInfo": ["紙"],
                 "souFinishTipsInfo": ["完成"], "souTriggerTipsInfo": ["0"],
                 "taskInfo": ["完成訂單"], "theaterNameInfo": ["劇場"]},
     "strDic": {"btn_ok": "確定"},
     "dynamicTextDic": {"5": "伍", "6": "陸", "7": "柒"}}
  ]
})";

// One row per display-text table and a level row for the first city only.
inline constexpr const char* kFixtureConfig = R"({
  "levelInfo": {"levels": [{"levelName": "敦煌", "minSpecialCount": 2, "maxSpecialCount": 3}]},
  "mapCfgDataAsset": {"_mapCfgs": [{"_mapID": 0, "_mapName": "authored0"},
                                   {"_mapID": 1, "_mapName": "authored1"}]},
  "specialtyCfgDataAsset": {"_SpecialtyCfgs": [{"specialtyID": 0, "specialtyName": "x"}]},
  "souvenirCfgDataAsset": {"_SouvenirCfgs": [{"souvenirID": 0, "souvenirName": "y",
                                              "triggerInfo": "z"}]},
  "_taskCfgDataAssset": {"_taskCfgs": [{"_taskID": 1, "_taskDiscription": "t"}]},
  "theaterDataAssset": {"theaterCFGs": [{"theaterID": 100, "theaterName": "n"}]}
})";

// Each call builds a new record, so parsing the same fixture twice gives two independent assets
// that a test can tell apart by address.
template <class T>
std::shared_ptr<T> Parse(const char* text) {
    auto asset = std::make_shared<T>();
    engine::JsonStatus st = engine::FromJson(text, *asset);
    // EXPECT is needed here: a failing ASSERT returns without a value, which does not compile in a
    // function that returns one.
    EXPECT_TRUE(st.ok) << st.error;
    return asset;
}

}  // namespace cfgtest
