#include "engine/backend/sdl/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/render/DrawList.h"

namespace engine {
namespace {

constexpr int kW = 64, kH = 48;

struct Rgba {
    int r, g, b, a;
};

Rgba Unpack(uint32_t p) {  // ABGR8888 as read: bytes r, g, b, a in memory order
    return {static_cast<int>(p & 0xff), static_cast<int>((p >> 8) & 0xff),
            static_cast<int>((p >> 16) & 0xff), static_cast<int>(p >> 24)};
}

bool Near(Rgba p, int r, int g, int b, int tol = 3) {
    return std::abs(p.r - r) <= tol && std::abs(p.g - g) <= tol && std::abs(p.b - b) <= tol;
}

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A PNG of w x h: the left half red, the right half blue.
std::string TwoColourPng(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    SDL_Rect left{0, 0, w / 2, h}, right{w / 2, 0, w - w / 2, h};
    SDL_FillRect(s, &left, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    SDL_FillRect(s, &right, SDL_MapRGBA(s->format, 0, 0, 255, 255));
    auto file = std::filesystem::path(testing::TempDir()) / "qv_two_colour.png";
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
    return ReadAll(file);
}

class SdlRendererTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("t", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        sdl_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
        ASSERT_NE(sdl_, nullptr) << SDL_GetError();
        renderer_ = std::make_unique<SdlRenderer>(sdl_);
        renderer_->SetTextureSource(
            [this](const std::string& key, std::string& bytes, std::string& error) {
                auto it = files_.find(key);
                if (it == files_.end()) {
                    error = "missing";
                    return false;
                }
                bytes = it->second;
                return true;
            });
        list_.width = kW;
        list_.height = kH;
        list_.clearColor = {0, 1, 0, 1};
    }
    void TearDown() override {
        renderer_.reset();
        if (sdl_) SDL_DestroyRenderer(sdl_);
        if (window_) SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // A quad command over the target rect (x, y from the top-left).
    void Quad(Rect r, const Texture* tex, uint8_t red, uint8_t green, uint8_t blue, int clip = -1) {
        auto base = static_cast<int>(list_.vertices.size());
        auto v = [&](float x, float y, float u, float vv) {
            DrawVertex d;
            d.x = x, d.y = y, d.r = red, d.g = green, d.b = blue, d.a = 255, d.u = u, d.v = vv;
            list_.vertices.push_back(d);
        };
        v(r.x, r.y, 0, 0);
        v(r.x + r.width, r.y, 1, 0);
        v(r.x + r.width, r.y + r.height, 1, 1);
        v(r.x, r.y + r.height, 0, 1);
        DrawCommand c;
        c.texture = tex;
        c.firstIndex = static_cast<uint32_t>(list_.indices.size());
        for (int i : {0, 1, 2, 0, 2, 3}) list_.indices.push_back(base + i);
        c.indexCount = 6;
        c.clip = clip;
        c.bounds = r;
        list_.commands.push_back(c);
    }
    Rgba At(const std::vector<uint32_t>& px, int x, int y) {
        return Unpack(px[static_cast<size_t>(y) * kW + static_cast<size_t>(x)]);
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdl_ = nullptr;
    std::unique_ptr<SdlRenderer> renderer_;
    std::map<std::string, std::string> files_;
    DrawList list_;
};

TEST_F(SdlRendererTest, DrawsInListOrderWithColoursTexturesAndClips) {
    files_["tex"] = TwoColourPng(8, 8);
    Texture tex{"tex", 8, 8};
    Quad({4, 4, 20, 20}, nullptr, 255, 255, 255);    // white square, top-left
    Quad({14, 4, 20, 20}, nullptr, 0, 0, 0);         // black over its right part
    Quad({40, 8, 16, 16}, &tex, 255, 255, 255);      // red | blue texture
    list_.clips.push_back({0, 30, 20, 10});          // lets only y 30..40 through
    Quad({0, 26, 64, 20}, nullptr, 255, 255, 0, 0);  // yellow band, clipped
    renderer_->Draw(list_);
    auto px = renderer_->ReadTarget();
    ASSERT_EQ(px.size(), static_cast<size_t>(kW * kH));

    EXPECT_TRUE(Near(At(px, 1, 1), 0, 255, 0));  // clear colour
    EXPECT_TRUE(Near(At(px, 8, 10), 255, 255, 255));
    EXPECT_TRUE(Near(At(px, 20, 10), 0, 0, 0));      // later command on top
    EXPECT_TRUE(Near(At(px, 42, 16), 255, 0, 0));    // texture's left half
    EXPECT_TRUE(Near(At(px, 53, 16), 0, 0, 255));    // its right half
    EXPECT_TRUE(Near(At(px, 10, 35), 255, 255, 0));  // inside the clip
    EXPECT_TRUE(Near(At(px, 30, 35), 0, 255, 0));    // cut by the clip
    EXPECT_TRUE(Near(At(px, 10, 28), 0, 255, 0));    // above the clip
    EXPECT_EQ(renderer_->LastStats().meshes, 4);
    EXPECT_EQ(renderer_->LastStats().placeholders, 0);

    // A second frame decodes nothing again.
    renderer_->Draw(list_);
    EXPECT_EQ(renderer_->CachedTextures(), 1u);
}

// Sprites, images and panels are copied as rectangles; what they show must
// be what their two triangles show, but for pixels on their edges.
TEST_F(SdlRendererTest, RectanglesCopiedDrawAsTheirTriangles) {
    files_["tex"] = TwoColourPng(8, 8);
    Texture tex{"tex", 8, 8};
    auto flipX = [&] {  // the last quad's texture mirrored left to right
        for (size_t i = list_.vertices.size() - 4; i < list_.vertices.size(); ++i)
            list_.vertices[i].u = 1 - list_.vertices[i].u;
    };
    Quad({2, 2, 16, 16}, &tex, 255, 255, 255);
    Quad({20, 2, 16, 16}, &tex, 255, 255, 255);
    flipX();
    Quad({38, 2, 24, 12}, &tex, 128, 255, 64);     // tinted, stretched
    Quad({-24, 20, 56, 24}, &tex, 255, 255, 255);  // partly off the target
    Quad({44, 22, 16, 16}, nullptr, 200, 40, 90);
    list_.vertices.back().a = list_.vertices[list_.vertices.size() - 2].a =
        list_.vertices[list_.vertices.size() - 3].a = list_.vertices[list_.vertices.size() - 4].a =
            128;                                  // half see-through
    Quad({100, 100, 8, 8}, &tex, 255, 255, 255);  // wholly outside

    renderer_->Draw(list_);
    const auto blitted = renderer_->ReadTarget();
    EXPECT_EQ(renderer_->LastStats().blits, 5);
    EXPECT_EQ(renderer_->LastStats().skipped, 1);
    renderer_->SetQuadBlits(false);
    renderer_->Draw(list_);
    const auto triangles = renderer_->ReadTarget();
    EXPECT_EQ(renderer_->LastStats().blits, 0);
    ASSERT_EQ(blitted.size(), triangles.size());

    int differing = 0, edges = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            Rgba p = At(blitted, x, y), q = At(triangles, x, y);
            if (Near(p, q.r, q.g, q.b, 4)) continue;
            ++differing;
            // A difference is allowed only where a quad's edge (or the
            // texture's seam) passes within a pixel.
            auto nearLine = [](int v, std::initializer_list<int> lines) {
                for (int l : lines)
                    if (std::abs(v - l) <= 1) return true;
                return false;
            };
            if (nearLine(x, {2, 10, 18, 20, 28, 36, 38, 50, 62, 4, 32, 44, 60}) ||
                nearLine(y, {2, 14, 18, 20, 22, 38, 44}))
                ++edges;
        }
    EXPECT_EQ(differing, edges) << "pixels differing away from any edge";
}

// A large picture scaled alike in every frame is stretched once and then
// copied: the later frames show what the first did, where it did.
TEST_F(SdlRendererTest, ALargeStretchedPictureDrawsTheSameFrameAfterFrame) {
    files_["tex"] = TwoColourPng(8, 8);
    Texture tex{"tex", 8, 8};
    list_.width = 320;
    list_.height = 240;
    Quad({10.5f, 6.25f, 296, 224}, &tex, 255, 255, 255);
    renderer_->Draw(list_);
    const auto first = renderer_->ReadTarget();
    renderer_->Draw(list_);
    const auto second = renderer_->ReadTarget();
    ASSERT_EQ(first.size(), 320u * 240u);
    EXPECT_EQ(first, second);
    auto at = [&](int x, int y) { return Unpack(second[static_cast<size_t>(y) * 320 + x]); };
    EXPECT_TRUE(Near(at(60, 100), 255, 0, 0));   // the left half
    EXPECT_TRUE(Near(at(250, 100), 0, 0, 255));  // the right half
    EXPECT_TRUE(Near(at(5, 3), 0, 255, 0));      // outside it, the clear colour
    // Moved, it is stretched again where it now lies.
    for (auto& v : list_.vertices) v.x += 100;
    renderer_->Draw(list_);
    const auto moved = renderer_->ReadTarget();
    EXPECT_TRUE(Near(Unpack(moved[100 * 320 + 60]), 0, 255, 0));
    EXPECT_TRUE(Near(Unpack(moved[100 * 320 + 160]), 255, 0, 0));
}

// What cannot show is not handed to SDL: what lies under an opaque picture
// or fill covering the whole target, and what lies wholly outside the target
// or its clip. A cover that lets anything through hides nothing.
TEST_F(SdlRendererTest, WhatCannotShowIsNotDrawn) {
    files_["opaque"] = TwoColourPng(8, 8);
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ABGR8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
        SDL_Rect hole{3, 3, 1, 1};
        SDL_FillRect(s, &hole, SDL_MapRGBA(s->format, 0, 0, 0, 0));
        auto file = std::filesystem::path(testing::TempDir()) / "qv_holed.png";
        IMG_SavePNG(s, file.string().c_str());
        SDL_FreeSurface(s);
        files_["holed"] = ReadAll(file);
    }
    Texture opaque{"opaque", 8, 8}, holed{"holed", 8, 8};
    const Rect page{-4, -4, kW + 8, kH + 8};
    struct Case {
        const char* name;
        const Texture* cover;
        uint8_t coverAlpha;
        int skipped;
    };
    for (const Case& k :
         {Case{"opaque picture", &opaque, 255, 3}, Case{"opaque fill", nullptr, 255, 3},
          Case{"see-through fill", nullptr, 128, 2}, Case{"picture with a hole", &holed, 255, 2}}) {
        list_ = {};
        list_.width = kW;
        list_.height = kH;
        list_.clips.push_back({0, 0, 10, 10});
        Quad({4, 4, 20, 20}, nullptr, 255, 255, 255);  // under the cover
        Quad(page, k.cover, 0, 200, 200);
        for (size_t i = list_.vertices.size() - 4; i < list_.vertices.size(); ++i)
            list_.vertices[i].a = k.coverAlpha;
        Quad({kW + 2, 0, 8, 8}, nullptr, 255, 0, 0);   // right of the target
        Quad({20, 20, 8, 8}, nullptr, 255, 0, 0, 0);   // outside its clip
        Quad({30, 30, 10, 10}, nullptr, 255, 255, 0);  // shown
        renderer_->Draw(list_);
        EXPECT_EQ(renderer_->LastStats().skipped, k.skipped) << k.name;
        EXPECT_EQ(renderer_->LastStats().meshes, 5 - k.skipped) << k.name;
        auto px = renderer_->ReadTarget();
        EXPECT_TRUE(Near(At(px, 34, 34), 255, 255, 0)) << k.name;
        if (k.skipped == 3)  // the cover's pixels, not the white square's
            EXPECT_FALSE(Near(At(px, 8, 8), 255, 255, 255)) << k.name;
    }
}

TEST_F(SdlRendererTest, AQuadFarLargerThanTheTargetCoversItWhole) {
    // A scene's background reaching well past the view on every side.
    files_["tex"] = TwoColourPng(8, 8);
    Texture tex{"tex", 8, 8};
    Quad({-40.0f * kW, -30.0f * kH, 90.0f * kW, 70.0f * kH}, nullptr, 255, 0, 0);
    Quad({-10.0f * kW, -30.0f * kH, 90.0f * kW, 70.0f * kH}, &tex, 255, 255, 255);  // left half
    renderer_->Draw(list_);
    auto px = renderer_->ReadTarget();
    // Both cover the whole target, the textured one in its texture's left
    // (red) half, stretched.
    for (auto [x, y] :
         {std::pair{0, 0}, {kW - 1, 0}, {0, kH - 1}, {kW - 1, kH - 1}, {kW / 2, kH / 2}})
        EXPECT_TRUE(Near(At(px, x, y), 255, 0, 0, 10)) << x << "," << y;
}

TEST_F(SdlRendererTest, MissingOrBrokenArtIsALabelledPlaceholder) {
    files_["broken"] = "not a png";
    Texture missing{"missing", 8, 8}, broken{"broken", 8, 8};
    list_.labels = {"Giver_1"};
    Quad({4, 4, 24, 24}, &missing, 255, 255, 255);
    list_.commands.back().label = 0;
    Quad({36, 4, 24, 24}, &broken, 255, 255, 255);
    Quad({4, 30, 24, 16}, nullptr, 255, 255, 255);
    list_.commands.back().placeholder = true;  // a renderer without its sprite
    renderer_->Draw(list_);
    auto px = renderer_->ReadTarget();
    EXPECT_EQ(renderer_->LastStats().placeholders, 3);
    // Filled with a colour of their own: neither the clear colour nor white.
    for (auto [x, y] : {std::pair{8, 20}, {40, 20}, {8, 40}}) {
        Rgba p = At(px, x, y);
        EXPECT_FALSE(Near(p, 0, 255, 0, 10)) << x << "," << y;
        EXPECT_FALSE(Near(p, 255, 255, 255, 10)) << x << "," << y;
    }
    // The same name gives the same colour in every frame.
    Rgba first = At(px, 8, 20);
    renderer_->Draw(list_);
    EXPECT_TRUE(Near(At(renderer_->ReadTarget(), 8, 20), first.r, first.g, first.b, 0));
}

TEST_F(SdlRendererTest, CaptureWritesTheScreenRectFromTheBottomLeft) {
    std::string error;
    auto file = std::filesystem::path(testing::TempDir()) / "qv_capture" / "shot.png";
    EXPECT_FALSE(renderer_->CaptureToPng({}, file, error));  // nothing drawn yet
    EXPECT_FALSE(error.empty());

    Quad({0, 0, kW, kH / 2}, nullptr, 255, 0, 0);  // the upper half red
    renderer_->Draw(list_);
    ASSERT_TRUE(renderer_->CaptureToPng({}, file, error)) << error;
    SDL_Surface* whole = IMG_Load(file.string().c_str());
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->w, kW);
    EXPECT_EQ(whole->h, kH);
    SDL_FreeSurface(whole);

    // Screen rects count from the bottom: y 0..10 is the green lower part.
    ASSERT_TRUE(renderer_->CaptureToPng({0, 0, 16, 10}, file, error)) << error;
    SDL_Surface* part = IMG_Load(file.string().c_str());
    ASSERT_NE(part, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(part, SDL_PIXELFORMAT_ABGR8888, 0);
    EXPECT_EQ(rgba->w, 16);
    EXPECT_EQ(rgba->h, 10);
    EXPECT_TRUE(Near(Unpack(static_cast<uint32_t*>(rgba->pixels)[0]), 0, 255, 0));
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(part);

    EXPECT_FALSE(renderer_->CaptureToPng({500, 500, 10, 10}, file, error));
}

TEST_F(SdlRendererTest, PageSizedImagesOfLargeTexturesDrawWhole) {
    // A full page of a portrait screen, its picture stretched (or not) to it,
    // with the corners in the order the draw list gives them and reversed.
    constexpr int kPageW = 720, kPageH = 1280;
    list_.width = kPageW;
    list_.height = kPageH;
    const float w = kPageW, h = kPageH;
    struct Case {
        int texW, texH;
        bool reversed;
    };
    for (Case c : {Case{360, 640, false}, Case{720, 1280, false}, Case{1024, 2048, false},
                   Case{360, 640, true}}) {
        SCOPED_TRACE(testing::Message() << c.texW << "x" << c.texH << (c.reversed ? " r" : ""));
        std::string key = "page" + std::to_string(c.texW);
        files_[key] = TwoColourPng(c.texW, c.texH);
        Texture tex{key, c.texW, c.texH};
        list_.vertices.clear();
        list_.indices.clear();
        list_.commands.clear();
        auto v = [&](float x, float y, float u, float vv) {
            DrawVertex d;
            d.x = x, d.y = y, d.u = u, d.v = vv;
            list_.vertices.push_back(d);
        };
        v(0, h, 0, 1);  // bottom-left first, as images are listed
        v(0, 0, 0, 0);
        v(w, 0, 1, 0);
        v(w, h, 1, 1);
        if (c.reversed) std::reverse(list_.vertices.begin(), list_.vertices.end());
        DrawCommand cmd;
        cmd.texture = &tex;
        list_.indices = {0, 1, 2, 0, 2, 3};
        cmd.indexCount = 6;
        cmd.bounds = {0, 0, w, h};
        list_.commands.push_back(cmd);
        renderer_->Draw(list_);
        auto px = renderer_->ReadTarget();
        ASSERT_EQ(px.size(), static_cast<size_t>(kPageW * kPageH));
        auto at = [&](int x, int y) { return Unpack(px[static_cast<size_t>(y) * kPageW + x]); };
        // Cut into pieces, its texels may shift by one at their edges.
        for (int y : {0, kPageH / 3, kPageH / 2 + 1, kPageH - 1}) {
            EXPECT_TRUE(Near(at(0, y), 255, 0, 0)) << y;
            EXPECT_TRUE(Near(at(kPageW / 2 - 4, y), 255, 0, 0)) << y;
            EXPECT_TRUE(Near(at(kPageW / 2 + 4, y), 0, 0, 255)) << y;
            EXPECT_TRUE(Near(at(kPageW - 1, y), 0, 0, 255)) << y;
        }
    }
}

}  // namespace
}  // namespace engine
