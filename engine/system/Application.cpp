/*
 * Serves the game's calls to the system around it. The static calls find the running engine's
 * instance through Get() and work on the parts it holds, while quitting, the frame rate and the
 * log switch go straight to Engine, Time and Log. The opener, the clipboard and the device id are
 * made when first asked for and then kept. A setter that replaces or clears one of them therefore
 * takes effect at the next call that needs it.
 */
#include "engine/system/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/io/DataFolder.h"
#include "engine/io/FileSystem.h"
#include "engine/system/Clipboard.h"
#include "engine/system/SpawnUrlOpener.h"
#include "engine/system/StoredId.h"
#include "engine/system/UrlOpener.h"

namespace engine {

// Defined here because the header just forward-declares UrlOpener and Clipboard, and unique_ptr
// needs the complete types to delete them.
Application::Application() = default;
Application::~Application() = default;

Application& Application::Get() {
    return Engine::Get().Service<Application>();
}

void Application::Quit() {
    Engine::Get().RequestQuit();
}

bool Application::OpenUrl(std::string_view url) {
    if (!UrlOpener::IsWebAddress(url)) {
        // The address itself is left out: it may carry tokens.
        Log::Warning("refused to open an address that is not a plain http or https address");
        return false;
    }
    return Get().GetUrlOpener().Open(std::string(url));
}

void Application::SetClipboardText(std::string_view text) {
    Get().GetClipboard().SetText(text);
}

std::string Application::ClipboardText() {
    return Get().GetClipboard().Text();
}

std::string Application::DeviceUniqueId() {
    Application& app = Get();
    // An empty string means not read yet, so later calls return the kept id without touching the
    // file.
    if (app.deviceId_.empty()) {
        const std::filesystem::path folder =
            app.idFolder_.empty() ? DataFolder::Get() : app.idFolder_;
        FileSystem& fs = app.idFs_ ? *app.idFs_ : FileSystem::Default();
        app.deviceId_ = StoredId::LoadOrCreate(folder / kDeviceIdFile, fs, "device id");
    }
    return app.deviceId_;
}

void Application::SetKeepScreenOn(bool on) {
    Get().keepScreenOn_ = on;
}

void Application::SetRunInBackground(bool on) {
    Get().runInBackground_ = on;
}

void Application::SetMultiTouchEnabled(bool on) {
    Get().multiTouch_ = on;
}

void Application::SetTargetFrameRate(int fps) {
    Time::SetTargetFrameRate(fps);
}

void Application::SetLoggerEnabled(bool on) {
    Log::SetEnabled(on);
}

void Application::SetUrlOpener(std::unique_ptr<UrlOpener> opener) {
    opener_ = std::move(opener);
}

UrlOpener& Application::GetUrlOpener() {
    // Covers both the first use and a reset with nullptr.
    if (!opener_) opener_ = std::make_unique<SpawnUrlOpener>();
    return *opener_;
}

void Application::SetClipboard(std::unique_ptr<Clipboard> clipboard) {
    clipboard_ = std::move(clipboard);
}

Clipboard& Application::GetClipboard() {
    if (!clipboard_) clipboard_ = std::make_unique<MemoryClipboard>();
    return *clipboard_;
}

void Application::SetDeviceIdFolder(std::filesystem::path folder, FileSystem* fs) {
    idFolder_ = std::move(folder);
    idFs_ = fs;
    // Without this, an id already read from the old folder would still be returned.
    deviceId_.clear();
}

}  // namespace engine
