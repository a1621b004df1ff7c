// The window backend's tests draw into SDL's offscreen window with the
// software renderer, so they need no display and match pixel for pixel.
// Without framebuffer acceleration SDL loads no EGL driver, whose
// allocations at exit leak checks cannot tell from ours. A variable already
// set (to try a real display) is kept.
#include <cstdlib>

namespace {

struct OffscreenEnv {
    OffscreenEnv() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("SDL_RENDER_DRIVER", "software", 0);
        setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 0);
    }
} const kOffscreenEnv;

}  // namespace
