#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// Named sprites cut from shared textures, kept in authored order.
class SpriteAtlas {
public:
    explicit SpriteAtlas(std::string key) : key_(std::move(key)) {}

    // Builds an atlas from a JSON description:
    //   {"texture": {"key": "hall", "width": 1024, "height": 1024},
    //    "pixelsPerUnit": 100,
    //    "sprites": [{"name": "1_order", "rect": [x, y, w, h],
    //                 "pivot": [0.5, 0.5], "pixelsPerUnit": 100}, ...]}
    // "pivot" and the sprite's "pixelsPerUnit" are optional. A malformed
    // sprite entry is logged and skipped; text that is not such an object
    // is logged and gives nullptr.
    static std::shared_ptr<SpriteAtlas> FromDescription(std::string key, std::string_view json);

    const std::string& Key() const { return key_; }
    // False, with a log line, for a null sprite or a name already present.
    bool Add(SpritePtr sprite);
    // nullptr when absent.
    SpritePtr GetSprite(std::string_view name) const;
    int SpriteCount() const { return static_cast<int>(sprites_.size()); }
    const std::vector<SpritePtr>& Sprites() const { return sprites_; }

private:
    std::string key_;
    std::vector<SpritePtr> sprites_;
};

using SpriteAtlasPtr = std::shared_ptr<const SpriteAtlas>;

}  // namespace engine
