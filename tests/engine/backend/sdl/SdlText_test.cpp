#include "engine/backend/sdl/SdlText.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

namespace {

using namespace engine;

constexpr int kW = 320, kH = 200;

struct Pixels {
    std::vector<uint8_t> rgba;  // rows from the top
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * kW + x) * 4]; }

    // Bounds of the pixels that pass `pick`, as x0, y0, x1, y1 inclusive;
    // count 0 when none does.
    struct Found {
        int count = 0, x0 = kW, y0 = kH, x1 = -1, y1 = -1;
    };
    template <class F>
    Found Find(F pick, SDL_Rect area = {0, 0, kW, kH}) const {
        Found f;
        for (int y = area.y; y < area.y + area.h; ++y)
            for (int x = area.x; x < area.x + area.w; ++x) {
                const uint8_t* p = At(x, y);
                if (!pick(p[0], p[1], p[2])) continue;
                ++f.count;
                f.x0 = std::min(f.x0, x);
                f.y0 = std::min(f.y0, y);
                f.x1 = std::max(f.x1, x);
                f.y1 = std::max(f.y1, y);
            }
        return f;
    }
    Found Ink(SDL_Rect area = {0, 0, kW, kH}) const {
        return Find([](int r, int g, int b) { return r + g + b > 96; }, area);
    }
};

class SdlTextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Run directly as well as under ctest: no display needed.
        SDL_setenv("SDL_VIDEODRIVER", "offscreen", 0);
        SDL_setenv("SDL_RENDER_DRIVER", "software", 0);
        // Else the window's surface is probed through Mesa's EGL, which leaks
        // under the leak checker; the software renderer needs none of it.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window_ = SDL_CreateWindow("text", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        renderer_ =
            SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        ASSERT_NE(renderer_, nullptr) << SDL_GetError();
        font_ = SdlText::FindFontFile("");
    }
    static void TearDownTestSuite() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        renderer_ = nullptr;
        window_ = nullptr;
        SDL_Quit();
    }

    void SetUp() override {
        ASSERT_NE(renderer_, nullptr);
        ASSERT_FALSE(font_.empty()) << "these tests need a CJK font (fonts-wqy-microhei)";
        target_ =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, kW, kH);
        ASSERT_NE(target_, nullptr) << SDL_GetError();
        text_ = std::make_unique<SdlText>(renderer_);
        ASSERT_TRUE(text_->Open(font_));
    }
    void TearDown() override {
        text_.reset();
        if (target_) SDL_DestroyTexture(target_);
    }

    static DrawText Make(std::string s, Rect box, float pixels = 20) {
        DrawText t;
        t.text = std::move(s);
        t.fontPixels = pixels;
        t.fontSize = pixels;
        t.box = box;
        t.color = Color::White();
        return t;
    }

    // Draws the texts over black and reads the target back.
    Pixels Render(const std::vector<DrawText>& texts, SdlText* with = nullptr) {
        SDL_SetRenderTarget(renderer_, target_);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const DrawText& t : texts) (with ? with : text_.get())->Draw(t);
        Pixels p;
        p.rgba.resize(static_cast<size_t>(kW) * kH * 4);
        EXPECT_EQ(
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, p.rgba.data(), kW * 4),
            0)
            << SDL_GetError();
        SDL_SetRenderTarget(renderer_, nullptr);
        return p;
    }

    float Width(const std::string& s, float pixels = 20) {
        DrawText t = Make(s, {0, 0, 10000, 100}, pixels);
        t.wraps = false;
        return text_->Measure(t).x;
    }

    static inline SDL_Window* window_ = nullptr;
    static inline SDL_Renderer* renderer_ = nullptr;
    static inline std::string font_;
    SDL_Texture* target_ = nullptr;
    std::unique_ptr<SdlText> text_;
};

TEST_F(SdlTextTest, ChineseTextDrawsInItsBox) {
    Rect box{20, 10, 160, 40};
    Pixels p = Render({Make("中文字体", box)});
    auto ink = p.Ink();
    EXPECT_GT(ink.count, 100);
    EXPECT_GE(ink.x0, 20);
    EXPECT_GE(ink.y0, 10);
    EXPECT_LT(ink.x1, 180);
    EXPECT_LT(ink.y1, 50);
    // Four full-width characters are about four font sizes wide.
    EXPECT_NEAR(Width("中文字体"), 80, 4);
}

TEST_F(SdlTextTest, RunsDrawInTheirOwnColoursAndAlpha) {
    auto red = [](int r, int g, int b) { return r > 200 && g < 60 && b < 60; };
    auto green = [](int r, int g, int b) { return g > 200 && r < 60 && b < 60; };
    auto blue = [](int r, int g, int b) { return b > 200 && r < 60 && g < 60; };
    auto yellow = [](int r, int g, int b) { return r > 200 && g > 200 && b < 60; };
    DrawText mixed =
        Make("<color=#FF0000>中中</color><color=lime>文</color><color=#00F>字</color>中",
             {10, 10, 300, 40});
    mixed.color = {1, 1, 0, 1};  // the untagged last character
    DrawText faded = Make("<color=#FF000080>中</color>", {10, 100, 300, 40});
    DrawText plain = Make("<color=#FF0000>中</color>", {10, 150, 300, 40});
    plain.rich = false;
    Pixels p = Render({mixed, faded, plain});

    SDL_Rect top{0, 0, kW, 60};
    auto r = p.Find(red, top), g = p.Find(green, top), b = p.Find(blue, top),
         y = p.Find(yellow, top);
    EXPECT_GT(r.count, 50);
    EXPECT_GT(g.count, 20);
    EXPECT_GT(b.count, 20);
    EXPECT_GT(y.count, 20);
    EXPECT_LT(r.x1, g.x0);
    EXPECT_LT(g.x1, b.x0);
    EXPECT_LT(b.x1, y.x0);

    // Alpha 0x80 over black: the strongest red is half of full.
    int strongest = 0;
    for (int y = 95; y < 145; ++y)
        for (int x = 0; x < kW; ++x) strongest = std::max<int>(strongest, p.At(x, y)[0]);
    EXPECT_NEAR(strongest, 128, 4);

    // With rich text off the tags are drawn as text, in the text's colour.
    auto plainInk = p.Ink({0, 145, kW, 55});
    EXPECT_EQ(p.Find(red, {0, 145, kW, 55}).count, 0);
    EXPECT_GT(plainInk.x1 - plainInk.x0, 150);
}

TEST_F(SdlTextTest, AlignmentPlacesEachLineAndTheBlockInTheBox) {
    const Rect box{40, 30, 240, 140};
    for (int a = 0; a < 9; ++a) {
        SCOPED_TRACE(a);
        DrawText t = Make("中文\n字", box);
        t.alignment = static_cast<Align>(a);
        Vec2 size = text_->Measure(t);
        Vec2 f = AlignFactors(t.alignment);
        Pixels p = Render({t});
        auto ink = p.Ink();
        ASSERT_GT(ink.count, 0);
        // The block's top edge, and the wider first line's left edge.
        float top = box.y + (box.height - size.y) * f.y;
        float left = box.x + (box.width - size.x) * f.x;
        EXPECT_NEAR(ink.x0, left, 3);
        EXPECT_GE(ink.y0, top);
        EXPECT_LE(ink.y1, top + size.y);
        // The one-character second line sits left, centred or right by itself.
        float lineH = size.y / 2;
        auto second = p.Ink({0, static_cast<int>(top + lineH), kW, static_cast<int>(lineH)});
        float secondLeft = box.x + (box.width - size.x / 2) * f.x;
        EXPECT_NEAR(second.x0, secondLeft, 3);
    }
}

TEST_F(SdlTextTest, WrapsAtSpacesBetweenChineseCharactersAndInsideOnlyOverlongWords) {
    float zh = Width("中");
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"hello world again", Width("hello world") + 1, {"hello world", "again"}},
        {"hello world", Width("hello wo"), {"hello", "world"}},  // the space goes at the break
        {"中文字体测试", 3 * zh + 1, {"中文字", "体测试"}},
        {"<color=red>中文</color>字体", 3 * zh + 1, {"中文字", "体"}},
        {"go 中文字", 3 * zh + 1, {"go 中", "文字"}},
        // Closing punctuation never starts a line; it takes the last character along.
        {"中文字，好", 3 * zh + 1, {"中文", "字，好"}},
        {"a\n\nb", 1000, {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        DrawText t = Make(c.text, {0, 0, c.width, 100});
        EXPECT_EQ(text_->Lines(t), c.lines) << c.text;
    }

    // A word too long for any line is cut where it overflows.
    DrawText t = Make("ab abcdefghijklmnop", {0, 0, Width("abcdefg"), 100});
    std::vector<std::string> lines = text_->Lines(t);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "ab");
    std::string rest;
    for (size_t i = 1; i < lines.size(); ++i) {
        EXPECT_LE(Width(lines[i]), t.box.width) << lines[i];
        rest += lines[i];
    }
    EXPECT_EQ(rest, "abcdefghijklmnop");

    // Without wrapping a long line stays one line; with it the ink goes lower.
    DrawText wide = Make("中文字体测试中文字体测试中文字体测试", {10, 10, 100, 20});
    wide.wraps = false;
    EXPECT_EQ(text_->Lines(wide).size(), 1u);
    int oneLine = Render({wide}).Ink().y1;
    wide.wraps = true;
    EXPECT_EQ(text_->Lines(wide).size(), 4u);
    EXPECT_GT(Render({wide}).Ink().y1, oneLine + 3 * 18);
}

TEST_F(SdlTextTest, SizeTagsScaleWithTheTextAndLinesStack) {
    auto measure = [&](const char* s, float pixels, float authored, float spacing = 1) {
        DrawText t = Make(s, {0, 0, 1000, 100}, pixels);
        t.fontSize = authored;
        t.lineSpacing = spacing;
        return text_->Measure(t);
    };
    // <size=28> in a 14 text drawn at 14 px is as big as the text at 28 px.
    EXPECT_EQ(measure("<size=28>中</size>", 14, 14), measure("中", 28, 14));
    // A text drawn at twice its authored size doubles its tags too.
    EXPECT_EQ(measure("<size=14>中</size>", 28, 14), measure("中", 28, 14));
    EXPECT_GT(measure("中", 28, 14).y, 1.5f * measure("中", 14, 14).y);
    // A taller run makes its whole line taller.
    EXPECT_EQ(measure("a<size=28>中</size>", 14, 14).y, measure("中", 28, 14).y);

    Vec2 one = measure("中", 20, 20);
    EXPECT_FLOAT_EQ(measure("中\n中", 20, 20).y, 2 * one.y);
    EXPECT_FLOAT_EQ(measure("中\n中", 20, 20, 1.5f).y, 3 * one.y);
    EXPECT_EQ(measure("中\n中", 20, 20).x, one.x);
}

TEST_F(SdlTextTest, OutlineDrawsAroundTheTextInItsColour) {
    auto red = [](int r, int g, int b) { return r > 200 && g < 60 && b < 60; };
    DrawText t = Make("中文", {20, 20, 200, 40});
    EXPECT_EQ(Render({t}).Find(red).count, 0);
    t.outline = true;
    t.outlineColor = {1, 0, 0, 1};
    Pixels p = Render({t});
    EXPECT_GT(p.Find(red).count, 40);
    // The text stays white on top of it.
    EXPECT_GT(p.Find([](int r, int g, int b) { return r > 240 && g > 240 && b > 240; }).count, 40);
}

TEST_F(SdlTextTest, UnchangedTextsReuseTheirTexturesUntilLongUnused) {
    DrawText t = Make("<color=red>中</color>文 ab", {0, 0, 300, 40});
    Render({t});
    text_->EndFrame();
    int created = text_->TexturesCreated();
    EXPECT_GE(created, 2);
    // Same text next frame, and again fading and recoloured: no new textures.
    Render({t});
    text_->EndFrame();
    t.color = {0.5f, 0.5f, 1, 0.3f};
    Render({t});
    text_->EndFrame();
    EXPECT_EQ(text_->TexturesCreated(), created);
    EXPECT_EQ(text_->CachedTextures(), static_cast<size_t>(created));

    // Dropped once 120 frames have ended without them.
    for (int i = 0; i < 119; ++i) text_->EndFrame();
    EXPECT_EQ(text_->CachedTextures(), static_cast<size_t>(created));
    text_->EndFrame();
    EXPECT_EQ(text_->CachedTextures(), 0u);
    Pixels p = Render({t});
    EXPECT_GT(p.Ink().count, 0);
    EXPECT_EQ(text_->TexturesCreated(), 2 * created);
}

TEST_F(SdlTextTest, FontLookupFallsBackToTheSystemChineseFont) {
    EXPECT_EQ(SdlText::FindFontFile(font_), font_);
    EXPECT_EQ(SdlText::FindFontFile("/no/such/font.ttf"), font_);
    EXPECT_EQ(SdlText::FindFontFile(std::filesystem::temp_directory_path().string()), font_);

    // A file that is not a font is passed over, refused by Open, and the
    // open font stays in use.
    const qvtest::TempFolder tmp("sdltext");
    const std::filesystem::path junk = tmp / "not-a-font.ttf";
    std::ofstream(junk) << "not a font";
    EXPECT_EQ(SdlText::FindFontFile(junk.string()), font_);
    EXPECT_FALSE(text_->Open(junk.string()));
    EXPECT_TRUE(text_->IsOpen());
    EXPECT_GT(Render({Make("中", {0, 0, 100, 40})}).Ink().count, 0);
}

TEST_F(SdlTextTest, WithoutAFontNothingIsDrawnAndItIsLoggedOnce) {
    int errors = 0;
    int id = Log::AddListener([&](LogLevel level, std::string_view) {
        if (level == LogLevel::Error) ++errors;
    });
    SdlText none(renderer_);
    DrawText t = Make("中文", {0, 0, 200, 40});
    EXPECT_EQ(Render({t, t}, &none).Ink().count, 0);
    Render({t}, &none);
    Log::RemoveListener(id);
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(none.IsOpen());
    EXPECT_EQ(none.Measure(t), Vec2{});
    EXPECT_EQ(none.TexturesCreated(), 0);
}

}  // namespace
