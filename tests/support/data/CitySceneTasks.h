#pragma once

// The task components of a city's shipped scene (content/scenes/CODE.json)
// and its configuration row and texts, for the cities' content tests.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/WCFGDataAsset.h"
#include "data/WLocalLizationAsset.h"
#include "engine/json/JsonValue.h"
#include "tests/data/CFGTestContent.h"

namespace citycontent {

// Each slot's task component type, by its achievementID; a slot held twice
// fails the calling test.
inline std::map<int, std::string> SceneTaskTypes(const std::string& code) {
    std::map<int, std::string> tasks;
    std::string text =
        cfgtest::ReadText(cfgtest::RepoRoot() / "content" / "scenes" / (code + ".json"));
    auto parsed = engine::JsonValue::Parse(text);
    EXPECT_TRUE(parsed) << parsed.error;
    if (!parsed) return tasks;
    auto walk = [&](auto&& self, const engine::JsonValue& node) -> void {
        if (const engine::JsonValue* comps = node.Find("components"); comps && comps->IsArray())
            for (const engine::JsonValue& c : *comps->ArrayIf()) {
                const engine::JsonValue* type = c.Find("type");
                const engine::JsonValue* fields = c.Find("fields");
                const engine::JsonValue* slot = fields ? fields->Find("achievementID") : nullptr;
                if (!type || !type->StringIf() || !slot) continue;
                int id = static_cast<int>(slot->IntOr(-1));
                EXPECT_TRUE(tasks.emplace(id, *type->StringIf()).second) << "slot twice: " << id;
            }
        if (const engine::JsonValue* kids = node.Find("children"); kids && kids->IsArray())
            for (const engine::JsonValue& k : *kids->ArrayIf()) self(self, k);
    };
    for (const engine::JsonValue& root : *parsed.value.Find("objects")->ArrayIf()) walk(walk, root);
    return tasks;
}

// The city's shipped level row configures fifteen tasks, and every language
// has their fifteen task texts and the item names from 4000 + 100 x city.
inline void ExpectRowAndTexts(int city) {
    auto cfg = cfgtest::LoadConfig<WCFGDataAsset>("DataConfig");
    auto texts = cfgtest::LoadConfig<WLocalLizationAsset>("LocalLizationData");
    ASSERT_EQ(cfg->levelInfo.levels.at(city).atConfig.size(), 15u);
    for (const LanguageDefine& lang : texts->languages) {
        EXPECT_TRUE(lang.dynamicTextDic.Find(4000 + 100 * city)) << "item names";
        EXPECT_EQ(lang.passLevelLanguage.at(city).atLanguageInfo.ATinfos.size(), 15u);
    }
}

}  // namespace citycontent
