#pragma once

#include <memory>
#include <string>

#include "engine/backend/WindowLoop.h"
#include "engine/core/Math.h"
#include "engine/system/Clipboard.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine {

class Engine;
class SdlRenderer;

// The game's window: SDL's video, a renderer that draws the frame's list,
// and the event pump that feeds the engine's input and application events.
class SdlWindow {
public:
    using Options = WindowOptions;

    // Null with `error` set when no window or renderer can be made.
    static std::unique_ptr<SdlWindow> Open(const Options& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SdlRenderer& Drawer() { return *drawer_; }
    SDL_Window* Handle() const { return window_; }

    // Feeds the events waiting into the engine's input; pauses and resumes
    // the game as the window is hidden and shown. False once the window has
    // been closed.
    bool PumpEvents(Engine& engine);
    // A point of the renderer's output (pixels from the top-left) as an
    // engine screen point (pixels of the game's screen from the bottom-left).
    Vec2 ToScreen(float outputX, float outputY) const;

private:
    SdlWindow() = default;
    void Handle(Engine& engine, const SDL_Event& event);
    // Window coordinates (points) to renderer output pixels.
    Vec2 WindowToOutput(float x, float y) const;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderer> drawer_;
    int screenW_ = 0, screenH_ = 0;
    bool paused_ = false;
    bool closed_ = false;
};

// The system clipboard through SDL (needs SDL's video running).
class SdlClipboard final : public Clipboard {
public:
    void SetText(std::string_view text) override;
    std::string Text() const override;
};

}  // namespace engine
