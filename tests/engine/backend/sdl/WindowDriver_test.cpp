/*
 * Runs a real but hidden window driver and checks what reaches the engine after synthetic SDL
 * events are queued. A test pushes events, calls Frame() to have them handled, then reads the
 * result from the InputState singleton or from a probe component. Screen points are 720 by 1280
 * units from the bottom left, while SDL counts from the top left, so a fixture helper converts
 * between the two using the area the renderer reports as shown. That area has to be known first,
 * which is why the setup already runs one frame.
 */
#include "engine/backend/sdl/WindowDriver.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/Node.h"
#include "engine/input/InputState.h"
#include "engine/render/Renderer.h"
#include "engine/system/Application.h"

namespace engine {
namespace {

// Keeps the pause notices in order, so a test can check both their values and how many came.
class PauseProbe : public Behaviour {
public:
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    std::vector<bool> pauses;
};

class WindowDriverTest : public testing::Test {
protected:
    void SetUp() override {
        SdlWindow::Options o;
        o.visible = false;
        o.vsync = false;
        std::string error;
        ASSERT_TRUE(driver_.Open(o, error)) << error;
        ASSERT_TRUE(driver_.Frame());  // shows the first frame: the mapping is known
    }

    // The window point (SDL's mouse coordinates) over a screen point.
    SDL_Point WindowPointOf(Vec2 screen) {
        // Inverse of the mapping under test. The shown area is in renderer output pixels, which
        // can differ from window units on high-DPI displays, hence the last scaling by window size
        // over output size. For {180, 960} the point lies 180/720, a quarter, across the shown
        // area and (1280 - 960)/1280, a quarter, down from its top. The casts to int drop
        // fractions, so callers compare with a tolerance.
        SdlRenderer::Shown s = driver_.Window()->Drawer().ShownArea();
        float ox = static_cast<float>(s.x) + screen.x * static_cast<float>(s.width) / 720.0f;
        float oy =
            static_cast<float>(s.y) + (1280.0f - screen.y) * static_cast<float>(s.height) / 1280.0f;
        int ww = 0, wh = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(driver_.Window()->Handle(), &ww, &wh);
        SDL_GetRendererOutputSize(SDL_GetRenderer(driver_.Window()->Handle()), &ow, &oh);
        return {static_cast<int>(ox * static_cast<float>(ww) / static_cast<float>(ow)),
                static_cast<int>(oy * static_cast<float>(wh) / static_cast<float>(oh))};
    }
    // SDL copies the event into its queue, so a local one will do. A result of 1 means queued; 0
    // means an event filter dropped it. A failed assertion here leaves only this helper, and the
    // calling test runs on.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    WindowDriver driver_;
};

TEST_F(WindowDriverTest, InstallsItsBackendsAndDrawsEveryFrame) {
    EXPECT_NE(Renderer::Get().Backend(), nullptr);
    Application::SetClipboardText("复制的文字");
    EXPECT_EQ(Application::ClipboardText(), "复制的文字");
    SdlRenderer::Shown s = driver_.Window()->Drawer().ShownArea();
    // The game's screen is shown whole with its aspect kept.
    EXPECT_GT(s.width, 0);
    EXPECT_NEAR(static_cast<float>(s.width) / static_cast<float>(s.height), 720.0f / 1280.0f,
                0.01f);
}

TEST_F(WindowDriverTest, MouseAndFingersBecomeScreenPointsFromTheBottomLeft) {
    // Off centre on purpose: without the vertical flip, y would come out as 320 instead of 960.
    SDL_Point p = WindowPointOf({180, 960});
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = p.x;
    down.button.y = p.y;
    Push(down);
    ASSERT_TRUE(driver_.Frame());
    InputState& in = InputState::Get();
    EXPECT_TRUE(in.MouseHeld(0));
    EXPECT_NEAR(in.MousePosition().x, 180, 3);
    EXPECT_NEAR(in.MousePosition().y, 960, 3);

    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    Push(up);
    // SDL's mouse copy of a touch is dropped: the finger event stands for it.
    SDL_Event copy = down;
    // Queued after the release, so if this press were taken, the button would read as held again
    // below.
    copy.button.which = SDL_TOUCH_MOUSEID;
    Push(copy);
    ASSERT_TRUE(driver_.Frame());
    EXPECT_FALSE(in.MouseHeld(0));

    auto finger = [&](uint32_t type, SDL_FingerID id, float x, float y) {
        SDL_Event f{};
        f.type = type;
        f.tfinger.fingerId = id;
        f.tfinger.x = x;
        f.tfinger.y = y;
        Push(f);
    };
    SdlRenderer::Shown s = driver_.Window()->Drawer().ShownArea();
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(SDL_GetRenderer(driver_.Window()->Handle()), &ow, &oh);
    // The middle of the shown game, as a fraction of the window.
    float cx = (static_cast<float>(s.x) + static_cast<float>(s.width) / 2) / static_cast<float>(ow);
    float cy =
        (static_cast<float>(s.y) + static_cast<float>(s.height) / 2) / static_cast<float>(oh);
    finger(SDL_FINGERDOWN, 77, cx, cy);
    // With the picture filling the window's height, cy is 0.5 and this finger is at 0.25 from the
    // top, which is 960 on the screen.
    finger(SDL_FINGERDOWN, 12, cx, cy * 0.5f);
    ASSERT_TRUE(driver_.Frame());
    ASSERT_EQ(in.TouchCount(), 2);
    // SDL's ids 77 and 12 become 0 and 1, in the order the fingers went down.
    EXPECT_EQ(in.GetTouch(0).fingerId, 0);
    EXPECT_NEAR(in.GetTouch(0).position.x, 360, 3);
    EXPECT_NEAR(in.GetTouch(0).position.y, 640, 3);
    EXPECT_GT(in.GetTouch(1).position.y, 900);  // nearer the window's top
    finger(SDL_FINGERUP, 77, cx, cy);
    finger(SDL_FINGERMOTION, 12, cx, cy * 0.6f);
    ASSERT_TRUE(driver_.Frame());
    const Touch* second = in.FindTouch(1);
    ASSERT_NE(second, nullptr);  // keeps its id while the first lifts
    EXPECT_EQ(second->phase, TouchPhase::Moved);
}

TEST_F(WindowDriverTest, KeysTextPauseAndClose) {
    auto* probe = Node::Create("probe")->AddComponent<PauseProbe>();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_KP_PLUS;
    Push(key);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "中", sizeof(text.text.text));
    Push(text);
    ASSERT_TRUE(driver_.Frame());
    EXPECT_TRUE(InputState::Get().KeyHeld(Key::KeypadPlus));
    EXPECT_EQ(InputState::Get().TypedText(), "中");

    SDL_Event hide{};
    hide.type = SDL_WINDOWEVENT;
    hide.window.event = SDL_WINDOWEVENT_MINIMIZED;
    Push(hide);
    Push(hide);  // told once
    SDL_Event show = hide;
    show.window.event = SDL_WINDOWEVENT_RESTORED;
    Push(show);
    ASSERT_TRUE(driver_.Frame());
    // Three window events in one frame give two notices, both delivered before Frame() returns.
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // A false result is how the driver tells its caller to stop the loop.
    EXPECT_FALSE(driver_.Frame());
}

}  // namespace
}  // namespace engine
