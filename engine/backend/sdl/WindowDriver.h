#pragma once

#include <memory>
#include <string>

#include "engine/backend/WindowLoop.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioBackend;

// Runs the frame loop in a window on real time: the same frames as the
// headless driver, plus the window's events before each and its drawing
// after. Owns the engine; installs the window's drawing, audio and
// clipboard into it.
class WindowDriver final : public WindowLoop {
public:
    WindowDriver();
    ~WindowDriver() override;

    Engine& GetEngine() override { return *engine_; }

    // Opens the window and installs its backends. False with `error` set
    // when there is no window (the caller may fall back to headless). No
    // audio device is not an error: the game stays silent.
    bool Open(const WindowOptions& options, std::string& error) override;
    SdlWindow* Window() { return window_.get(); }

    // One frame: events, the engine's frame, the drawing; paced to the
    // target frame rate (60 unless the game sets another) when vsync does
    // not hold it. False once the window was closed.
    bool Frame() override;

private:
    std::unique_ptr<Engine> engine_;
    std::unique_ptr<SdlWindow> window_;
    double lastFrame_ = -1;
};

}  // namespace engine
