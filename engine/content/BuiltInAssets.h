#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/json/JsonValue.h"
#include "engine/render/Sprite.h"

namespace engine {

class AssetTypes;

// The asset kinds the engine knows. Catalog types map onto them:
// "text" TextAsset; "data", "scene", "template" JsonAsset (until the game
// registers a record for a data key); "sprite" SpriteAsset; "atlas"
// AtlasAsset; "audio" AudioAsset.

class TextAsset final : public Asset {
public:
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

// A JSON document: data, a scene or a template.
class JsonAsset final : public Asset {
public:
    explicit JsonAsset(JsonValue value) : value_(std::move(value)) {}
    const JsonValue& Value() const { return value_; }

private:
    JsonValue value_;
};

// A whole PNG as one sprite, its size read from the header (pixels are not
// decoded here), 100 pixels per unit, pivot at the centre.
class SpriteAsset final : public Asset {
public:
    explicit SpriteAsset(SpritePtr sprite) : sprite_(std::move(sprite)) {}
    const SpritePtr& GetSprite() const { return sprite_; }

private:
    SpritePtr sprite_;
};

// Named sprites cut from one texture, in authored order:
//   {"texture": "HallLevel_DH.png", "pixelsPerUnit": 100,
//    "sprites": [{"name": "0_m_160", "rect": [x, y, w, h], "pivot": [0.5, 0.5]}, ...]}
// The texture path is relative to the atlas file; rects are in texture pixels.
class AtlasAsset final : public Asset {
public:
    AtlasAsset(std::shared_ptr<Texture> texture, std::vector<SpritePtr> sprites);
    // Null when there is no sprite of that name.
    SpritePtr GetSprite(std::string_view name) const;
    int Count() const { return static_cast<int>(sprites_.size()); }
    const std::vector<SpritePtr>& Sprites() const { return sprites_; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

private:
    std::shared_ptr<Texture> texture_;
    std::vector<SpritePtr> sprites_;
    std::unordered_map<std::string, size_t> byName_;
};

// An audio clip: the encoded file and what its header or the catalog says.
class AudioAsset final : public Asset {
public:
    enum class Format { Wav, Ogg };
    AudioAsset(Format format, double seconds, int channels, int frequency, std::string data)
        : format_(format),
          seconds_(seconds),
          channels_(channels),
          frequency_(frequency),
          data_(std::move(data)) {}
    Format GetFormat() const { return format_; }
    double Length() const { return seconds_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    const std::string& Data() const { return data_; }

private:
    Format format_;
    double seconds_;
    int channels_;
    int frequency_;
    std::string data_;
};

// Registers the factories of the kinds above under their catalog types.
void RegisterBuiltInAssetTypes(AssetTypes& types);

}  // namespace engine
