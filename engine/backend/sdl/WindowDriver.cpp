/*
 * Runs the game in an SDL window: Open connects the window's drawing, clipboard and audio to the
 * engine's services, and the caller then repeats Frame until it returns false. A frame pumps
 * events, runs the engine, draws, then sleeps off the time left. The destructor undoes the
 * connections before either side goes.
 */
#include "engine/backend/sdl/WindowDriver.h"

#include <SDL2/SDL.h>

#include "engine/audio/AudioSystem.h"
#include "engine/backend/sdl/SdlAudio.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/system/Application.h"

namespace engine {

WindowDriver::WindowDriver() : engine_(std::make_unique<Engine>(std::make_unique<SteadyClock>())) {}

WindowDriver::~WindowDriver() {
    if (window_) {
        if (auto* r = engine_->FindService<Renderer>()) r->SetBackend(nullptr);
        // Sounds and the clipboard need SDL; they go before the window closes it.
        engine_->Service<AudioSystem>().SetBackend(nullptr);
        engine_->Service<Application>().SetClipboard(nullptr);
    }
    // Members would be destroyed in reverse order, window first; the explicit resets let the
    // engine go while the window still stands.
    engine_.reset();
    window_.reset();
}

bool WindowDriver::Open(const WindowOptions& options, std::string& error) {
    SdlWindow::Options o = options;
    Screen::SetSize(o.screenWidth, o.screenHeight);
    window_ = SdlWindow::Open(o, error);
    if (!window_) return false;
    engine_->Service<Renderer>().SetBackend(&window_->Drawer());
    engine_->Service<Application>().SetClipboard(std::make_unique<SdlClipboard>());
    if (auto audio = SdlAudioBackend::Open(SdlAudioBackend::FromContent()))
        engine_->Service<AudioSystem>().SetBackend(std::move(audio));
    else
        Log::Warning("window backend: no audio device; the game is silent");
    return true;
}

bool WindowDriver::Frame() {
    if (!window_) return false;
    if (!window_->PumpEvents(*engine_)) return false;
    engine_->RunFrame();
    engine_->Service<Renderer>().DrawFrame();

    int fps = Time::TargetFrameRate();
    if (fps <= 0) fps = 60;
    double step = 1.0 / fps;
    double now = engine_->GetClock().Now();
    if (lastFrame_ >= 0) {
        double left = lastFrame_ + step - now;
        // At 60 frames a second the step is 16.7 ms; if 10 ms have passed since lastFrame_, left
        // is 6.7 ms and the cast sleeps 6. A frame already held by vsync leaves about nothing and
        // skips the sleep.
        if (left > 0.001) {
            SDL_Delay(static_cast<uint32_t>(left * 1000));
            now = engine_->GetClock().Now();
        }
    }
    lastFrame_ = now;
    return true;
}

}  // namespace engine

engine::WindowLoop* QvCreateWindowLoop() {
    return new engine::WindowDriver();
}
