#pragma once

namespace engine {

// The screen in pixels. Headless runs use a phone's portrait size; the window
// backend sets the real one. Screen y grows upwards from the bottom-left.
class Screen {
public:
    static int Width();
    static int Height();
    static void SetSize(int width, int height);
    static float Aspect() { return static_cast<float>(Width()) / static_cast<float>(Height()); }
};

}  // namespace engine
