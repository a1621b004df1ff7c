#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"

namespace engine {

class Clipboard;
class FileSystem;
class UrlOpener;

// System services of the running engine: quit, the browser, the clipboard,
// the device id and the root's settings. Game code uses the static calls;
// backends and tests install their parts on Get().
class Application : public EngineService {
public:
    static constexpr const char* kDeviceIdFile = "device_id.txt";

    Application();
    ~Application() override;

    static Application& Get();

    // Asks the frame loop to end after the current frame; it then ends the
    // run as every end does (Engine::Shutdown: the pause, then the quit).
    static void Quit();
    // Opens an http or https address in the browser; anything else is
    // refused with a log line and false.
    static bool OpenUrl(std::string_view url);
    static void SetClipboardText(std::string_view text);
    static std::string ClipboardText();
    // A random id made on the first run and kept in the data folder. Read
    // once per engine; never logged.
    static std::string DeviceUniqueId();
    static bool IsEditor() { return false; }

    // Root settings. Linux has no screen lock, background suspension or
    // touch switch to drive, so these only record the wish for a backend to
    // read; the frame rate and the log switch take effect at once.
    static void SetKeepScreenOn(bool on);
    static void SetRunInBackground(bool on);
    static void SetMultiTouchEnabled(bool on);
    static void SetTargetFrameRate(int fps);
    static void SetLoggerEnabled(bool on);

    bool ScreenKeptOn() const { return keepScreenOn_; }
    bool RunsInBackground() const { return runInBackground_; }
    bool MultiTouchEnabled() const { return multiTouch_; }

    // Replaces the browser opener (the default starts xdg-open); nullptr
    // puts the default back.
    void SetUrlOpener(std::unique_ptr<UrlOpener> opener);
    UrlOpener& GetUrlOpener();
    // Replaces the clipboard (the default is in memory); nullptr puts an
    // empty in-memory one back.
    void SetClipboard(std::unique_ptr<Clipboard> clipboard);
    Clipboard& GetClipboard();
    // Where the device id is kept, instead of the data folder and the
    // default file system; `fs` must outlive the engine. Forgets a read id.
    void SetDeviceIdFolder(std::filesystem::path folder, FileSystem* fs = nullptr);

private:
    std::unique_ptr<UrlOpener> opener_;
    std::unique_ptr<Clipboard> clipboard_;
    std::filesystem::path idFolder_;  // empty: the data folder
    FileSystem* idFs_ = nullptr;      // nullptr: FileSystem::Default()
    std::string deviceId_;            // empty until read
    bool keepScreenOn_ = false;
    bool runInBackground_ = false;
    bool multiTouch_ = true;
};

}  // namespace engine
