// A scene file, built as the game builds a content scene (every game
// component type known) and then run for a few frames. A top-level
// "templates" object stands in for the content system's templates, so that
// nested templates are read too.
#include <string>

#include "engine/content/EngineComponents.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/json/JsonValue.h"
#include "fuzz/support/FuzzSupport.h"

using engine::JsonValue;
using engine::SceneFile;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    qvfuzz::QuietLogs();
    engine::RegisterEngineComponents();
    engine::JsonResult<JsonValue> parsed = JsonValue::Parse(qvfuzz::Text(data, size));
    if (!parsed) return 0;  // the content system refuses text that is not JSON
    const JsonValue doc = std::move(parsed.value);
    const JsonValue* templates = doc.IsObject() ? doc.Find("templates") : nullptr;

    qvfuzz::GameRun run;
    engine::Engine& e = run.Engine();
    SceneFile::SetTemplateResolver([templates](std::string_view key) -> const JsonValue* {
        return templates ? templates->Find(key) : nullptr;
    });
    bool built = false;
    e.Scenes().Register("Fuzz", [&](engine::Scene& scene) {
        built = SceneFile::BuildScene(doc, scene, "Fuzz");
        // What reads writes back the same: before any hook runs, a copy of
        // each root (written out and read back) copies as itself. The first
        // copy may settle what a file leaves to its default (a root canvas
        // fits the screen once its mode is read), so the second one is
        // compared with it.
        for (engine::Node* root : scene.Roots()) {
            engine::Node* copy = SceneFile::Clone(root, nullptr);
            FUZZ_CHECK(copy, "a root could not be copied");
            engine::Node* again = SceneFile::Clone(copy, nullptr);
            FUZZ_CHECK(again, "a copy could not be copied");
            const std::string first = SceneFile::Dump(copy, true).Dump();
            const std::string second = SceneFile::Dump(again, true).Dump();
            FUZZ_CHECK(first == second, "a copy differs:\n" + first + "\n" + second);
            e.DestroyImmediate(again);
            e.DestroyImmediate(copy);
        }
        return built;
    });
    e.Scenes().LoadScene("Fuzz");
    run.Frames(3);
    qvfuzz::QuietLogs();  // a game root in the file may have turned them on
    SceneFile::SetTemplateResolver(nullptr);
    return 0;
}
