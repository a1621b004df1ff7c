/*
 * Opens an SDL window with a renderer, translates SDL's events into engine input, and gives access
 * to the system clipboard. PumpEvents drains the event queue through Handle, which feeds
 * InputState and reports pauses to the engine. Pointer positions pass through two conversions,
 * WindowToOutput and then ToScreen, because window units, output pixels and the engine's screen
 * can all differ in size. Open builds the parts in order, window, renderer, drawer, and the
 * destructor releases them in reverse.
 */
#include "engine/backend/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputState.h"

namespace engine {
namespace {

// Returns nullopt for keys the engine has no name for, which Handle then ignores. Main and keypad
// keys for digits and Return map to the same Key.
std::optional<Key> KeyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_LCTRL:
            return Key::LeftCtrl;
        case SDLK_RCTRL:
            return Key::RightCtrl;
        case SDLK_LALT:
            return Key::LeftAlt;
        case SDLK_RALT:
            return Key::RightAlt;
        case SDLK_KP_PLUS:
            return Key::KeypadPlus;
        case SDLK_KP_MINUS:
            return Key::KeypadMinus;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;  // a phone's back button
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        default:
            break;
    }
    // Relies on the digits of Key being consecutive, as SDL's are: SDLK_5 becomes Digit0 + 5.
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (k - SDLK_0));
    // Starts at 1 because SDL places the keypad's 0 after its 9, so that key is handled separately
    // below.
    if (k >= SDLK_KP_1 && k <= SDLK_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (k - SDLK_KP_1));
    if (k == SDLK_KP_0) return Key::Digit0;
    return std::nullopt;
}

// The engine's order is left, right, middle, while SDL numbers the middle button before the right
// one, so subtracting one would swap the two.
int MouseButtonOf(uint8_t sdl) {
    switch (sdl) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

// On failure returns null with the reason in `error`. Once `w` exists, an early return lets its
// destructor release whatever was made so far.
std::unique_ptr<SdlWindow> SdlWindow::Open(const Options& o, std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL video: ") + SDL_GetError();
        return nullptr;
    }
    // Scaled art looks smooth; the target is shown scaled to the window.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    std::unique_ptr<SdlWindow> w(new SdlWindow());
    // At least 1, as both sizes are divisors in the scaling below.
    w->screenW_ = std::max(1, o.screenWidth);
    w->screenH_ = std::max(1, o.screenHeight);

    // As large as fits on the display with its aspect kept.
    int width = w->screenW_, height = w->screenH_;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The smaller ratio wins so that both sides fit within 90% of the usable area. A 1920x1080
        // screen on 1366x768 gives about 0.640 for both and a window of 1228x691. The window is
        // only ever shrunk, and if the bounds cannot be read it keeps the full size.
        float scale = std::min(0.9f * static_cast<float>(usable.w) / static_cast<float>(width),
                               0.9f * static_cast<float>(usable.h) / static_cast<float>(height));
        if (scale < 1) {
            width = std::max(1, static_cast<int>(static_cast<float>(width) * scale));
            height = std::max(1, static_cast<int>(static_cast<float>(height) * scale));
        }
    }
    // With high DPI allowed, the output can have more pixels than the window has units, which is
    // why WindowToOutput is needed.
    uint32_t flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                     (o.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
    w->window_ = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width, height, flags);
    if (!w->window_) {
        error = std::string("SDL window: ") + SDL_GetError();
        return nullptr;
    }
    // A GPU's renderer where there is one; else SDL's software renderer,
    // presenting through the window's own surface: with framebuffer
    // acceleration SDL would draw each frame again through a GL driver, on
    // such a machine a software one too.
    const uint32_t rflags = SDL_RENDERER_TARGETTEXTURE | (o.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    // An explicit wish for the software driver skips the accelerated attempt and goes straight to
    // the fallback.
    const bool softwareAsked = driver && SDL_strcasecmp(driver, "software") == 0;
    if (!softwareAsked) {
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, rflags | SDL_RENDERER_ACCELERATED);
        if (!w->renderer_)
            Log::Info(std::string("window backend: no accelerated renderer (") + SDL_GetError() +
                      "); drawing in software");
    }
    if (!w->renderer_) {
        // Has to be set before the renderer is created. The default priority lets a value already
        // set in the environment or by the program stand.
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
        w->renderer_ = SDL_CreateRenderer(w->window_, -1, rflags | SDL_RENDERER_SOFTWARE);
    }
    if (!w->renderer_) {
        error = std::string("SDL renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(w->renderer_, &info) == 0)
        Log::Info(std::string("window backend: ") + std::to_string(width) + "x" +
                  std::to_string(height) + " window, " + info.name + " renderer, screen " +
                  std::to_string(w->screenW_) + "x" + std::to_string(w->screenH_));
    w->drawer_ = std::make_unique<SdlRenderer>(w->renderer_);
    w->drawer_->SetTextureSource(SdlRenderer::FromContent());
    // A missing font is not fatal; the window still opens and everything but text can be drawn.
    if (!w->drawer_->OpenFont(o.font))
        Log::Error("window backend: no font could be opened; texts are not drawn");
    return w;
}

// The drawer goes first because it works on the renderer, and the renderer before its window. The
// null checks cover a window whose Open stopped halfway, and the last call balances
// SDL_InitSubSystem there.
SdlWindow::~SdlWindow() {
    drawer_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// Scales by the ratio of output to window size: with an 800x600 window and a 1600x1200 output,
// (100, 50) becomes (200, 100). A window without a size returns the point unchanged, which avoids
// dividing by zero.
Vec2 SdlWindow::WindowToOutput(float x, float y) const {
    int ww = 0, wh = 0, ow = 0, oh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    if (ww <= 0 || wh <= 0) return {x, y};
    return {x * static_cast<float>(ow) / static_cast<float>(ww),
            y * static_cast<float>(oh) / static_cast<float>(wh)};
}

// Maps output pixels to the engine's screen, whose y runs upwards from the bottom. With a
// 1920x1080 screen shown at 960x540 starting at (0, 60), the output point (480, 60) becomes (960,
// 1080), the middle of the top edge. Points outside the shown area are not clamped and lie beyond
// the screen's range.
Vec2 SdlWindow::ToScreen(float outputX, float outputY) const {
    SdlRenderer::Shown s = drawer_->ShownArea();
    if (s.width <= 0 || s.height <= 0) {  // nothing shown yet: the output is the screen
        int ow = 0, oh = 0;
        SDL_GetRendererOutputSize(renderer_, &ow, &oh);
        s = {0, 0, std::max(1, ow), std::max(1, oh)};
    }
    float x = (outputX - static_cast<float>(s.x)) * static_cast<float>(screenW_) /
              static_cast<float>(s.width);
    float yDown = (outputY - static_cast<float>(s.y)) * static_cast<float>(screenH_) /
                  static_cast<float>(s.height);
    return {x, static_cast<float>(screenH_) - yDown};
}

// Empties the queue before answering, so events that follow a quit request are still delivered.
// Once closed, it returns false on every later call.
bool SdlWindow::PumpEvents(Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) Handle(engine, event);
    return !closed_;
}

void SdlWindow::Handle(Engine& engine, const SDL_Event& ev) {
    InputState& input = engine.Service<InputState>();
    // Several events can report the same change, such as minimised and hidden, so the engine is
    // told only when the state really flips.
    auto setPaused = [&](bool on) {
        if (paused_ == on) return;
        paused_ = on;
        engine.SendApplicationPause(on);
    };
    switch (ev.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                ev.window.event == SDL_WINDOWEVENT_HIDDEN)
                setPaused(true);
            if (ev.window.event == SDL_WINDOWEVENT_RESTORED ||
                ev.window.event == SDL_WINDOWEVENT_SHOWN)
                setPaused(false);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            setPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            setPaused(false);
            break;
        case SDL_MOUSEMOTION:
            // Touches come as finger events; SDL's mouse copies of them are dropped.
            if (ev.motion.which == SDL_TOUCH_MOUSEID) break;
            {
                Vec2 o = WindowToOutput(static_cast<float>(ev.motion.x),
                                        static_cast<float>(ev.motion.y));
                input.FeedMouseMove(ToScreen(o.x, o.y));
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (ev.button.which == SDL_TOUCH_MOUSEID) break;
            int button = MouseButtonOf(ev.button.button);
            // Extra buttons have no engine number and are ignored, their position included.
            if (button < 0) break;
            Vec2 o =
                WindowToOutput(static_cast<float>(ev.button.x), static_cast<float>(ev.button.y));
            // The position is fed before the button so that the press or release counts at its own
            // place, even when no motion event came before it.
            input.FeedMouseMove(ToScreen(o.x, o.y));
            input.FeedMouseButton(button, ev.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (ev.wheel.which == SDL_TOUCH_MOUSEID) break;
            // With flipped ("natural") scrolling SDL reports reversed amounts; the sign undoes
            // that, so the engine sees one direction on every system.
            float sign = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            input.FeedMouseScroll({sign * ev.wheel.preciseX, sign * ev.wheel.preciseY});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger positions are 0..1 of the window; the finger id is stable while it touches.
            int ww = 0, wh = 0;
            SDL_GetWindowSize(window_, &ww, &wh);
            // SDL's 0..1 position is first brought to window units so that fingers and mouse share
            // the same conversion: 0.5 in a window 800 wide is 400.
            Vec2 o = WindowToOutput(ev.tfinger.x * static_cast<float>(ww),
                                    ev.tfinger.y * static_cast<float>(wh));
            Vec2 p = ToScreen(o.x, o.y);
            auto source = static_cast<int64_t>(ev.tfinger.fingerId);
            if (ev.type == SDL_FINGERDOWN) input.FeedTouchDown(source, p);
            if (ev.type == SDL_FINGERMOTION) input.FeedTouchMove(source, p);
            if (ev.type == SDL_FINGERUP) input.FeedTouchUp(source, p);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key sends repeated key-down events; dropping them leaves one press and one
            // release.
            if (ev.key.repeat) break;
            if (auto k = KeyOf(ev.key.keysym.sym)) input.FeedKey(*k, ev.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT:
            // Typed characters arrive here as UTF-8, separately from the key events, so keyboard
            // layouts and input methods are already applied.
            input.FeedText(ev.text.text);
            break;
        default:
            break;
    }
}

// The view may lack a terminator, which SDL needs, hence the temporary string.
void SdlClipboard::SetText(std::string_view text) {
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0)
        Log::Warning(std::string("clipboard: cannot set the text: ") + SDL_GetError());
}

std::string SdlClipboard::Text() const {
    // SDL hands over a buffer that the caller must release with SDL_free, so it is copied first; a
    // null result becomes an empty string.
    char* t = SDL_GetClipboardText();
    std::string out = t ? t : "";
    SDL_free(t);
    return out;
}

}  // namespace engine
