#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL2/SDL_rect.h>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlText;

// Draws the frame's list with an SDL renderer into a target texture of the
// list's size, then shows that target in the window scaled to fit with its
// aspect kept. Captures read the target, so a screenshot has the game's
// own resolution whatever the window's size.
class SdlRenderer final : public RenderBackend {
public:
    // The encoded file (PNG) of a texture by its content key.
    using TextureBytes =
        std::function<bool(const std::string& key, std::string& bytes, std::string& error)>;

    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void SetTextureSource(TextureBytes source) { source_ = std::move(source); }
    // The content system's files.
    static TextureBytes FromContent();
    // Opens the font for texts (a file, or empty for the system's CJK font).
    bool OpenFont(const std::string& setting);

    // Off: frames are drawn into the target but not shown (tests).
    void SetPresenting(bool on) { presenting_ = on; }

    void Draw(const DrawList& list) override;
    bool CaptureToPng(const Rect& rect, const std::filesystem::path& file,
                      std::string& error) override;

    // Where the target is shown in the renderer's output, in output pixels.
    struct Shown {
        int x = 0, y = 0, width = 0, height = 0;
    };
    Shown ShownArea() const { return shown_; }
    int TargetWidth() const { return targetW_; }
    int TargetHeight() const { return targetH_; }

    // What the last frame did, for tests and logs.
    struct Stats {
        int meshes = 0;
        int blits = 0;  // meshes drawn as a rectangle copy or fill
        int texts = 0;
        int placeholders = 0;
        int skipped = 0;  // not drawn: hidden under a full-screen cover or out of sight
    };
    Stats LastStats() const { return stats_; }
    // Off: every mesh goes through the triangle path (to compare the two).
    void SetQuadBlits(bool on) { quadBlits_ = on; }
    size_t CachedTextures() const { return textures_.size(); }
    // The target's pixels as RGBA rows from the top; empty when not drawn yet.
    std::vector<uint32_t> ReadTarget() const;

private:
    struct Loaded {
        SDL_Texture* texture = nullptr;  // null: could not be decoded
        bool opaque = false;             // every pixel fully opaque
    };
    const Loaded& Load(const Texture& texture);
    SDL_Texture* TextureFor(const Texture& texture);
    // The first command that can show: the last opaque one covering the
    // whole target, or the list's first.
    size_t FirstShown(const DrawList& list);
    bool OutOfSight(const DrawList& list, const DrawCommand& c) const;
    bool EnsureTarget(int width, int height);
    void DrawMesh(const DrawList& list, const DrawCommand& c, SDL_Texture* texture);
    void DrawPlaceholder(const DrawList& list, const DrawCommand& c);
    // Rectangles copied or filled, the rest as triangles; true when any was
    // copied or filled.
    bool DrawRectangles(const DrawVertex* vertices, size_t vertexCount, const int* indices,
                        size_t indexCount, SDL_Texture* texture, bool opaque);
    // An axis-aligned, one-colour rectangle whose texture follows its axes,
    // copied or filled (blits on the software renderer); false: not one.
    bool BlitQuad(const DrawVertex* vertices, size_t vertexCount, const int* indices,
                  size_t indexCount, SDL_Texture* texture, bool opaque);
    // A large picture scaled alike frame after frame (a background while the
    // view stands) is stretched once into a texture of its size on screen and
    // then copied unscaled: the software renderer's stretch is the dearest
    // thing it does. Null: copy it scaled.
    struct Stretch {
        SDL_Texture* texture = nullptr;
        SDL_Rect src{};
        int w = 0, h = 0;
        uint64_t used = 0;
    };
    static constexpr int kStretchArea = 256 * 256;
    const Stretch* Stretched(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst);
    void DrawTriangles(const DrawVertex* vertices, size_t vertexCount, const int* indices,
                       size_t indexCount, SDL_Texture* texture);
    void SetClip(const DrawList& list, int clip);
    void Present();

    SDL_Renderer* renderer_;
    SDL_Texture* target_ = nullptr;
    int targetW_ = 0, targetH_ = 0;
    bool presenting_ = true;
    bool software_ = false;
    bool unseen_ = false;  // a video driver that shows nothing
    bool drawn_ = false;
    Shown shown_;
    Stats stats_;
    bool quadBlits_ = true;
    TextureBytes source_;
    std::unordered_map<std::string, Loaded> textures_;
    std::unordered_map<SDL_Texture*, Stretch> stretches_;  // by the picture stretched
    uint64_t frame_ = 0;
    std::unique_ptr<SdlText> text_;
    std::vector<DrawVertex> placeholderVertices_;  // recoloured, indices rebased
    std::vector<int> placeholderIndices_;
    std::vector<DrawVertex> cutVertices_, polygon_, cutScratch_;  // triangles cut to the target
    std::vector<DrawVertex> column_, piece_;  // and into cells for the software renderer
    std::vector<int> cutIndices_;
    int clip_ = -2;
};

}  // namespace engine
