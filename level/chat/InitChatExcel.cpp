/*
 * Exports a scene's chat lines to a workbook and saves screenshots, with file names built from the
 * active scene's name. WriteInfoIntoExcel and CutPic begin alike: check the scene name, create the
 * folder, then delete a file already at the target path. Any failure in these steps ends the call
 * with false before something new is written. The export then fills one row per list entry, and
 * the screenshot is left to PXUtils.
 */
#include "level/chat/InitChatExcel.h"

#include <memory>
#include <optional>
#include <string>

#include "engine/content/ComponentTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "foundation/PXUtils.h"
#include "foundation/SpreadsheetWriter.h"

void InitChatExcel::Describe(engine::Fields<InitChatExcel>& f) {
    f.Field("element", &InitChatExcel::element);
}

namespace {

constexpr const char* kExcelFolder = "4_Chat/Excel";
constexpr const char* kPictureFolder = "4_Chat/Picture";

// The active scene's name when it can be part of a file name.
std::optional<std::string> SceneFileName() {
    engine::Engine* e = engine::Engine::Current();
    engine::Scene* scene = e ? e->Scenes().ActiveScene() : nullptr;
    if (!scene) {
        engine::Log::Error("InitChatExcel: no active scene");
        return std::nullopt;
    }
    const std::string& name = scene->Name();
    // The name serves as file name and worksheet name. "." and ".." are directories, slashes would
    // change the path, and square brackets, though legal in file names, are not allowed in Excel
    // sheet names. A scene called "City:1" is refused.
    if (name.empty() || name == "." || name == ".." ||
        name.find_first_of("/\\:*?\"<>|[]") != std::string::npos) {
        engine::Log::Error("InitChatExcel: the scene name \"" + name + "\" cannot name a file");
        return std::nullopt;
    }
    return name;
}

// The folder under the data folder, created when missing.
std::optional<std::filesystem::path> MakeFolder(const char* relative) {
    std::optional<std::filesystem::path> folder = engine::DataFolder::Join(relative);
    if (!folder || !engine::FileSystem::Default().CreateDirectory(*folder)) return std::nullopt;
    return folder;
}

}  // namespace

bool InitChatExcel::WriteInfoIntoExcel() {
    // Tested before the old workbook is deleted, so a build without a writer leaves an earlier
    // export in place.
    if (!SpreadsheetWriter::IsInstalled()) {
        engine::Log::Warning(
            "InitChatExcel: no spreadsheet writer is installed; nothing is written");
        return false;
    }
    std::optional<std::string> scene = SceneFileName();
    if (!scene) return false;
    std::optional<std::filesystem::path> folder = MakeFolder(kExcelFolder);
    if (!folder) return false;
    const std::filesystem::path file = *folder / (*scene + ".xlsx");
    engine::FileSystem& fs = engine::FileSystem::Default();
    if (fs.Exists(file) && !fs.Delete(file)) return false;

    std::unique_ptr<SpreadsheetWriter> writer = SpreadsheetWriter::Make();
    if (!writer || !writer->Create(file)) {
        engine::Log::Error("InitChatExcel: cannot start " + file.string());
        return false;
    }
    bool ok = writer->AddWorksheet(*scene);
    // The first failed write clears ok and stops the loop, but Save below still runs.
    for (size_t i = 0; ok && i < element.size(); ++i) {
        // Rows count from 1: with entries 0 and 2 set and entry 1 empty, rows 1 and 3 are filled.
        const int row = static_cast<int>(i) + 1;
        ChatElement* e = element[i].Get();
        if (!e) {
            // The row stays empty so that rows keep matching the list.
            engine::Log::Warning("InitChatExcel: entry " + std::to_string(i) + " has no element");
            // ok stays true here, so an export with empty entries can still count as a success.
            continue;
        }
        ok = writer->SetCell(row, 1, e->Name()) && writer->SetCell(row, 2, e->chatStr);
    }
    // The workbook is written and released whatever happened before.
    const bool saved = writer->Save();
    writer.reset();
    if (!ok || !saved) {
        engine::Log::Error("InitChatExcel: writing " + file.string() + " failed");
        return false;
    }
    return true;
}

bool InitChatExcel::CutPic() {
    std::optional<std::string> scene = SceneFileName();
    if (!scene) return false;
    std::optional<std::filesystem::path> folder = MakeFolder(kPictureFolder);
    if (!folder) return false;
    // The stamp uses hyphens because Windows forbids colons in file names. It is only precise to
    // the second, so a further shot within that second gets the same name and replaces the earlier
    // one.
    const std::string stamp = PXUtils::GetNowTimeDate(std::string_view("yyyy-MM-dd_HH-mm-ss"));
    const std::filesystem::path file = *folder / (*scene + "_" + stamp + ".png");
    engine::FileSystem& fs = engine::FileSystem::Default();
    if (fs.Exists(file) && !fs.Delete(file)) return false;
    // The size is read at each call, so the picture follows the current resolution.
    const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::Width()),
                              static_cast<float>(engine::Screen::Height())};
    return PXUtils::Screenshot(engine::Camera::Main(), screen, file.string()) != nullptr;
}

QV_COMPONENT(InitChatExcel);
