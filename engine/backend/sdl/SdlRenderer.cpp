#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/backend/sdl/SdlText.h"
#include "engine/content/ContentSystem.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The list's vertices go to the GPU as they are.
static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(DrawVertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, u) == offsetof(SDL_Vertex, tex_coord));

const SDL_Vertex* AsSdl(const DrawVertex* v) {
    return reinterpret_cast<const SDL_Vertex*>(v);
}

uint8_t Byte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// A stable, readable colour per name, so one placeholder looks the same in
// every frame and run.
SDL_Color ColourOf(const std::string& name) {
    uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    float hue = static_cast<float>(h % 360) / 60.0f;
    float x = 1 - std::fabs(std::fmod(hue, 2.0f) - 1);
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
        case 0:
            r = 1, g = x;
            break;
        case 1:
            r = x, g = 1;
            break;
        case 2:
            g = 1, b = x;
            break;
        case 3:
            g = x, b = 1;
            break;
        case 4:
            r = x, b = 1;
            break;
        default:
            r = 1, b = x;
            break;
    }
    // Muted so the white label reads on it.
    auto mix = [](float c) { return Byte(0.25f + 0.5f * c); };
    return {mix(r), mix(g), mix(b), 255};
}

SDL_Rect RoundOut(const Rect& r) {
    int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    int x1 = static_cast<int>(std::ceil(r.x + r.width)),
        y1 = static_cast<int>(std::ceil(r.y + r.height));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    // These video drivers show nothing: the frame stays in the target, which
    // captures read, and is not copied out to the window.
    const char* video = SDL_GetCurrentVideoDriver();
    unseen_ =
        video && (SDL_strcasecmp(video, "offscreen") == 0 || SDL_strcasecmp(video, "dummy") == 0);
    text_ = std::make_unique<SdlText>(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
    text_.reset();
    for (auto& [key, st] : stretches_)
        if (st.texture) SDL_DestroyTexture(st.texture);
    for (auto& [key, t] : textures_)
        if (t.texture) SDL_DestroyTexture(t.texture);
    if (target_) SDL_DestroyTexture(target_);
}

SdlRenderer::TextureBytes SdlRenderer::FromContent() {
    return [](const std::string& key, std::string& bytes, std::string& error) {
        Engine* e = Engine::Current();
        if (!e) {
            error = "no running engine";
            return false;
        }
        return e->Service<ContentSystem>().ReadFileNow(key, bytes, error);
    };
}

bool SdlRenderer::OpenFont(const std::string& setting) {
    std::string file = SdlText::FindFontFile(setting);
    return !file.empty() && text_->Open(file);
}

bool SdlRenderer::EnsureTarget(int width, int height) {
    if (target_ && width == targetW_ && height == targetH_) return true;
    if (target_) SDL_DestroyTexture(target_);
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET,
                                width, height);
    if (!target_) {
        Log::Error(std::string("window backend: no render target of the screen's size: ") +
                   SDL_GetError());
        targetW_ = targetH_ = 0;
        return false;
    }
    targetW_ = width;
    targetH_ = height;
    drawn_ = false;
    return true;
}

namespace {

// Every pixel fully opaque: what such a picture covers hides what lies under it.
bool Opaque(SDL_Surface* s) {
    if (!SDL_ISPIXELFORMAT_ALPHA(s->format->format) && !s->format->palette && !SDL_HasColorKey(s))
        return true;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) return false;
    bool opaque = true;
    for (int y = 0; y < rgba->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(y) * rgba->pitch);
        for (int x = 0; x < rgba->w && opaque; ++x) opaque = (row[x] >> 24) == 0xff;
    }
    SDL_FreeSurface(rgba);
    return opaque;
}

}  // namespace

const SdlRenderer::Loaded& SdlRenderer::Load(const Texture& texture) {
    auto it = textures_.find(texture.key);
    if (it != textures_.end()) return it->second;
    Loaded made;
    std::string bytes, error;
    if (!source_) {
        error = "no texture source";
    } else if (source_(texture.key, bytes, error)) {
        SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        SDL_Surface* surface = rw ? IMG_Load_RW(rw, 1) : nullptr;
        if (surface) {
            made.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            made.opaque = made.texture && Opaque(surface);
            SDL_FreeSurface(surface);
        }
        if (!made.texture) error = std::string("cannot decode it: ") + IMG_GetError();
    }
    if (made.texture)
        SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
    else  // drawn as a placeholder from now on
        Log::Error("texture \"" + texture.key + "\" is drawn as a placeholder: " + error);
    return textures_.emplace(texture.key, made).first->second;
}

SDL_Texture* SdlRenderer::TextureFor(const Texture& texture) {
    return Load(texture).texture;
}

void SdlRenderer::SetClip(const DrawList& list, int clip) {
    if (clip == clip_) return;
    clip_ = clip;
    if (clip < 0 || clip >= static_cast<int>(list.clips.size())) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    SDL_Rect r = RoundOut(list.clips[static_cast<size_t>(clip)]);
    SDL_RenderSetClipRect(renderer_, &r);
}

namespace {

DrawVertex Lerp(const DrawVertex& a, const DrawVertex& b, float t) {
    auto mix = [t](uint8_t p, uint8_t q) {
        return static_cast<uint8_t>(std::lround(p + (static_cast<float>(q) - p) * t));
    };
    DrawVertex v;
    v.x = a.x + (b.x - a.x) * t;
    v.y = a.y + (b.y - a.y) * t;
    v.u = a.u + (b.u - a.u) * t;
    v.v = a.v + (b.v - a.v) * t;
    v.r = mix(a.r, b.r);
    v.g = mix(a.g, b.g);
    v.b = mix(a.b, b.b);
    v.a = mix(a.a, b.a);
    return v;
}

// Cuts a polygon to one side of an axis-aligned line (Sutherland-Hodgman).
void CutPolygon(std::vector<DrawVertex>& poly, std::vector<DrawVertex>& out, bool alongX,
                float limit, bool keepBelow) {
    out.clear();
    auto inside = [&](const DrawVertex& v) {
        float p = alongX ? v.x : v.y;
        return keepBelow ? p <= limit : p >= limit;
    };
    for (size_t i = 0; i < poly.size(); ++i) {
        const DrawVertex& a = poly[i];
        const DrawVertex& b = poly[(i + 1) % poly.size()];
        bool ina = inside(a), inb = inside(b);
        if (ina) out.push_back(a);
        if (ina != inb) {
            float pa = alongX ? a.x : a.y, pb = alongX ? b.x : b.y;
            out.push_back(Lerp(a, b, (limit - pa) / (pb - pa)));
        }
    }
    poly.swap(out);
}

// SDL's software rasteriser interpolates texture coordinates and colours as
// a triangle's doubled-pixel area times the value in 32-bit ints: a page-sized
// triangle of a large texture overflows them and reads far outside the
// texture. Such a triangle is cut into cells small enough for its values;
// the cell's side in pixels, or 0 when it needs no cutting.
float SoftwareCell(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c, int texW,
                   int texH) {
    float largest = 0;  // the largest value interpolated across it
    if (texW > 0 && texH > 0)
        for (const DrawVertex* v : {&a, &b, &c})
            largest = std::max({largest, std::fabs(v->u) * static_cast<float>(texW),
                                std::fabs(v->v) * static_cast<float>(texH)});
    auto sameColour = [](const DrawVertex& p, const DrawVertex& q) {
        return p.r == q.r && p.g == q.g && p.b == q.b && p.a == q.a;
    };
    if (!sameColour(a, b) || !sameColour(a, c)) largest = std::max(largest, 255.0f);
    if (largest <= 0) return 0;
    // Its area in the rasteriser's units is eight times its pixel area; the
    // cell keeps that times twice the value below 2^31, with room for the
    // truncation of the corners to whole pixels. A power of two, so the cuts
    // of a picture stretched by a simple ratio fall on whole texels.
    const float most = std::sqrt(268435456.0f / (2 * largest + 2));
    const float cell = std::exp2(std::floor(std::log2(std::max(most, 1.0f))));
    const float area = std::fabs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    return area > cell * cell ? cell : 0;
}

}  // namespace

void SdlRenderer::DrawMesh(const DrawList& list, const DrawCommand& c, SDL_Texture* texture) {
    if (c.indexCount == 0 || c.firstIndex + c.indexCount > list.indices.size()) return;
    ++stats_.meshes;
    const int* indices = list.indices.data() + c.firstIndex;
    const bool opaque = texture && c.texture && Load(*c.texture).opaque;
    if (DrawRectangles(list.vertices.data(), list.vertices.size(), indices, c.indexCount, texture,
                       opaque))
        ++stats_.blits;
}

bool SdlRenderer::DrawRectangles(const DrawVertex* vertices, size_t vertexCount, const int* indices,
                                 size_t indexCount, SDL_Texture* texture, bool opaque) {
    // A mesh of rectangles (tiles, slices, a panel's pieces) is copied one
    // rectangle at a time; what is not a rectangle goes to the triangles in
    // runs, in the mesh's order.
    if (!quadBlits_) {
        DrawTriangles(vertices, vertexCount, indices, indexCount, texture);
        return false;
    }
    size_t run = 0;  // start of the triangles not yet drawn
    bool blitted = false;
    for (size_t at = 0; at + 6 <= indexCount; at += 6) {
        if (!BlitQuad(vertices, vertexCount, indices + at, 6, texture, opaque)) {
            if (indexCount % 6 != 0) break;  // not a mesh of pairs: drawn whole below
            continue;
        }
        if (at > run) DrawTriangles(vertices, vertexCount, indices + run, at - run, texture);
        run = at + 6;
        blitted = true;
    }
    if (run < indexCount)
        DrawTriangles(vertices, vertexCount, indices + run, indexCount - run, texture);
    return blitted;
}

namespace {

bool Same(float a, float b) {
    return std::fabs(a - b) < 1e-3f;
}

// Snapped to a whole texel when within a hundredth of one; false otherwise.
bool WholeTexel(float v, int& out) {
    const float r = std::round(v);
    if (std::fabs(v - r) > 0.01f) return false;
    out = static_cast<int>(r);
    return true;
}

// The span [lo, lo + len) of a rectangle's side that lies in [0, limit),
// widened to whole texels of the `texels` it shows: (first texel, texel
// count), or a count of 0 when nothing of it shows.
std::pair<int, int> VisibleTexels(float lo, float len, int texels, float limit) {
    const float perTexel = len / static_cast<float>(texels);
    const float from = std::max(0.0f, -lo), to = std::min(len, limit - lo);
    if (to <= from) return {0, 0};
    const int first = std::clamp(static_cast<int>(std::floor(from / perTexel)), 0, texels);
    const int last = std::clamp(static_cast<int>(std::ceil(to / perTexel)), 0, texels);
    return {first, last - first};
}

// The axis-aligned rectangle two triangles of one colour make: its sides and
// its corners by side ([right][lower]); false when they make none.
struct QuadShape {
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    const DrawVertex* at[2][2] = {};
};

bool RectangleOf(const DrawVertex* vertices, size_t vertexCount, const int* indices,
                 size_t indexCount, QuadShape& q) {
    if (indexCount != 6) return false;
    int corner[4], n = 0;
    for (size_t i = 0; i < 6; ++i) {
        const int k = indices[i];
        if (k < 0 || static_cast<size_t>(k) >= vertexCount) return false;
        if (std::find(corner, corner + n, k) != corner + n) continue;
        if (n == 4) return false;
        corner[n++] = k;
    }
    if (n != 4) return false;
    const DrawVertex& a = vertices[corner[0]];
    float x0 = a.x, x1 = a.x, y0 = a.y, y1 = a.y;
    for (int k : corner) {
        const DrawVertex& v = vertices[k];
        if (v.r != a.r || v.g != a.g || v.b != a.b || v.a != a.a) return false;
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    if (Same(x0, x1) || Same(y0, y1)) return false;
    // Each corner of the rectangle once.
    const DrawVertex* at[2][2] = {};
    for (int k : corner) {
        const DrawVertex& v = vertices[k];
        const bool right = Same(v.x, x1), lower = Same(v.y, y1);
        if ((!right && !Same(v.x, x0)) || (!lower && !Same(v.y, y0)) || at[right][lower])
            return false;
        at[right][lower] = &v;
    }
    // The two triangles must meet on a diagonal, or they do not cover it.
    for (size_t t = 0; t < 6; t += 3) {
        const DrawVertex &p = vertices[indices[t]], &r = vertices[indices[t + 1]],
                         &s = vertices[indices[t + 2]];
        if (Same((r.x - p.x) * (s.y - p.y) - (r.y - p.y) * (s.x - p.x), 0)) return false;
    }
    int shared = 0;
    const DrawVertex* both[2] = {};
    for (size_t i = 0; i < 3; ++i)
        for (size_t j = 3; j < 6; ++j)
            if (indices[i] == indices[j] && shared < 2) both[shared++] = &vertices[indices[i]];
    if (shared != 2 || Same(both[0]->x, both[1]->x) || Same(both[0]->y, both[1]->y)) return false;
    q.x0 = x0, q.x1 = x1, q.y0 = y0, q.y1 = y1;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) q.at[i][j] = at[i][j];
    return true;
}

}  // namespace

bool SdlRenderer::BlitQuad(const DrawVertex* vertices, size_t vertexCount, const int* indices,
                           size_t indexCount, SDL_Texture* texture, bool opaque) {
    QuadShape q;
    if (!RectangleOf(vertices, vertexCount, indices, indexCount, q)) return false;
    const DrawVertex& a = *q.at[0][0];
    const float x0 = q.x0, x1 = q.x1, y0 = q.y0, y1 = q.y1;
    // Its texture coordinates must follow the axes.
    const auto& at = q.at;
    const float uL = at[0][0]->u, uR = at[1][0]->u, vUp = at[0][0]->v, vDown = at[0][1]->v;
    if (!Same(at[0][1]->u, uL) || !Same(at[1][1]->u, uR) || !Same(at[1][0]->v, vUp) ||
        !Same(at[1][1]->v, vDown))
        return false;
    const float w = static_cast<float>(targetW_), h = static_cast<float>(targetH_);
    if (x1 <= 0 || y1 <= 0 || x0 >= w || y0 >= h) return true;  // nothing of it shows
    if (!texture) {
        SDL_SetRenderDrawColor(renderer_, a.r, a.g, a.b, a.a);
        const SDL_FRect r{std::max(x0, -1.0f), std::max(y0, -1.0f),
                          std::min(x1, w + 1) - std::max(x0, -1.0f),
                          std::min(y1, h + 1) - std::max(y0, -1.0f)};
        // An opaque colour is filled, not blended: the same pixels, at the
        // software renderer's memory speed.
        if (a.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderFillRectF(renderer_, &r);
        if (a.a == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        return true;
    }
    int texW = 0, texH = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH) != 0 || texW <= 0 || texH <= 0)
        return false;
    // Texture rows go down, the list's y too: v grows with y unless flipped.
    const bool flipX = uL > uR, flipY = vUp > vDown;
    int s0 = 0, s1 = 0, t0 = 0, t1 = 0;
    if (!WholeTexel(std::min(uL, uR) * static_cast<float>(texW), s0) ||
        !WholeTexel(std::max(uL, uR) * static_cast<float>(texW), s1) ||
        !WholeTexel(std::min(vUp, vDown) * static_cast<float>(texH), t0) ||
        !WholeTexel(std::max(vUp, vDown) * static_cast<float>(texH), t1))
        return false;
    if (s0 < 0 || t0 < 0 || s1 > texW || t1 > texH || s1 <= s0 || t1 <= t0) return false;
    // Only the texels that show are copied: a picture far larger than the
    // target costs what its visible part does.
    const auto [cx, cw] = VisibleTexels(x0, x1 - x0, s1 - s0, w);
    const auto [cy, ch] = VisibleTexels(y0, y1 - y0, t1 - t0, h);
    if (cw == 0 || ch == 0) return true;
    const float px = (x1 - x0) / static_cast<float>(s1 - s0),
                py = (y1 - y0) / static_cast<float>(t1 - t0);
    const SDL_Rect src{flipX ? s1 - cx - cw : s0 + cx, flipY ? t1 - cy - ch : t0 + cy, cw, ch};
    const SDL_FRect dst{x0 + static_cast<float>(cx) * px, y0 + static_cast<float>(cy) * py,
                        static_cast<float>(cw) * px, static_cast<float>(ch) * py};
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_Texture* from = texture;
    SDL_Rect part = src;
    SDL_FRect to = dst;
    if (!flip)
        if (const Stretch* st = Stretched(texture, src, dst)) {
            from = st->texture;
            part = {0, 0, st->w, st->h};
            to.w = static_cast<float>(st->w);
            to.h = static_cast<float>(st->h);
        }
    SDL_SetTextureColorMod(from, a.r, a.g, a.b);
    SDL_SetTextureAlphaMod(from, a.a);
    // An opaque picture drawn opaque is copied, not blended: the same pixels,
    // and the software renderer then scales it straight into the target
    // instead of through scratch surfaces made for every copy.
    const bool copy = opaque && a.a == 255;
    if (copy) SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
    if (flip)
        SDL_RenderCopyExF(renderer_, from, &part, &to, 0, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    else
        SDL_RenderCopyF(renderer_, from, &part, &to);
    // Triangles of the same texture take their colour from their vertices.
    SDL_SetTextureColorMod(from, 255, 255, 255);
    SDL_SetTextureAlphaMod(from, 255);
    if (copy) SDL_SetTextureBlendMode(from, SDL_BLENDMODE_BLEND);
    return true;
}

const SdlRenderer::Stretch* SdlRenderer::Stretched(SDL_Texture* texture, const SDL_Rect& src,
                                                   const SDL_FRect& dst) {
    // The size SDL's software renderer gives the copy; others scale on the GPU.
    const int w = static_cast<int>(dst.w), h = static_cast<int>(dst.h);
    if (!software_ || w <= 0 || h <= 0 || w * h < kStretchArea || (w == src.w && h == src.h))
        return nullptr;
    Stretch& st = stretches_[texture];
    st.used = frame_;
    const bool same = st.src.x == src.x && st.src.y == src.y && st.src.w == src.w &&
                      st.src.h == src.h && st.w == w && st.h == h;
    if (st.texture && same) return &st;
    if (st.texture && (st.w != w || st.h != h)) {
        SDL_DestroyTexture(st.texture);
        st.texture = nullptr;
    }
    if (!st.texture) {
        st.texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!st.texture) {
            stretches_.erase(texture);
            return nullptr;
        }
        SDL_SetTextureBlendMode(st.texture, SDL_BLENDMODE_BLEND);
    }
    st.src = src;
    st.w = w;
    st.h = h;
    // The texels as they are, stretched; the copy out applies colour and blend.
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_SetRenderTarget(renderer_, st.texture);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const SDL_Rect whole{0, 0, w, h};
    SDL_RenderCopy(renderer_, texture, &src, &whole);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderTarget(renderer_, target_);
    SDL_RenderSetClipRect(renderer_, SDL_RectEmpty(&clip) ? nullptr : &clip);
    return &st;
}

void SdlRenderer::DrawTriangles(const DrawVertex* vertices, size_t vertexCount, const int* indices,
                                size_t indexCount, SDL_Texture* texture) {
    // SDL's software renderer loses triangles much larger than its target
    // (its fixed-point edge sums overflow), as a background reaching far past
    // the view is. Such triangles are cut to the target, a pixel beyond it.
    const float w = static_cast<float>(targetW_), h = static_cast<float>(targetH_);
    auto far = [&](const DrawVertex& v) {
        return v.x < -w || v.x > 2 * w || v.y < -h || v.y > 2 * h;
    };
    int texW = 0, texH = 0;
    if (texture && software_) SDL_QueryTexture(texture, nullptr, nullptr, &texW, &texH);
    auto valid = [&](int k) { return k >= 0 && static_cast<size_t>(k) < vertexCount; };
    bool cut = false;
    for (size_t i = 0; i < indexCount && !cut; ++i)
        cut = valid(indices[i]) && far(vertices[indices[i]]);
    for (size_t t = 0; t + 2 < indexCount && !cut && software_; t += 3)
        cut = valid(indices[t]) && valid(indices[t + 1]) && valid(indices[t + 2]) &&
              SoftwareCell(vertices[indices[t]], vertices[indices[t + 1]], vertices[indices[t + 2]],
                           texW, texH) > 0;
    if (!cut) {
        SDL_RenderGeometry(renderer_, texture, AsSdl(vertices), static_cast<int>(vertexCount),
                           indices, static_cast<int>(indexCount));
        return;
    }
    cutVertices_.clear();
    cutIndices_.clear();
    auto emit = [&](const std::vector<DrawVertex>& poly) {
        if (poly.size() < 3) return;
        const int base = static_cast<int>(cutVertices_.size());
        cutVertices_.insert(cutVertices_.end(), poly.begin(), poly.end());
        for (int j = 1; j + 1 < static_cast<int>(poly.size()); ++j)
            cutIndices_.insert(cutIndices_.end(), {base, base + j, base + j + 1});
    };
    for (size_t t = 0; t + 2 < indexCount; t += 3) {
        polygon_.clear();
        for (size_t j = 0; j < 3; ++j) {
            int k = indices[t + j];
            if (!valid(k)) break;
            polygon_.push_back(vertices[k]);
        }
        if (polygon_.size() != 3) continue;
        const float cell =
            software_ ? SoftwareCell(polygon_[0], polygon_[1], polygon_[2], texW, texH) : 0;
        CutPolygon(polygon_, cutScratch_, true, -1, false);
        CutPolygon(polygon_, cutScratch_, true, w + 1, true);
        CutPolygon(polygon_, cutScratch_, false, -1, false);
        CutPolygon(polygon_, cutScratch_, false, h + 1, true);
        if (polygon_.size() < 3) continue;
        if (cell <= 0) {
            emit(polygon_);
            continue;
        }
        // Cut on a grid of whole pixels, so pieces of a pixel-aligned shape
        // cover exactly what it would.
        float x0 = polygon_[0].x, x1 = x0, y0 = polygon_[0].y, y1 = y0;
        for (const DrawVertex& v : polygon_) {
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
            y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        }
        for (float cx = std::floor(x0 / cell) * cell; cx < x1; cx += cell) {
            column_ = polygon_;
            CutPolygon(column_, cutScratch_, true, cx, false);
            CutPolygon(column_, cutScratch_, true, cx + cell, true);
            if (column_.size() < 3) continue;
            for (float cy = std::floor(y0 / cell) * cell; cy < y1; cy += cell) {
                piece_ = column_;
                CutPolygon(piece_, cutScratch_, false, cy, false);
                CutPolygon(piece_, cutScratch_, false, cy + cell, true);
                emit(piece_);
            }
        }
    }
    if (!cutIndices_.empty())
        SDL_RenderGeometry(renderer_, texture, AsSdl(cutVertices_.data()),
                           static_cast<int>(cutVertices_.size()), cutIndices_.data(),
                           static_cast<int>(cutIndices_.size()));
}

void SdlRenderer::DrawPlaceholder(const DrawList& list, const DrawCommand& c) {
    ++stats_.placeholders;
    std::string label = c.label >= 0 && c.label < static_cast<int>(list.labels.size())
                            ? list.labels[static_cast<size_t>(c.label)]
                            : std::string("?");
    SDL_Color colour = ColourOf(label);
    // The mesh's own shape in the placeholder's colour, keeping its alpha.
    // Only the command's own vertices are recoloured, its indices rebased
    // onto them: the list holds the whole frame.
    if (c.indexCount > 0 && c.firstIndex + c.indexCount <= list.indices.size()) {
        const int* first = list.indices.data() + c.firstIndex;
        const auto [lo, hi] = std::minmax_element(first, first + c.indexCount);
        if (*lo >= 0 && static_cast<size_t>(*hi) < list.vertices.size()) {
            placeholderVertices_.assign(list.vertices.begin() + *lo,
                                        list.vertices.begin() + *hi + 1);
            for (DrawVertex& v : placeholderVertices_) {
                v.r = colour.r;
                v.g = colour.g;
                v.b = colour.b;
            }
            placeholderIndices_.resize(c.indexCount);
            for (size_t i = 0; i < c.indexCount; ++i) placeholderIndices_[i] = first[i] - *lo;
            DrawRectangles(placeholderVertices_.data(), placeholderVertices_.size(),
                           placeholderIndices_.data(), placeholderIndices_.size(), nullptr, false);
        }
    }
    SDL_Rect box = RoundOut(c.bounds);
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 200);
    SDL_RenderDrawRect(renderer_, &box);
    if (box.w < 8 || box.h < 8) return;
    DrawText t;
    t.text = label;
    t.rich = false;
    t.fontPixels = std::clamp(static_cast<float>(box.h) * 0.3f, 10.0f, 28.0f);
    t.fontSize = t.fontPixels;
    t.alignment = Align::MiddleCenter;
    t.color = Color::White();
    t.outline = true;
    t.outlineColor = Color::Black();
    t.box = c.bounds;
    text_->Draw(t);
}

void SdlRenderer::Draw(const DrawList& list) {
    stats_ = {};
    if (list.width <= 0 || list.height <= 0 || !EnsureTarget(list.width, list.height)) return;
    SDL_SetRenderTarget(renderer_, target_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    clip_ = -1;
    const Color& bg = list.clearColor;
    SDL_SetRenderDrawColor(renderer_, Byte(bg.r), Byte(bg.g), Byte(bg.b), 255);
    SDL_RenderClear(renderer_);
    // Work that cannot show is not handed to SDL: what lies under the last
    // opaque command covering the whole target (a full-screen panel), and a
    // command wholly outside the target or its clip.
    const size_t first = FirstShown(list);
    stats_.skipped = static_cast<int>(first);
    for (size_t i = first; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        if (OutOfSight(list, c)) {
            ++stats_.skipped;
            continue;
        }
        SetClip(list, c.clip);
        if (c.kind == DrawCommand::Kind::Text) {
            if (c.text < list.texts.size()) {
                text_->Draw(list.texts[c.text]);
                ++stats_.texts;
            }
            continue;
        }
        if (c.placeholder) {
            DrawPlaceholder(list, c);
            continue;
        }
        SDL_Texture* texture = nullptr;
        if (c.texture) {
            texture = TextureFor(*c.texture);
            if (!texture) {
                DrawPlaceholder(list, c);
                continue;
            }
        }
        DrawMesh(list, c, texture);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    // A stretch not drawn this frame is of a view that has moved on.
    for (auto it = stretches_.begin(); it != stretches_.end();) {
        if (it->second.used != frame_) {
            SDL_DestroyTexture(it->second.texture);
            it = stretches_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
    text_->EndFrame();
    drawn_ = true;
    if (presenting_) Present();
}

namespace {

// [x0, x1) x [y0, y1) in target pixels.
struct Box {
    float x0, y0, x1, y1;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
};

Box BoxOf(const Rect& r) {
    return {r.x, r.y, r.x + r.width, r.y + r.height};
}

Box Cut(Box a, const Box& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

}  // namespace

bool SdlRenderer::OutOfSight(const DrawList& list, const DrawCommand& c) const {
    // Bounds of no size are not known: drawn.
    if (c.bounds.width <= 0 && c.bounds.height <= 0) return false;
    Box shown = Cut(BoxOf(c.bounds),
                    {0, 0, static_cast<float>(list.width), static_cast<float>(list.height)});
    if (c.clip >= 0 && c.clip < static_cast<int>(list.clips.size()))
        shown = Cut(shown, BoxOf(list.clips[static_cast<size_t>(c.clip)]));
    return shown.Empty();
}

size_t SdlRenderer::FirstShown(const DrawList& list) {
    const float w = static_cast<float>(list.width), h = static_cast<float>(list.height);
    for (size_t i = list.commands.size(); i-- > 0;) {
        const DrawCommand& c = list.commands[i];
        if (c.kind != DrawCommand::Kind::Mesh || c.placeholder || c.indexCount != 6 ||
            c.firstIndex + c.indexCount > list.indices.size())
            continue;
        if (c.clip >= 0) {
            if (c.clip >= static_cast<int>(list.clips.size())) continue;
            const Box clip = BoxOf(list.clips[static_cast<size_t>(c.clip)]);
            if (clip.x0 > 0 || clip.y0 > 0 || clip.x1 < w || clip.y1 < h) continue;
        }
        QuadShape q;
        if (!RectangleOf(list.vertices.data(), list.vertices.size(),
                         list.indices.data() + c.firstIndex, c.indexCount, q))
            continue;
        if (q.at[0][0]->a != 255 || q.x0 > 0 || q.y0 > 0 || q.x1 < w || q.y1 < h) continue;
        if (c.texture && !Load(*c.texture).opaque) continue;
        return i;
    }
    return 0;
}

void SdlRenderer::Present() {
    SDL_SetRenderTarget(renderer_, nullptr);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    // Letterboxed: the whole game visible, its aspect kept.
    float scale = std::min(static_cast<float>(ow) / static_cast<float>(targetW_),
                           static_cast<float>(oh) / static_cast<float>(targetH_));
    int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(targetW_) * scale)));
    int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(targetH_) * scale)));
    shown_ = {(ow - w) / 2, (oh - h) / 2, w, h};
    if (unseen_) return;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect dst{shown_.x, shown_.y, shown_.width, shown_.height};
    SDL_RenderCopy(renderer_, target_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
}

std::vector<uint32_t> SdlRenderer::ReadTarget() const {
    std::vector<uint32_t> pixels;
    if (!drawn_ || !target_) return pixels;
    pixels.resize(static_cast<size_t>(targetW_) * static_cast<size_t>(targetH_));
    SDL_Texture* was = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target_);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(),
                             targetW_ * 4) != 0)
        pixels.clear();
    SDL_SetRenderTarget(renderer_, was);
    return pixels;
}

bool SdlRenderer::CaptureToPng(const Rect& rect, const std::filesystem::path& file,
                               std::string& error) {
    if (!drawn_) {
        error = "no frame has been drawn yet";
        return false;
    }
    // Screen rects grow upwards from the bottom-left; the target's rows go down.
    SDL_Rect area{0, 0, targetW_, targetH_};
    if (rect.width > 0 && rect.height > 0) {
        SDL_Rect want = RoundOut(
            {rect.x, static_cast<float>(targetH_) - rect.y - rect.height, rect.width, rect.height});
        if (!SDL_IntersectRect(&want, &area, &area)) {
            error = "the rect lies outside the screen";
            return false;
        }
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        error = SDL_GetError();
        return false;
    }
    SDL_Texture* was = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, target_);
    int read = SDL_RenderReadPixels(renderer_, &area, SDL_PIXELFORMAT_ABGR8888, surface->pixels,
                                    surface->pitch);
    SDL_SetRenderTarget(renderer_, was);
    bool ok = read == 0;
    if (!ok) error = SDL_GetError();
    if (ok) {
        std::error_code ec;
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        ok = IMG_SavePNG(surface, file.string().c_str()) == 0;
        if (!ok) error = IMG_GetError();
    }
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace engine
