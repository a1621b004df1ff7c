// Every scene and template under content/ against the game's own component
// table: a type no source registers, or a wired method no Describe binds,
// would otherwise only show as a log line when that scene is opened.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ComponentTypes.h"
#include "engine/content/EngineComponents.h"
#include "engine/core/AuthoredCalls.h"
#include "engine/json/JsonValue.h"
#include "tests/engine/content/ContentTestFiles.h"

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

TEST(ContentTypes, EverySceneAndTemplateNamesOnlyKnownTypesAndMethods) {
    int files = 0;
    for (const char* dir : {"content/scenes", "content/templates"})
        for (const auto& e : fs::directory_iterator(qvtest::RepoRoot() / dir)) {
            if (e.path().extension() != ".json") continue;
            ++files;
            for (const std::string& fault :
                 CheckText(qvtest::ReadFile(e.path()), e.path().filename().string()))
                ADD_FAILURE() << fault;
        }
    EXPECT_GT(files, 4);
}

TEST(ContentTypes, CatchesAnUnknownTypeAndAnUnboundMethod) {
    const std::string file = R"({"objects": [{"name": "a", "components": [
        {"type": "UiRect"}, {"type": "NoSuchBehaviour"},
        {"type": "Button", "fields": {"onClick": [{"target": {"ref": 1},
                                                   "method": "Z_NoSuchHandler"}]}}]}]})";
    EXPECT_EQ(CheckText(file, "f"),
              (std::vector<std::string>{"f: unknown component type NoSuchBehaviour",
                                        "f: no Describe binds method Z_NoSuchHandler"}));
    EXPECT_TRUE(CheckText(R"({"objects": [{"name": "a", "components": [
        {"type": "ElementContent"}, {"type": "Button", "fields": {"onClick": [
            {"target": {"ref": 1}, "method": "Z_Door"}]}}]}]})",
                          "f")
                    .empty());
}

}  // namespace
