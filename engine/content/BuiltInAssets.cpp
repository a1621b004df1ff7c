/*
 * Turns the bytes of content files into the engine's asset objects. RegisterBuiltInAssetTypes ties
 * the factories to catalog types; a factory then gets an AssetSource and returns the finished
 * asset, or logs through Refuse and returns null. Images and sounds have just their headers read
 * here, and audio assets keep the encoded bytes. An atlas takes its texture from the source's
 * dependencies, while faults in a single sprite cost that sprite and not the atlas.
 */
#include "engine/content/BuiltInAssets.h"

#include <filesystem>
#include <utility>

#include "engine/content/AssetTypes.h"
#include "engine/content/MediaInfo.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr float kPixelsPerUnit = 100;

// Returns null itself, so a factory can log the reason and give up in one statement.
std::shared_ptr<Asset> Refuse(const AssetSource& src, const std::string& why) {
    Log::Error("content \"" + src.entry.key + "\" (" + src.entry.type + ") cannot be read: " + why);
    return nullptr;
}

bool EndsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

std::shared_ptr<Asset> MakeText(const AssetSource& src) {
    return std::make_shared<TextAsset>(src.bytes);
}

std::shared_ptr<Asset> MakeJson(const AssetSource& src) {
    if (!src.json) return Refuse(src, "not a JSON document");
    // Moves the document out, which the const source allows because json is a pointer to a mutable
    // value; src.json is not to be read after this.
    return std::make_shared<JsonAsset>(std::move(*src.json));
}

std::shared_ptr<Asset> MakeSprite(const AssetSource& src) {
    std::optional<ImageSize> size = ReadPngSize(src.bytes);
    if (!size) return Refuse(src, "not a PNG image");
    auto texture = std::make_shared<Texture>(Texture{src.entry.key, size->width, size->height});
    Rect rect{0, 0, static_cast<float>(size->width), static_cast<float>(size->height)};
    return std::make_shared<SpriteAsset>(
        std::make_shared<Sprite>(src.entry.key, std::move(texture), rect, kPixelsPerUnit));
}

// Both elements are checked before either output is written, so a and b keep their values on
// failure. Null, a non-array or a length other than two returns false.
bool ReadPair(const JsonValue* v, float& a, float& b) {
    const JsonValue::Array* arr = v ? v->ArrayIf() : nullptr;
    if (!arr || arr->size() != 2 || !(*arr)[0].IsNumber() || !(*arr)[1].IsNumber()) return false;
    a = static_cast<float>((*arr)[0].NumberOr(0));
    b = static_cast<float>((*arr)[1].NumberOr(0));
    return true;
}

std::shared_ptr<Asset> MakeAtlas(const AssetSource& src) {
    if (!src.json || !src.json->IsObject()) return Refuse(src, "not a JSON object");
    const JsonValue& doc = *src.json;
    const JsonValue* tex = doc.Find("texture");
    if (!tex || !tex->StringIf()) return Refuse(src, "no texture");
    // Resolved against the atlas's own folder, then normalized to match the path of a dependency:
    // "ui/hall.json" with "../img/hall.png" gives "img/hall.png".
    std::string texPath = (std::filesystem::path(src.entry.path).parent_path() / *tex->StringIf())
                              .lexically_normal()
                              .generic_string();
    const AssetFile* texFile = src.Dependency(texPath);
    if (!texFile) return Refuse(src, "texture \"" + texPath + "\" is not among its files");
    std::optional<ImageSize> size = ReadPngSize(texFile->bytes);
    if (!size) return Refuse(src, "texture \"" + texPath + "\" is not a PNG image");
    auto texture = std::make_shared<Texture>(Texture{texFile->key, size->width, size->height});

    float ppu = kPixelsPerUnit;
    if (const JsonValue* p = doc.Find("pixelsPerUnit")) {
        // A value that is not a number reads as 0 and so takes the warning branch too.
        double v = p->NumberOr(0);
        if (v > 0)
            ppu = static_cast<float>(v);
        else
            Log::Warning("atlas \"" + src.entry.key + "\": bad pixelsPerUnit; 100 used");
    }
    std::vector<SpritePtr> sprites;
    const JsonValue* list = doc.Find("sprites");
    const JsonValue::Array* arr = list ? list->ArrayIf() : nullptr;
    if (!arr) return Refuse(src, "no sprite list");
    for (size_t i = 0; i < arr->size(); ++i) {
        const JsonValue& s = (*arr)[i];
        const JsonValue* name = s.Find("name");
        const JsonValue* rect = s.Find("rect");
        const JsonValue::Array* r = rect ? rect->ArrayIf() : nullptr;
        bool ok = name && name->StringIf() && !name->StringIf()->empty() && r && r->size() == 4;
        float v[4] = {};
        // Stops at the first element that is not a number; ok also guards r, which may be null
        // here.
        for (size_t k = 0; ok && k < 4; ++k) {
            ok = (*r)[k].IsNumber();
            v[k] = static_cast<float>((*r)[k].NumberOr(0));
        }
        // The rect has to lie inside the texture: in one 256 pixels wide, x 200 with width 64 ends
        // at 264 and is skipped, while width 56 ends at 256 and fits.
        ok = ok && v[0] >= 0 && v[1] >= 0 && v[2] > 0 && v[3] > 0 && v[0] + v[2] <= size->width &&
             v[1] + v[3] <= size->height;
        if (!ok) {
            Log::Warning("atlas \"" + src.entry.key + "\": sprite " + std::to_string(i) +
                         " has no name or a rect outside the texture; skipped");
            continue;
        }
        Vec2 pivot{0.5f, 0.5f};
        if (const JsonValue* p = s.Find("pivot"); p && !ReadPair(p, pivot.x, pivot.y)) {
            Log::Warning("atlas \"" + src.entry.key + "\": sprite \"" + *name->StringIf() +
                         "\" has a bad pivot; centre used");
            pivot = {0.5f, 0.5f};
        }
        sprites.push_back(std::make_shared<Sprite>(*name->StringIf(), texture,
                                                   Rect{v[0], v[1], v[2], v[3]}, ppu, pivot));
    }
    // The sprites took their own shares of the texture in the loop, so the local one can be moved.
    return std::make_shared<AtlasAsset>(std::move(texture), std::move(sprites));
}

std::shared_ptr<Asset> MakeAudio(const AssetSource& src) {
    if (EndsWith(src.entry.path, ".wav")) {
        std::optional<WavInfo> wav = ReadWavInfo(src.bytes);
        if (!wav) return Refuse(src, "not a WAV file");
        return std::make_shared<AudioAsset>(AudioAsset::Format::Wav, wav->seconds, wav->channels,
                                            wav->sampleRate, src.bytes);
    }
    if (EndsWith(src.entry.path, ".ogg")) {
        // An unreadable header is accepted when the catalog gives a length: with 12.5 there, the
        // clip gets 12.5 seconds and 0 for channels and sample rate. With neither it is refused,
        // so ogg can be dereferenced below when the length is missing.
        std::optional<OggInfo> ogg = ReadOggVorbisInfo(src.bytes);
        if (!ogg && !src.entry.length) return Refuse(src, "not an Ogg Vorbis file");
        // The catalog's length is authoritative; the header is a fallback.
        double seconds = src.entry.length ? *src.entry.length : ogg->seconds;
        return std::make_shared<AudioAsset>(AudioAsset::Format::Ogg, seconds,
                                            ogg ? ogg->channels : 0, ogg ? ogg->sampleRate : 0,
                                            src.bytes);
    }
    return Refuse(src, "not a .wav or .ogg file");
}

}  // namespace

AtlasAsset::AtlasAsset(std::shared_ptr<Texture> texture, std::vector<SpritePtr> sprites)
    : texture_(std::move(texture)), sprites_(std::move(sprites)) {
    for (size_t i = 0; i < sprites_.size(); ++i) {
        // emplace keeps the first index for a repeated name; the later sprite still stands in
        // sprites_ and is counted by Count.
        if (!byName_.emplace(sprites_[i]->Name(), i).second)
            Log::Warning("atlas sprite \"" + sprites_[i]->Name() +
                         "\" is named twice; the first is found by name");
    }
}

SpritePtr AtlasAsset::GetSprite(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : sprites_[it->second];
}

void RegisterBuiltInAssetTypes(AssetTypes& types) {
    types.RegisterType("text", MakeText);
    // Three types share one factory; a record registered for a single key is found before it.
    types.RegisterType("data", MakeJson);
    types.RegisterType("scene", MakeJson);
    types.RegisterType("template", MakeJson);
    types.RegisterType("sprite", MakeSprite);
    types.RegisterType("atlas", MakeAtlas);
    types.RegisterType("audio", MakeAudio);
}

}  // namespace engine
