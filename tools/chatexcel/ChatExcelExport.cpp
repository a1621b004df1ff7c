/*
 * Exports the chat lines of one scene to a workbook by loading that scene in a headless engine.
 * ParseChatExcelArgs fills the options; RunChatExcelExport then sets the process-wide data folder
 * and writer, reads the content if a folder is given, finds and loads the scene, and has each
 * InitChatExcel in it write itself. The result is 0 when all were written, 1 when there was none
 * or one failed, and 2 when the content or scene could not be loaded.
 */
#include "tools/chatexcel/ChatExcelExport.h"

#include <fstream>
#include <ostream>
#include <sstream>

#include "engine/backend/headless/HeadlessDriver.h"
#include "engine/content/ContentSystem.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/SceneFile.h"
#include "engine/core/Scene.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Preferences.h"
#include "engine/json/JsonValue.h"
#include "foundation/SpreadsheetWriter.h"
#include "level/chat/InitChatExcel.h"
#include "tools/chatexcel/XlsxSpreadsheetWriter.h"

namespace {

// Upper limit on the frames spent waiting for the content, so a read that never finishes ends in
// an error, not a hang.
constexpr int kInitFrames = 600;

void Usage(std::ostream& err) {
    err << "usage: qorvadine-chatexcel [--content DIR] SCENE DATA_DIR\n"
           "  SCENE     a scene file (.json), or a scene name of the content given\n"
           "  DATA_DIR  the data folder; the workbook goes to DATA_DIR/4_Chat/Excel/<scene>.xlsx\n";
}

// Undoes the process-wide settings of a run, for callers that run several.
struct RunSettings {
    RunSettings(const std::filesystem::path& dataDir) {
        // Made absolute, so the folder no longer depends on the working directory. Preferences are
        // reset after it is set, so that no instance from before the change is carried over.
        engine::DataFolder::SetPath(std::filesystem::absolute(dataDir));
        engine::Preferences::ResetInstance();
        XlsxSpreadsheetWriter::InstallForGame();
    }
    ~RunSettings() {
        // The writer goes first, then the folder, then the preferences that were made under it.
        SpreadsheetWriter::Install(nullptr);
        engine::DataFolder::SetPath({});
        engine::Preferences::ResetInstance();
    }
};

void CollectExports(engine::Scene& scene, std::vector<InitChatExcel*>& out) {
    for (engine::Node* root : scene.Roots())
        for (InitChatExcel* e : root->GetComponentsInChildren<InitChatExcel>(true))
            out.push_back(e);
}

}  // namespace

// Returns false whenever the export should not run, which includes --help. Options may stand
// before, between or after the two positional arguments, and out gets its scene and data folder
// only when exactly two non-empty ones were given.
bool ParseChatExcelArgs(const std::vector<std::string>& args, ChatExcelOptions& out,
                        std::ostream& err) {
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--content") {
            if (i + 1 >= args.size()) {
                err << "qorvadine-chatexcel: --content needs a folder\n";
                return false;
            }
            // Steps over the value, so the loop does not take the folder for a positional
            // argument.
            out.contentDir = args[++i];
        } else if (a == "--help" || a == "-h") {
            Usage(err);
            return false;
        } else if (a.starts_with("--")) {
            err << "qorvadine-chatexcel: unknown option " << a << "\n";
            Usage(err);
            return false;
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 2 || positional[0].empty() || positional[1].empty()) {
        Usage(err);
        return false;
    }
    out.scene = positional[0];
    out.dataDir = positional[1];
    return true;
}

int RunChatExcelExport(const ChatExcelOptions& options, std::ostream& out, std::ostream& err) {
    engine::RegisterEngineComponents();  // the city scene builds as in the game
    // Declared before the driver, so it is destroyed after it: the engine shuts down while the
    // data folder and writer are still in place, on early returns too.
    RunSettings settings(options.dataDir);
    engine::HeadlessDriver driver;
    driver.SetWaitForOutstanding(0.05);  // content reads finish before time moves on
    engine::Engine& e = driver.GetEngine();

    if (!options.contentDir.empty()) {
        engine::ContentSystem& content = engine::Content();
        content.SetContentRoot(std::filesystem::absolute(options.contentDir));
        auto init = content.Initialise();
        // The read advances only with the engine's frames, so they are run here by hand. Whether
        // it worked is judged by IsReady below, which covers both a failure and running out of
        // frames.
        for (int i = 0; i < kInitFrames && !init->IsDone(); ++i) driver.Frames(1);
        if (!content.IsReady()) {
            err << "qorvadine-chatexcel: the content at " << options.contentDir.string()
                << " cannot be read\n";
            return 2;
        }
    }

    std::string sceneName;
    const std::filesystem::path file(options.scene);
    std::error_code ec;
    // A file comes before a content scene of the same name. The error_code form reports a bad path
    // as "not a file" instead of throwing, and the name is then tried as a content scene.
    if (std::filesystem::is_regular_file(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        auto parsed = engine::JsonValue::Parse(text.str());
        if (!in || !parsed.ok) {
            err << "qorvadine-chatexcel: " << file.string()
                << " is not a scene file: " << parsed.error << "\n";
            return 2;
        }
        // The scene is named after its file, as content scenes are after their key.
        sceneName = file.stem().string();
        engine::JsonValue doc = std::move(parsed.value);
        const std::string source = file.filename().string();
        // The builder keeps its own copies of doc and source, because it runs at LoadScene, after
        // this block and its locals are gone.
        e.Scenes().Register(sceneName, [doc, source](engine::Scene& s) {
            return engine::SceneFile::BuildScene(doc, s, source);
        });
    } else if (e.Scenes().CanLoad(options.scene)) {
        sceneName = options.scene;
    } else {
        err << "qorvadine-chatexcel: no scene file or content scene " << options.scene << "\n";
        return 2;
    }

    e.Scenes().LoadScene(sceneName);
    driver.Frames(2);  // the load, then the scene's first frame
    engine::Scene* scene = e.Scenes().ActiveScene();
    // The name is compared too, since a failed load could leave another scene active.
    if (!scene || scene->Name() != sceneName) {
        err << "qorvadine-chatexcel: the scene " << sceneName << " did not load\n";
        return 2;
    }

    std::vector<InitChatExcel*> exports;
    CollectExports(*scene, exports);
    if (exports.empty()) {
        err << "qorvadine-chatexcel: " << sceneName << " has no InitChatExcel\n";
        return 1;
    }
    int failed = 0;
    // One failure does not stop the others; it only turns the result into 1.
    for (InitChatExcel* x : exports) {
        if (x->WriteInfoIntoExcel())
            out << "wrote " << x->element.size() << " lines of " << x->Name() << " to "
                << (engine::DataFolder::Get() / "4_Chat" / "Excel" / (sceneName + ".xlsx")).string()
                << "\n";
        else
            ++failed;
    }
    return failed ? 1 : 0;
}
