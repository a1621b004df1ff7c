#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Align.h"

namespace engine {

class Camera;
class Node;

// What one frame draws, in the order it is drawn, independent of the backend
// that draws it. Coordinates are target pixels from the top-left corner (y
// grows downwards), as window backends take them; the engine's own screen
// points grow upwards from the bottom-left and are flipped once, here.

// One vertex, laid out as window backends hand vertices to the GPU: position
// in target pixels, an 8-bit colour (tint times every alpha on the way), and
// texture coordinates 0..1 from the texture's top-left.
struct DrawVertex {
    float x = 0, y = 0;
    uint8_t r = 255, g = 255, b = 255, a = 255;
    float u = 0, v = 0;
};

// A text to lay out and draw in a box. Only backends with a font can lay
// text out, so the list carries the text as authored.
struct DrawText {
    std::string text;  // rich-text tags left in when `rich`
    bool rich = true;
    std::string font;       // the authored font name
    float fontPixels = 14;  // font size in target pixels
    float fontSize = 14;    // the authored size, for <size> tags
    float lineSpacing = 1;
    Align alignment = Align::UpperLeft;
    bool wraps = true;
    Color color;  // alpha already multiplied by the groups above
    bool outline = false;
    Color outlineColor;
    Rect box;  // target pixels from the top-left: x, y of the box's top-left corner
};

struct DrawCommand {
    enum class Kind : uint8_t { Mesh, Text };
    Kind kind = Kind::Mesh;
    // The art is missing (a renderer without a sprite but with a size): the
    // backend draws a coloured shape of `bounds` labelled with `label`. A
    // backend that cannot decode a texture does the same.
    bool placeholder = false;
    const Texture* texture = nullptr;  // null: the vertex colours alone
    uint32_t firstIndex = 0;           // Mesh: triangles in DrawList::indices
    uint32_t indexCount = 0;
    uint32_t text = 0;  // Text: index into DrawList::texts
    int clip = -1;      // index into DrawList::clips, -1 unclipped
    int label = -1;     // index into DrawList::labels: the drawing node's name
    Rect bounds;        // target pixels from the top-left, of what is drawn
};

struct DrawList {
    int width = 0, height = 0;  // the target's size in pixels
    Color clearColor{0, 0, 0, 1};
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;  // into vertices, three per triangle
    std::vector<DrawCommand> commands;
    std::vector<DrawText> texts;
    std::vector<Rect> clips;  // axis-aligned limits, target pixels from the top-left
    std::vector<std::string> labels;

    // Empties the list and keeps its storage for the next frame.
    void Clear();
};

// Builds a frame's draw list from the loaded scenes:
//   - the clear colour is the background of the lowest-depth enabled camera
//     (black with none);
//   - world items: sprite renderers, seen through the main camera, and the
//     canvases placed in front of a camera or in the world, seen through
//     their camera; sorted by camera depth, sorting layer rank, sorting
//     order, then the farther first; ties keep hierarchy order;
//   - then the overlay canvases in their sort order;
//   - within a canvas, graphics in hierarchy order with their colour times
//     the groups' alpha; images simple, sliced (as simple: sprites carry no
//     borders), tiled or filled (horizontal, vertical, radial); texts as
//     text commands; rect clips as clip rectangles;
//   - sprite masks cut the renderers that interact with them.
// Nothing invisible is listed: inactive or disabled, fully transparent,
// zero-sized, clipped away, or off the target.
class DrawListBuilder {
public:
    DrawListBuilder();
    ~DrawListBuilder();
    DrawListBuilder(const DrawListBuilder&) = delete;
    DrawListBuilder& operator=(const DrawListBuilder&) = delete;

    void Build(DrawList& out);

private:
    // Buffers kept from frame to frame, so a steady scene allocates nothing.
    struct Scratch;
    class Frame;  // one Build's work
    std::unique_ptr<Scratch> s_;
};

}  // namespace engine
