#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Pixel source of sprites. Headless runs never decode pixels: a texture may
// be known only by its size and content key.
struct Texture {
    std::string key;
    int width = 0;
    int height = 0;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const Rect&) const = default;
    bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

// A sprite: an area of a texture with a pivot and a pixels-per-unit scale.
// Sprites are shared assets, not scene objects.
class Sprite {
public:
    Sprite() = default;
    Sprite(std::string name, std::shared_ptr<Texture> texture, Rect rect, float pixelsPerUnit = 100,
           Vec2 pivot = {0.5f, 0.5f})
        : name_(std::move(name)),
          texture_(std::move(texture)),
          rect_(rect),
          ppu_(pixelsPerUnit),
          pivot_(pivot) {}

    const std::string& Name() const { return name_; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    Rect PixelRect() const { return rect_; }  // in texture pixels
    float PixelsPerUnit() const { return ppu_; }
    Vec2 Pivot() const { return pivot_; }  // 0..1 of the rect
    // Size in world units (pixels / pixels per unit).
    Vec2 Size() const { return {rect_.width / ppu_, rect_.height / ppu_}; }
    // Local bounds around the pivot, in world units.
    Rect Bounds() const {
        Vec2 s = Size();
        return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
    }
    // Outline of the opaque area in the units of Bounds(); empty means the
    // whole rect. Masks cut along it, as headless runs have no pixels.
    const std::vector<Vec2>& Outline() const { return outline_; }
    void SetOutline(std::vector<Vec2> points) { outline_ = std::move(points); }

private:
    std::string name_;
    std::shared_ptr<Texture> texture_;
    Rect rect_;
    float ppu_ = 100;
    Vec2 pivot_{0.5f, 0.5f};
    std::vector<Vec2> outline_;
};

using SpritePtr = std::shared_ptr<const Sprite>;

}  // namespace engine
