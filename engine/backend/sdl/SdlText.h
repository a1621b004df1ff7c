#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

struct SDL_Renderer;

namespace engine {

// Lays out and draws the draw list's texts with SDL_ttf, over the
// renderer's current target and clip. Glyphs are rendered white once per
// (pixel size, style, string) and tinted per run, so one texture serves
// every colour and every fade; textures and layouts unused for about 120
// frames are dropped at EndFrame.
//
// Layout: lines break at "\n"; when the text wraps, at spaces in Latin
// text and between any two CJK characters (not before closing punctuation
// nor after opening punctuation), and inside a word only when it alone is
// wider than the box. A line is as high as its tallest font's line skip
// times the line spacing; runs of different sizes share a baseline. Lines
// are aligned in the box one by one, the block as a whole vertically; text
// beyond the box is not cut. A run's <size=N> is N x fontPixels / fontSize
// pixels. The outline is drawn beneath the text in `outlineColor`, whose
// alpha is taken as final (the list multiplies in the groups' alpha), times
// a run's tagged alpha.
class SdlText {
public:
    explicit SdlText(SDL_Renderer* renderer);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    // `setting` when it names a readable font file; else the system's Simplified
    // Chinese sans-serif font when it really has Chinese characters; else
    // empty (logged, with what to install).
    static std::string FindFontFile(const std::string& setting);

    // False (logged) when the file cannot be opened as a font; the font
    // opened before, if any, stays in use then.
    bool Open(const std::string& file);
    bool IsOpen() const;

    // Does nothing (logged once) while no font is open.
    void Draw(const DrawText& t);
    void EndFrame();

    // The laid-out size in target pixels: the widest line and the lines'
    // heights added up; zero while no font is open.
    Vec2 Measure(const DrawText& t);
    // The visible characters of each laid-out line.
    std::vector<std::string> Lines(const DrawText& t);

    // Glyph textures made since construction, and those held now.
    int TexturesCreated() const;
    size_t CachedTextures() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
