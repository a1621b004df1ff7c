#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace engine {
class Text;
class UiRect;
}  // namespace engine

// A chat bubble's background sized to its text. The template authors the
// background (the text's parent rect, "img_di") for one short line, and a
// longer or cut line would run out of it and over the next bubble. Fit makes
// the text's box as wide as the text's width fitter makes it (at once, not at
// the next layout pass) and as high as its lines at that width, then the
// background that box with kPadding on every side, never smaller than
// authored. The background grows sideways about its centre and upwards: its
// lower edge keeps its authored place, and so does the arrow under it, which
// points at the speaker.
class BubbleBox {
public:
    // Around the text, as the template insets it (260 x 80 around 240 x 60).
    static constexpr float kPadding = 10;
    // Seconds the text layout needs to size the text rectangle (a frame or two).
    static constexpr float kLayoutWait = 0.035f;
    // The arrow's sideways shift per unit of text width (0.01 scale x 0.35).
    static constexpr float kArrowShift = 0.0035f;

    // The first call takes the authored sizes. Nothing without a text, a
    // text box or a background; `arrow` may be null (a bubble without one).
    void Fit(engine::Text* text, engine::UiRect* arrow);

private:
    struct Authored {
        engine::Vec2 size;     // of the background
        float bottom = 0;      // its lower edge, against its anchors
        float arrowAbove = 0;  // the arrow's anchored y over that edge
    };
    std::optional<Authored> authored_;
};
