/*
 * Turns a JSON description into an atlas of named sprites that share one texture record.
 * FromDescription returns null when the document as a whole is unusable; a bad entry is logged and
 * skipped, and a bad optional value falls back to a default, so the rest still loads. Accepted
 * entries go through Add, which uses GetSprite to keep names unique.
 */
#include "engine/render/SpriteAtlas.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/json/JsonValue.h"

namespace engine {
namespace {

// Reads an array of exactly n finite numbers.
bool ReadNumbers(const JsonValue* v, float* out, size_t n) {
    const JsonValue::Array* a = v ? v->ArrayIf() : nullptr;
    if (!a || a->size() != n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!(*a)[i].IsNumber()) return false;
        double d = (*a)[i].NumberOr(0);
        // The 1e9 limit also keeps the cast to float in range. Numbers before a bad one are
        // already in out by then, so callers must not use it after false.
        if (!std::isfinite(d) || std::fabs(d) > 1e9) return false;
        out[i] = static_cast<float>(d);
    }
    return true;
}

// out is written only on success, so an absent or rejected value leaves the caller's default in
// place.
bool ReadPositive(const JsonValue* v, float& out) {
    if (!v) return true;  // optional: keep the default
    double d = v->NumberOr(-1);
    if (!v->IsNumber() || !std::isfinite(d) || d <= 0 || d > 1e9) return false;
    out = static_cast<float>(d);
    return true;
}

}  // namespace

bool SpriteAtlas::Add(SpritePtr sprite) {
    if (!sprite) {
        Log::Warning("sprite atlas \"" + key_ + "\": a null sprite was not added");
        return false;
    }
    if (GetSprite(sprite->Name())) {
        Log::Warning("sprite atlas \"" + key_ + "\": sprite \"" + sprite->Name() +
                     "\" is already present; the later one was not added");
        return false;
    }
    sprites_.push_back(std::move(sprite));
    return true;
}

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
    for (const SpritePtr& s : sprites_)
        if (s->Name() == name) return s;
    return nullptr;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromDescription(std::string key, std::string_view json) {
    auto parsed = JsonValue::Parse(json);
    // Copies the key into the prefix now, because key is moved into the atlas before the entry
    // messages are built.
    const std::string where = "sprite atlas \"" + key + "\": ";
    if (!parsed) {
        Log::Error(where + "description is not valid JSON (" + parsed.error + ")");
        return nullptr;
    }
    const JsonValue& doc = parsed.value;
    const JsonValue* tex = doc.Find("texture");
    const JsonValue* list = doc.Find("sprites");
    if (!doc.IsObject() || !tex || !tex->IsObject() || !list || !list->IsArray()) {
        Log::Error(where + "description needs a \"texture\" object and a \"sprites\" array");
        return nullptr;
    }

    auto texture = std::make_shared<Texture>();
    if (const JsonValue* k = tex->Find("key"); k && k->StringIf()) texture->key = *k->StringIf();
    auto dimension = [&](const char* name) {
        const JsonValue* v = tex->Find(name);
        int64_t n = v ? v->IntOr(0) : 0;
        // Accepts 1 to 65536; anything else, or a missing value, becomes 0, which counts as
        // unknown and turns off the upper bounds check on that axis.
        return n > 0 && n <= 1 << 16 ? static_cast<int>(n) : 0;
    };
    texture->width = dimension("width");
    texture->height = dimension("height");

    float atlasPpu = 100;
    if (!ReadPositive(doc.Find("pixelsPerUnit"), atlasPpu)) {
        Log::Warning(where + "\"pixelsPerUnit\" must be a positive number; 100 is used");
        atlasPpu = 100;
    }

    auto atlas = std::make_shared<SpriteAtlas>(std::move(key));
    // The pointer cannot be null here, since list was checked to be an array above.
    const JsonValue::Array& entries = *list->ArrayIf();
    for (size_t i = 0; i < entries.size(); ++i) {
        const JsonValue& e = entries[i];
        const std::string at = where + "sprite " + std::to_string(i) + ": ";
        const JsonValue* nameV = e.Find("name");
        const std::string* name = nameV ? nameV->StringIf() : nullptr;
        float r[4];
        Vec2 pivot{0.5f, 0.5f};
        float ppu = atlasPpu;
        if (!name || name->empty()) {
            Log::Warning(at + "needs a non-empty \"name\"; skipped");
            continue;
        }
        if (!ReadNumbers(e.Find("rect"), r, 4) || r[2] <= 0 || r[3] <= 0) {
            Log::Warning(at +
                         "\"rect\" must be [x, y, width, height] with a positive size; skipped");
            continue;
        }
        // A rect may touch the edge: in a texture 256 wide, x 192 with width 64 ends at 256 and
        // passes, while x 200 ends at 264 and is skipped.
        bool outside = r[0] < 0 || r[1] < 0 ||
                       (texture->width > 0 && r[0] + r[2] > texture->width) ||
                       (texture->height > 0 && r[1] + r[3] > texture->height);
        if (outside) {
            Log::Warning(at + "\"rect\" lies outside the texture; skipped");
            continue;
        }
        if (const JsonValue* p = e.Find("pivot"); p) {
            float pv[2];
            if (!ReadNumbers(p, pv, 2)) {
                Log::Warning(at + "\"pivot\" must be [x, y]; the centre is used");
            } else {
                pivot = {pv[0], pv[1]};
            }
        }
        if (!ReadPositive(e.Find("pixelsPerUnit"), ppu)) {
            Log::Warning(at + "\"pixelsPerUnit\" must be a positive number; the atlas's is used");
            ppu = atlasPpu;
        }
        // A repeated name is logged and refused inside Add, so the result needs no check here and
        // the earlier sprite stays.
        atlas->Add(
            std::make_shared<Sprite>(*name, texture, Rect{r[0], r[1], r[2], r[3]}, ppu, pivot));
    }
    return atlas;
}

}  // namespace engine
