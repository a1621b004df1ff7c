#pragma once

#include <memory>
#include <string>

namespace engine {

class Engine;

// How the game's window opens.
struct WindowOptions {
    std::string title = "Qorvadine";
    // The game's screen in pixels (its resolution); the window shows it
    // scaled to fit, so any window size keeps the authored aspect.
    int screenWidth = 720;
    int screenHeight = 1280;
    bool vsync = true;
    bool visible = true;
    std::string font;  // a font file; empty: the system's CJK font
};

// The frame loop in a window on real time. Its implementation lives in the
// window module, which alone links the window's libraries (video, images,
// fonts, sound and their codecs), so that a headless run never maps them.
class WindowLoop {
public:
    virtual ~WindowLoop() = default;

    virtual Engine& GetEngine() = 0;
    // Opens the window and installs its backends. False with `error` set
    // when there is no window (the caller may fall back to headless).
    virtual bool Open(const WindowOptions& options, std::string& error) = 0;
    // One frame; false once the window was closed.
    virtual bool Frame() = 0;

    // Loads the window module from beside the running executable (never
    // from a search path or the working folder) and makes its loop. Null
    // with `error` set when the module is missing or does not load.
    static std::unique_ptr<WindowLoop> Load(std::string& error);
};

}  // namespace engine

// The window module's one entry point: a new loop that the caller owns.
#define QV_WINDOW_LOOP_ENTRY "QvCreateWindowLoop"
extern "C" engine::WindowLoop* QvCreateWindowLoop();
