// Every scene and template under content/ against the game's own component
// table: a type no source registers, a wired method no Describe binds, or a
// part a class finds by path that is neither set nor at its path would
// otherwise only show as a log line (or a silent gap) when that scene is
// opened.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/content/ComponentTypes.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/SceneFile.h"
#include "engine/core/AuthoredCalls.h"
#include "engine/core/Engine.h"
#include "engine/json/JsonValue.h"
#include "hall/map/LevleModuelService.h"
#include "level/windows/HallWindowBase.h"
#include "tests/engine/content/ContentTestFiles.h"
#include "tests/support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using engine::JsonValue;

// What a content file names that the game does not know, one line each.
void Check(const JsonValue& v, const std::string& where, std::vector<std::string>& faults) {
    if (const JsonValue::Array* a = v.ArrayIf()) {
        for (const JsonValue& e : *a) Check(e, where, faults);
        return;
    }
    const JsonValue::Object* o = v.ObjectIf();
    if (!o) return;
    for (const auto& [key, value] : *o) {
        if (key == "components")
            if (const JsonValue::Array* list = value.ArrayIf())
                for (const JsonValue& c : *list)
                    if (const JsonValue* type = c.Find("type"); type && type->StringIf())
                        if (!engine::ComponentTypes::Find(*type->StringIf()))
                            faults.push_back(where + ": unknown component type " +
                                             *type->StringIf());
        if (key == "method")
            if (const std::string* name = value.StringIf();
                name && !engine::AuthoredMethods::Has(*name))
                faults.push_back(where + ": no Describe binds method " + *name);
        Check(value, where, faults);
    }
}

std::vector<std::string> CheckText(const std::string& text, const std::string& where) {
    engine::RegisterEngineComponents();
    std::vector<std::string> faults;
    auto parsed = JsonValue::Parse(text);
    if (!parsed) return {where + ": " + parsed.error};
    Check(parsed.value, where, faults);
    return faults;
}

// Scenes, the templates and the pop-up layouts under content/resources.
std::vector<fs::path> ContentFiles() {
    std::vector<fs::path> files;
    for (const char* dir : {"content/scenes", "content/templates", "content/resources"})
        for (const auto& e : fs::recursive_directory_iterator(qvtest::RepoRoot() / dir))
            if (e.path().extension() == ".json") files.push_back(e.path());
    return files;
}

std::string NameOf(const fs::path& file) {
    return file.lexically_relative(qvtest::RepoRoot() / "content").string();
}

TEST(ContentTypes, EverySceneAndTemplateNamesOnlyKnownTypesAndMethods) {
    const std::vector<fs::path> files = ContentFiles();
    for (const fs::path& file : files)
        for (const std::string& fault : CheckText(qvtest::ReadFile(file), NameOf(file)))
            ADD_FAILURE() << fault;
    EXPECT_GT(files.size(), 30u);
}

// Builds documents with every hook held, so no game code runs, and lists the
// parts that stay unset once found.
class ContentParts : public qvtest::EngineTest {
protected:
    void SetUp() override {
        engine::RegisterEngineComponents();
        // Template keys as the catalog names them: "LevelCommonRes" or
        // "LevelCommonRes/PassCollectBox".
        engine::SceneFile::SetTemplateResolver([this](std::string_view key) -> const JsonValue* {
            auto [it, added] = templates_.try_emplace(std::string(key));
            if (added)
                for (const char* dir : {"content/resources", "content/templates"}) {
                    fs::path file = qvtest::RepoRoot() / dir / (std::string(key) + ".json");
                    if (!fs::exists(file)) continue;
                    if (auto parsed = JsonValue::Parse(qvtest::ReadFile(file))) {
                        it->second = std::move(parsed.value);
                        break;
                    }
                }
            return it->second.IsObject() ? &it->second : nullptr;
        });
    }
    void TearDown() override { engine::SceneFile::SetTemplateResolver(nullptr); }

    std::vector<std::string> UnsetParts(const std::string& text, const std::string& where) {
        auto parsed = JsonValue::Parse(text);
        if (!parsed) return {where + ": " + parsed.error};
        JsonValue doc = std::move(parsed.value);
        // A scene's roots are built as the children of one root, in one id space.
        if (const JsonValue* objects = doc.Find("objects")) {
            JsonValue root = JsonValue::MakeObject();
            root.Set("name", "scene");
            root.Set("children", *objects);
            JsonValue wrapped = JsonValue::MakeObject();
            wrapped.Set("root", std::move(root));
            doc = std::move(wrapped);
        }
        std::vector<std::string> faults;
        engine::Engine::LifecycleHold hold(E());
        engine::Node* built = engine::SceneFile::Instantiate(doc, nullptr, where);
        if (!built) return {where + ": not a scene or template"};
        built->Visit([&](engine::Node* n) {
            for (auto& c : n->Components()) {
                const engine::ComponentTypes::Info* info =
                    engine::ComponentTypes::Find(c->TypeName());
                if (!info || !info->unsetParts) continue;
                for (const std::string& part : info->unsetParts(*c))
                    faults.push_back(where + ": " + info->name + " on \"" + n->Path() +
                                     "\" has no part " + part);
            }
            return true;
        });
        engine::DestroyImmediate(built);
        return faults;
    }

private:
    std::map<std::string, JsonValue, std::less<>> templates_;
};

TEST_F(ContentParts, EveryPartFoundByPathIsSetOrThere) {
    for (const fs::path& file : ContentFiles())
        for (const std::string& fault : UnsetParts(qvtest::ReadFile(file), NameOf(file)))
            ADD_FAILURE() << fault;
}

// The hall's factory makes each window from the template it names, and the
// city map each tile: a key without a template, or a template without its
// window, would only show when a player opens that window.
TEST_F(ContentParts, TheHallNamesATemplateForEveryWindowAndTile) {
    auto scene =
        JsonValue::Parse(qvtest::ReadFile(qvtest::RepoRoot() / "content/scenes/HallRoom.json"));
    ASSERT_TRUE(scene);
    std::map<std::string, std::string> keys;  // field -> template key
    std::string tileKey;
    std::function<void(const JsonValue&)> walk = [&](const JsonValue& v) {
        if (const JsonValue::Array* a = v.ArrayIf())
            for (const JsonValue& e : *a) walk(e);
        const JsonValue::Object* o = v.ObjectIf();
        if (!o) return;
        const JsonValue* type = v.Find("type");
        const JsonValue* fields = v.Find("fields");
        if (type && type->StringIf() && fields && fields->ObjectIf()) {
            if (*type->StringIf() == "HallRoomWindowFactory")
                for (const auto& [name, value] : *fields->ObjectIf())
                    if (const std::string* key = value.StringIf()) keys[name] = *key;
            if (*type->StringIf() == "ChooseLevelsService")
                if (const JsonValue* key = fields->Find("_cityModuleObj"); key && key->StringIf())
                    tileKey = *key->StringIf();
        }
        for (const auto& [k, e] : *o) walk(e);
    };
    walk(scene.value);
    EXPECT_EQ(keys.size(), 15u);

    engine::Engine::LifecycleHold hold(E());
    for (const auto& [field, key] : keys) {
        engine::Node* built = engine::SceneFile::Instantiate(key, nullptr);
        ASSERT_TRUE(built) << field << ": no template " << key;
        auto* window = built->GetComponent<HallWindowBase>();
        ASSERT_TRUE(window) << key << " carries no window";
        EXPECT_TRUE(window->_mainObj) << key;
        // Every window but the pop-up tip has a way back.
        EXPECT_EQ(static_cast<bool>(window->_btnBack), field != "_tipsPopUpsObj") << key;
        engine::DestroyImmediate(built);
    }
    engine::Node* tile = engine::SceneFile::Instantiate(tileKey, nullptr);
    ASSERT_TRUE(tile) << "no tile template " << tileKey;
    auto* module = tile->GetComponent<LevleModuelService>();
    ASSERT_TRUE(module);
    EXPECT_TRUE(module->_mainBg && module->_titleCityName);
    engine::DestroyImmediate(tile);
}

TEST_F(ContentParts, CatchesAPartNeitherSetNorAtItsPath) {
    // VipTipsWindow finds "main", "zhezhao", "main/btn_Sure" (a button) and
    // "main/img_Glow" when the file leaves them unset.
    const std::string whole = R"({"root": {"name": "tips", "children": [
        {"id": 1, "name": "shade"},
        {"name": "main", "children": [{"name": "img_Glow"},
                                      {"name": "btn_Sure", "components": [{"type": "Button"}]}]}],
        "components": [{"type": "VipTipsWindow", "fields": {"mask": {"ref": 1}}}]}})";
    EXPECT_EQ(UnsetParts(whole, "f"), std::vector<std::string>{});
    // No mask at all, and a button's place without a button.
    const std::string gaps = R"({"root": {"name": "tips", "children": [
        {"name": "main", "children": [{"name": "img_Glow"}, {"name": "btn_Sure"}]}],
        "components": [{"type": "VipTipsWindow"}]}})";
    EXPECT_EQ(UnsetParts(gaps, "f"),
              (std::vector<std::string>{
                  "f: VipTipsWindow on \"tips\" has no part mask (zhezhao)",
                  "f: VipTipsWindow on \"tips\" has no part btn_Sure (main/btn_Sure)"}));
}

}  // namespace
