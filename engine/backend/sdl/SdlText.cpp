/*
 * Turns a text request into positioned glyph textures and copies them to an SDL renderer. Draw,
 * Measure and Lines share one path: LayoutFor looks the request up in a cache and on a miss runs
 * Build, which splits each parsed line with Atomise, fills lines with Wrap and positions fragments
 * with Finish. Draw then gets a texture per fragment from TextureFor. Fonts, layouts and textures
 * are cached in Impl and stamped with the frame of last use, and EndFrame ages them out, so
 * pointers into the caches hold only until EndFrame or a successful Open.
 */
#include "engine/backend/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Utf8.h"

namespace engine {
namespace {

// Textures, layouts and fonts not used for this many frames are dropped.
constexpr uint64_t kKeepFrames = 120;
// Pixel sizes are kept in this range so that a damaged size cannot ask for
// a glyph texture larger than any renderer takes.
constexpr int kMaxPixels = 512;
// Size of the trial opening in Open; that font then stays in the cache under this size.
constexpr int kProbePixels = 16;

// Rounds to a whole pixel size from 1 to kMaxPixels: 23.5 gives 24, 0.2 gives 1 and infinity gives
// 512. The range is checked before lround, whose result is unspecified for values that do not fit.
int Pixels(float v) {
    if (!(v >= 1)) return 1;  // also NaN
    if (v > static_cast<float>(kMaxPixels)) return kMaxPixels;
    return static_cast<int>(std::lround(v));
}

// Maps 0..1 to 0..255 with rounding, so 0.5 becomes 128. The negated test also sends NaN to 0.
uint8_t Byte(float v) {
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return static_cast<uint8_t>(std::lround(v * 255.0f));
}

// The result serves both as the argument of TTF_SetFontStyle and as the low part of FontKey.
int StyleBits(const TextStyle& s) {
    return (s.bold ? TTF_STYLE_BOLD : 0) | (s.italic ? TTF_STYLE_ITALIC : 0);
}

// Packs size and style into one number without collisions as long as style stays below 16; bold
// and italic together make 3. 24 px bold italic is 24 * 16 + 3 = 387.
int FontKey(int pixels, int style) {
    return pixels * 16 + style;
}

// Characters that lines may break between on either side, as CJK text
// has no spaces.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c < 0xA000) ||  // radicals, CJK punctuation, kana, ideographs
           (c >= 0xAC00 && c < 0xD7B0) ||  // Hangul syllables
           (c >= 0xF900 && c < 0xFB00) ||  // compatibility ideographs
           (c >= 0xFE30 && c < 0xFE50) ||  // compatibility forms
           (c >= 0xFF00 && c < 0xFFF0) ||  // full-width forms
           (c >= 0x20000 && c < 0x40000);  // supplementary ideographs
}

// Punctuation that must not start a line, and punctuation that must not end one.
constexpr std::u32string_view kNoBreakBefore =
    U"!),.:;?]}%\u00B7\u2019\u201D\u2026\u2014\u3001\u3002\u3009\u300B\u300D\u300F\u3011"
    U"\u3015\u3017\u301C\u30FB\u30FC\uFF01\uFF09\uFF0C\uFF0E\uFF1A\uFF1B\uFF1F\uFF3D\uFF5D"
    U"\uFF5E";
constexpr std::u32string_view kNoBreakAfter =
    U"([{\u2018\u201C\u3008\u300A\u300C\u300E\u3010\u3014\u3016\uFF08\uFF3B\uFF5B";

// The error_code overload makes a missing or forbidden path return false instead of throwing.
// Opening the stream afterwards also tests the permission to read, which the file type alone does
// not show.
bool IsReadableFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    return in.good();
}

bool IsFontFile(const std::string& path) {
    if (!IsReadableFile(path)) return false;
    int faces = 0;
    // Lets fontconfig parse face 0 of the file. Only whether a pattern comes back matters, so it
    // is destroyed unread.
    FcPattern* p =
        FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, &faces);
    if (!p) return false;
    FcPatternDestroy(p);
    return true;
}

// fontconfig's choice for Simplified Chinese, accepted only when it really
// has Chinese glyphs: without any CJK font installed the match is a Latin one.
std::string SystemChineseFont() {
    // This configuration belongs to the function and is not fontconfig's current one, so every
    // path past the null check has to reach FcConfigDestroy.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    std::string found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn"));
    if (pattern) {
        // FcFontMatch expects both substitutions to have been applied to the pattern; without them
        // the user's and the system's font rules would not take part in the choice.
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        if (match) {
            FcChar8* file = nullptr;
            FcCharSet* chars = nullptr;
            // `file` and `chars` point into `match`, so the path has to be copied into `found`
            // before the match is destroyed. U+4E2D, one of the ideographs IsCjk covers, is the
            // sample character that tells a Chinese font from a fallback.
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
                FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch &&
                FcCharSetHasChar(chars, 0x4E2D) &&
                IsReadableFile(reinterpret_cast<const char*>(file)))
                found = reinterpret_cast<const char*>(file);
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    FcConfigDestroy(config);
    return found;
}

// One piece of a laid-out line: a run's characters in one font.
struct Frag {
    std::string text;
    int pixels = 1;
    int style = 0;
    // Kept whole for its colour tag, which Draw resolves against the text's colour.
    TextStyle look;
    float x = 0, y = 0;  // from the line's left and top
};

// Width is the sum of the fragment widths, and height already includes the line spacing.
struct LaidLine {
    std::vector<Frag> frags;
    float width = 0, height = 0;
};

struct Layout {
    std::vector<LaidLine> lines;
    float width = 0, height = 0;
    // The untagged text's size, which Draw uses to choose the outline's thickness.
    int basePixels = 1;
    uint64_t used = 0;
};

// Laid-out units of a line: a run of spaces, a run of other non-CJK
// characters, or one CJK character.
struct Atom {
    enum Kind : uint8_t { Space, Word, Cjk };
    int run = 0;
    size_t begin = 0, end = 0;  // bytes in the run's text
    Kind kind = Word;
    // The outermost characters, which are all BreakBetween needs to apply the punctuation rules.
    char32_t first = 0, last = 0;
    int width = 0;
};

// Allows a break only where at least one side is CJK, so two Word atoms from different runs stay
// together and a style change inside a Latin word does not split it. An ideograph followed by
// U+3002 gives false because that mark is in kNoBreakBefore; "(" followed by an ideograph gives
// false through kNoBreakAfter.
bool BreakBetween(const Atom& a, const Atom& b) {
    if (a.kind != Atom::Cjk && b.kind != Atom::Cjk) return false;
    return kNoBreakBefore.find(b.first) == std::u32string_view::npos &&
           kNoBreakAfter.find(a.last) == std::u32string_view::npos;
}

}  // namespace

struct SdlText::Impl {
    struct FontEntry {
        // Keeping the failure as an entry stops each look-up from trying the file again.
        TTF_Font* font = nullptr;  // null: could not be opened at that size
        uint64_t used = 0;
    };
    struct TexEntry {
        SDL_Texture* texture = nullptr;  // null: could not be rendered
        int w = 0, h = 0;
        uint64_t used = 0;
    };
    // A fragment resolved to its texture, target rectangle and colour, so that Draw can go over
    // the same list twice: outlines first, then the text. It does not own the texture.
    struct Placed {
        SDL_Texture* texture;
        SDL_Rect dst;
        Color color;
        float outlineAlpha;
    };
    // A byte range of one run's text that Wrap has put on a line.
    struct Piece {
        int run;
        size_t begin, end;
    };

    SDL_Renderer* renderer = nullptr;
    bool ttfStarted = false;
    std::string file;
    bool warnedMissing = false;
    // Advanced only by EndFrame; the `used` stamps are compared with it.
    uint64_t frame = 0;
    int created = 0;
    std::unordered_map<int, FontEntry> fonts;
    std::unordered_map<std::string, TexEntry> textures;
    std::unordered_map<std::string, Layout> layouts;
    // Outlives the aged-out entries in `fonts`, so a size that is tried again after eviction does
    // not log again. Clear empties it, as another file may well open at that size.
    std::unordered_set<int> failedSizes;  // logged once each
    // LayoutFor and TextureFor both overwrite this, so its content must not be relied on across a
    // call to either.
    std::string key;                      // scratch for cache look-ups
    std::vector<Placed> placed;           // scratch for one draw

    // Fonts have to be closed before TTF_Quit, and textures destroyed while their renderer still
    // exists, so the owner must destroy this object before the renderer.
    ~Impl() {
        Clear();
        if (ttfStarted) TTF_Quit();
    }

    // Cache keys do not name the font file, so everything made from the old file has to go when
    // the file changes. The created count is left alone, as it runs since construction.
    void Clear() {
        for (auto& [k, t] : textures)
            if (t.texture) SDL_DestroyTexture(t.texture);
        textures.clear();
        for (auto& [k, f] : fonts)
            if (f.font) TTF_CloseFont(f.font);
        fonts.clear();
        layouts.clear();
        failedSizes.clear();
    }

    // Returns the font from the cache, opening it on first use, or null when it cannot be opened.
    // The style is set once at opening, which is why each style has a TTF_Font of its own instead
    // of switching a shared one.
    TTF_Font* Font(int pixels, int style) {
        int k = FontKey(pixels, style);
        auto it = fonts.find(k);
        if (it == fonts.end()) {
            TTF_Font* f = TTF_OpenFontIndex(file.c_str(), pixels, 0);
            if (f) {
                TTF_SetFontStyle(f, style);
            } else if (failedSizes.insert(k).second) {
                Log::Error("window text: cannot open " + file + " at " + std::to_string(pixels) +
                           " px: " + TTF_GetError());
            }
            it = fonts.emplace(k, FontEntry{f, frame}).first;
        }
        // Stamped on null entries too, so a failed size in regular use is not retried.
        it->second.used = frame;
        return it->second.font;
    }

    static int Width(TTF_Font* font, std::string_view text) {
        if (!font || text.empty()) return 0;
        // SDL_ttf needs a terminated string, and a view into the middle of a run has no terminator
        // of its own.
        std::string s(text);
        int w = 0, h = 0;
        if (TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
        return w;
    }

    Layout Build(const DrawText& t) {
        // A request without a positive fontSize is taken as authored at its pixel size, which
        // makes the scale 1. With fontSize 20 and fontPixels 30 the scale is 1.5, so a run of size
        // 40 is opened at 60 px.
        float authored = t.fontSize > 0 ? t.fontSize : t.fontPixels;
        float scale = authored > 0 && std::isfinite(authored) ? t.fontPixels / authored : 1;
        float spacing = std::isfinite(t.lineSpacing) ? std::max(0.0f, t.lineSpacing) : 1;
        // Zero means no wrapping. The small addition before the floor keeps a width such as
        // 199.995, short of 200 only by float error, from losing a whole pixel.
        int wrap = t.wraps && t.box.width >= 1 && std::isfinite(t.box.width)
                       ? static_cast<int>(std::floor(t.box.width + 0.01f))
                       : 0;
        Layout out;
        out.basePixels = Pixels(t.fontPixels);
        for (const TextLine& line : RichText::Parse(t.text, t.rich, Color::White(), authored)) {
            // Parallel to line.runs, and null where a font failed; Width then measures that run as
            // 0.
            std::vector<TTF_Font*> runFonts;
            for (const TextRun& r : line.runs)
                runFonts.push_back(Font(Pixels(r.style.size * scale), StyleBits(r.style)));
            std::vector<Atom> atoms = Atomise(line, runFonts);
            // Wrap returns at least one list of pieces even for a line without atoms, so an empty
            // line still goes through Finish and takes up height.
            for (std::vector<Piece>& pieces : Wrap(line, runFonts, atoms, wrap))
                out.lines.push_back(Finish(line, scale, out.basePixels, spacing, pieces));
        }
        for (const LaidLine& l : out.lines) {
            out.width = std::max(out.width, l.width);
            out.height += l.height;
        }
        return out;
    }

    // Splits the runs into atoms and measures them. "Hi" + space + two ideographs in one run gives
    // Word [0,2), Space [2,3), Cjk [3,6) and Cjk [6,9), as each ideograph here takes three UTF-8
    // bytes.
    static std::vector<Atom> Atomise(const TextLine& line, const std::vector<TTF_Font*>& fonts) {
        std::vector<Atom> atoms;
        for (size_t r = 0; r < line.runs.size(); ++r) {
            const std::string& s = line.runs[r].text;
            // Merging looks back no further than this, because byte offsets and fonts differ from
            // run to run.
            size_t firstOfRun = atoms.size();
            for (size_t i = 0; i < s.size();) {
                size_t b = i;
                char32_t cp = utf8::Next(s, i);
                if (cp < 0x20 || cp == 0x7F) continue;  // control characters draw nothing
                Atom::Kind kind = cp == ' ' ? Atom::Space : IsCjk(cp) ? Atom::Cjk : Atom::Word;
                // The end == b test fails after a skipped control character, so an atom's byte
                // range never contains one: two letters, a control byte and two letters give [0,2)
                // and [3,5).
                if (atoms.size() > firstOfRun && kind != Atom::Cjk && atoms.back().kind == kind &&
                    atoms.back().end == b) {
                    atoms.back().end = i;
                    atoms.back().last = cp;
                } else {
                    atoms.push_back({static_cast<int>(r), b, i, kind, cp, cp, 0});
                }
            }
            // Measured only after the run is split, as an atom's extent is final only then, and
            // measuring it whole costs one call instead of one per character.
            for (size_t k = firstOfRun; k < atoms.size(); ++k)
                atoms[k].width = Width(
                    fonts[r],
                    std::string_view(s).substr(atoms[k].begin, atoms[k].end - atoms[k].begin));
        }
        return atoms;
    }

    // Greedy line filling; spaces at a wrap are dropped, authored ones at the
    // start or end of a line are kept.
    static std::vector<std::vector<Piece>> Wrap(const TextLine& line,
                                                const std::vector<TTF_Font*>& fonts,
                                                const std::vector<Atom>& atoms, int wrap) {
        std::vector<std::vector<Piece>> out(1);
        int width = 0;
        // Whether the current line holds anything but spaces. A line without a word is never
        // broken, which prevents empty lines before an overlong word.
        bool hasWord = false;
        // Spaces are held back until the next word shows whether they stand inside the line or at
        // a wrap. They point into `atoms`, which does not change here.
        std::vector<const Atom*> spaces;
        int spacesWidth = 0;
        auto add = [&](const Atom& a) { out.back().push_back({a.run, a.begin, a.end}); };
        auto newLine = [&] {
            out.emplace_back();
            width = 0;
            hasWord = false;
        };
        for (size_t k = 0; k < atoms.size();) {
            if (atoms[k].kind == Atom::Space) {
                spaces.push_back(&atoms[k]);
                spacesWidth += atoms[k].width;
                ++k;
                continue;
            }
            // Extends the unit over all atoms that may not be parted, so closing punctuation is
            // measured and moved together with the character before it.
            size_t e = k + 1;
            int wordWidth = atoms[k].width;
            while (e < atoms.size() && atoms[e].kind != Atom::Space &&
                   !BreakBetween(atoms[e - 1], atoms[e]))
                wordWidth += atoms[e++].width;
            // With wrap 100, width 60, a space of 5 and a word of 40, the sum 105 is too much: the
            // word starts a new line and the held spaces are discarded. A sum of exactly 100 still
            // fits.
            if (wrap > 0 && hasWord && width + spacesWidth + wordWidth > wrap) {
                newLine();
            } else {
                for (const Atom* s : spaces) add(*s);
                width += spacesWidth;
            }
            spaces.clear();
            spacesWidth = 0;
            // Reached with hasWord still true only when the unit fits, so breaking inside a unit
            // starts on a line that has at most leading spaces.
            if (wrap > 0 && width + wordWidth > wrap) {
                // Too wide for a line of its own: break it where it overflows,
                // keeping at least one character per line.
                for (size_t a = k; a < e; ++a) {
                    const std::string& s = line.runs[atoms[a].run].text;
                    for (size_t i = atoms[a].begin; i < atoms[a].end;) {
                        size_t b = i;
                        utf8::Next(s, i);
                        int w = Width(fonts[atoms[a].run], std::string_view(s).substr(b, i - b));
                        // With wrap 10 and characters 6 wide, the first is placed whatever its
                        // width, and the second would make 12 and moves to a new line. Without the
                        // hasWord test a character wider than the box would leave an empty line
                        // before it.
                        if (hasWord && width + w > wrap) newLine();
                        out.back().push_back({atoms[a].run, b, i});
                        width += w;
                        hasWord = true;
                    }
                }
            } else {
                for (size_t a = k; a < e; ++a) add(atoms[a]);
                width += wordWidth;
                hasWord = true;
            }
            k = e;
        }
        // Trailing spaces never cause a wrap, but Finish counts them in the line's width, so they
        // do shift centred or right-aligned text.
        for (const Atom* s : spaces) add(*s);
        return out;
    }

    // Joins the pieces into fragments, sets them side by side and puts them on a common baseline.
    // Widths are measured again on the joined text, so they may differ slightly from the sums Wrap
    // worked with.
    LaidLine Finish(const TextLine& line, float scale, int basePixels, float spacing,
                    const std::vector<Piece>& pieces) {
        LaidLine out;
        for (size_t i = 0; i < pieces.size(); ++i) {
            const Piece& p = pieces[i];
            const TextRun& run = line.runs[p.run];
            std::string_view text = std::string_view(run.text).substr(p.begin, p.end - p.begin);
            // Pieces that follow each other in one run's text make one fragment.
            if (i > 0 && pieces[i - 1].run == p.run && pieces[i - 1].end == p.begin) {
                out.frags.back().text.append(text);
                continue;
            }
            Frag f;
            f.text = std::string(text);
            f.pixels = Pixels(run.style.size * scale);
            f.style = StyleBits(run.style);
            f.look = run.style;
            out.frags.push_back(std::move(f));
        }
        int ascent = 0, skip = 0;
        // Fragments whose font is missing take no width, and the following ones close up.
        for (Frag& f : out.frags) {
            TTF_Font* font = Font(f.pixels, f.style);
            if (!font) continue;
            ascent = std::max(ascent, TTF_FontAscent(font));
            skip = std::max(skip, TTF_FontLineSkip(font));
            f.x = out.width;
            out.width += static_cast<float>(Width(font, f.text));
        }
        if (skip == 0) {  // an empty line is as high as the text's own font
            if (TTF_Font* font = Font(basePixels, 0)) skip = TTF_FontLineSkip(font);
        }
        // Needs a second pass because the greatest ascent is known only after the first. Beside a
        // font with ascent 30, one with ascent 18 is moved down by 12, so both baselines meet.
        for (Frag& f : out.frags)
            if (TTF_Font* font = Font(f.pixels, f.style))
                f.y = static_cast<float>(ascent - TTF_FontAscent(font));
        out.height = static_cast<float>(skip) * spacing;
        return out;
    }

    // The reference stays valid while other layouts are added, since unordered_map does not move
    // its elements; EndFrame and Clear end it.
    Layout& LayoutFor(const DrawText& t) {
        // Everything the layout depends on; colours are applied when drawing.
        struct Params {
            float pixels, size, spacing, wrapWidth;
            uint8_t rich, wraps;
        } p{};
        // The struct's raw bytes become part of the key, so its padding must be zero as well or
        // equal requests could miss each other.
        std::memset(&p, 0, sizeof p);
        p.pixels = t.fontPixels;
        p.size = t.fontSize;
        p.spacing = t.lineSpacing;
        // Rounded just as in Build, so boxes 200.2 and 200.7 wide share one layout. The box's
        // position, height and alignment are left out because Draw applies them afterwards.
        p.wrapWidth = t.wraps ? std::floor(t.box.width + 0.01f) : 0;
        p.rich = t.rich;
        p.wraps = t.wraps;
        key.assign(reinterpret_cast<const char*>(&p), sizeof p);
        key.append(t.text);
        auto it = layouts.find(key);
        // Build must leave `key` untouched, as the same call stores the new layout under it.
        if (it == layouts.end()) it = layouts.emplace(key, Build(t)).first;
        it->second.used = frame;
        return it->second;
    }

    // Keys look like "387:text", with no colour in them. A failed rendering is stored with a null
    // texture, so it is reported once rather than every frame while the entry lives.
    TexEntry& TextureFor(const Frag& f) {
        key.assign(std::to_string(FontKey(f.pixels, f.style)));
        key.push_back(':');
        key.append(f.text);
        auto it = textures.find(key);
        if (it == textures.end()) {
            TexEntry e;
            if (TTF_Font* font = Font(f.pixels, f.style)) {
                // White is neutral for SDL's colour modulation, which multiplies, so the tint set
                // in Draw comes out as the exact colour.
                SDL_Surface* s = TTF_RenderUTF8_Blended(font, f.text.c_str(), {255, 255, 255, 255});
                if (s) {
                    e.texture = SDL_CreateTextureFromSurface(renderer, s);
                    e.w = s->w;
                    e.h = s->h;
                    SDL_FreeSurface(s);
                }
                if (e.texture) {
                    SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
                    ++created;
                } else {
                    Log::Warning("window text: cannot draw a run of " +
                                 std::to_string(f.text.size()) + " bytes at " +
                                 std::to_string(f.pixels) + " px: " + SDL_GetError());
                }
            }
            it = textures.emplace(key, e).first;
        }
        it->second.used = frame;
        return it->second;
    }

    // `file` is set only by a successful Open, so a non-empty name means that a font has been
    // opened.
    bool Ready() {
        if (!file.empty()) return true;
        if (!warnedMissing) {
            Log::Error("window text: no font is open, texts are not drawn");
            warnedMissing = true;
        }
        return false;
    }
};

SdlText::SdlText(SDL_Renderer* renderer) : impl_(std::make_unique<Impl>()) {
    impl_->renderer = renderer;
}

SdlText::~SdlText() = default;

// A bad setting is not fatal: it is logged and the search goes on with the system's font.
std::string SdlText::FindFontFile(const std::string& setting) {
    if (!setting.empty()) {
        if (IsFontFile(setting)) return setting;
        Log::Warning("window text: " + setting +
                     " is not a readable font file; looking for a system font with Chinese "
                     "characters");
    }
    std::string found = SystemChineseFont();
    if (found.empty())
        Log::Error(
            "window text: no font with Chinese characters found; install fonts-wqy-microhei or "
            "fonts-noto-cjk, or set the font setting to a .ttf, .otf or .ttc file");
    return found;
}

bool SdlText::Open(const std::string& file) {
    Impl& m = *impl_;
    // TTF_Init runs once however often fonts are changed, matching the single TTF_Quit in the
    // destructor.
    if (!m.ttfStarted) {
        if (TTF_Init() != 0) {
            Log::Error(std::string("window text: SDL_ttf cannot start: ") + TTF_GetError());
            return false;
        }
        m.ttfStarted = true;
    }
    // Opened once here so that a file that is not a font is refused at once
    // rather than at every size later.
    TTF_Font* probe = TTF_OpenFontIndex(file.c_str(), kProbePixels, 0);
    if (!probe) {
        Log::Error("window text: " + file + " cannot be opened as a font: " + TTF_GetError());
        return false;
    }
    // Comes only after the probe has succeeded, so a refused file leaves the old font and its
    // caches as they were.
    m.Clear();
    m.file = file;
    // The cache takes ownership of the probe, and from here on it is aged and closed like any
    // other font.
    m.fonts[FontKey(kProbePixels, 0)] = {probe, m.frame};
    Log::Info("window text: font " + file);
    return true;
}

bool SdlText::IsOpen() const {
    return !impl_->file.empty();
}

void SdlText::Draw(const DrawText& t) {
    Impl& m = *impl_;
    if (t.text.empty() || !m.Ready()) return;
    const Layout& layout = m.LayoutFor(t);
    m.placed.clear();
    Vec2 f = AlignFactors(t.alignment);
    // The factor shares out the free height: a box of 100 with a layout of 40 and factor 0.5
    // starts 30 below the top. For text taller than the box the difference is negative and the
    // block starts above it.
    float top = t.box.y + (t.box.height - layout.height) * f.y;
    for (const LaidLine& line : layout.lines) {
        float left = t.box.x + (t.box.width - line.width) * f.x;
        for (const Frag& frag : line.frags) {
            Impl::TexEntry& e = m.TextureFor(frag);
            if (!e.texture) continue;
            // A tag replaces red, green and blue but multiplies alpha, so a fade of the whole text
            // still works on tagged runs: 0.5 tagged and 0.5 overall give 0.25.
            Color c = t.color;
            if (frag.look.colorTag)
                c = {frag.look.color.r, frag.look.color.g, frag.look.color.b,
                     frag.look.color.a * t.color.a};
            // Positions are rounded to whole pixels and the size is the texture's own, so glyphs
            // are copied without resampling.
            SDL_Rect dst{static_cast<int>(std::lround(left + frag.x)),
                         static_cast<int>(std::lround(top + frag.y)), e.w, e.h};
            // The outline colour comes with its alpha final; a tagged alpha
            // thins the outline of its run as it does the run.
            float outlineAlpha = frag.look.colorTag ? frag.look.color.a : 1;
            m.placed.push_back({e.texture, dst, c, outlineAlpha});
        }
        top += line.height;
    }
    if (t.outline) {
        // The outline is the text itself shifted in eight directions beneath
        // it, so it needs no textures of its own.
        int d = layout.basePixels >= 24 ? 2 : 1;
        const Color& oc = t.outlineColor;
        // All outlines are drawn before any text, so one run's outline cannot cover its
        // neighbour's glyphs.
        for (const Impl::Placed& p : m.placed) {
            uint8_t a = Byte(oc.a * p.outlineAlpha);
            if (a == 0) continue;
            SDL_SetTextureColorMod(p.texture, Byte(oc.r), Byte(oc.g), Byte(oc.b));
            SDL_SetTextureAlphaMod(p.texture, a);
            // Steps through -d, 0 and d on both axes, which makes nine positions less the centre.
            for (int dy = -d; dy <= d; dy += d)
                for (int dx = -d; dx <= d; dx += d) {
                    if (dx == 0 && dy == 0) continue;
                    SDL_Rect r = p.dst;
                    r.x += dx;
                    r.y += dy;
                    SDL_RenderCopy(m.renderer, p.texture, nullptr, &r);
                }
        }
    }
    for (const Impl::Placed& p : m.placed) {
        uint8_t a = Byte(p.color.a);
        if (a == 0) continue;
        // Modulation stays on the texture, and equal fragments share one texture, so colour and
        // alpha are set again before each copy.
        SDL_SetTextureColorMod(p.texture, Byte(p.color.r), Byte(p.color.g), Byte(p.color.b));
        SDL_SetTextureAlphaMod(p.texture, a);
        SDL_RenderCopy(m.renderer, p.texture, nullptr, &p.dst);
    }
}

void SdlText::EndFrame() {
    Impl& m = *impl_;
    // Advanced before the check: an entry last used in frame 10 still stands at 130 and goes when
    // the counter reaches 131.
    ++m.frame;
    auto stale = [&](uint64_t used) { return m.frame - used > kKeepFrames; };
    for (auto it = m.textures.begin(); it != m.textures.end();) {
        if (stale(it->second.used)) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = m.textures.erase(it);
        } else {
            ++it;
        }
    }
    // Layouts hold sizes and text but no font or texture pointers, so each cache can drop its
    // entries without regard to the others.
    std::erase_if(m.layouts, [&](const auto& kv) { return stale(kv.second.used); });
    // A font can go stale while its text is still on screen, because cached layouts and textures
    // no longer ask for it. Font reopens it when a new string needs that size.
    for (auto it = m.fonts.begin(); it != m.fonts.end();) {
        if (stale(it->second.used)) {
            if (it->second.font) TTF_CloseFont(it->second.font);
            it = m.fonts.erase(it);
        } else {
            ++it;
        }
    }
}

// The layout made here is cached, so drawing the same request afterwards does not build it again.
Vec2 SdlText::Measure(const DrawText& t) {
    if (t.text.empty() || !impl_->Ready()) return {};
    const Layout& l = impl_->LayoutFor(t);
    return {l.width, l.height};
}

std::vector<std::string> SdlText::Lines(const DrawText& t) {
    std::vector<std::string> out;
    if (!impl_->Ready()) return out;
    // Joins the fragments, so tags and control characters are absent and spaces dropped at a wrap
    // do not appear.
    for (const LaidLine& line : impl_->LayoutFor(t).lines) {
        std::string s;
        for (const Frag& f : line.frags) s += f.text;
        out.push_back(std::move(s));
    }
    return out;
}

int SdlText::TexturesCreated() const {
    return impl_->created;
}

size_t SdlText::CachedTextures() const {
    return impl_->textures.size();
}

}  // namespace engine
